#pragma once
// The engine log on the browser's console, each line at its level (errors as console errors, so
// a page test sees them).
namespace app {

void UseConsoleLog();

}  // namespace app
