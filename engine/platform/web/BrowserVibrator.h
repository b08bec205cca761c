#pragma once
// Vibration through the browser's navigator.vibrate, where the browser has it. Browsers refuse
// (and complain on the console) before the user has touched the page, so until the first gesture
// requests are only recorded.
namespace engine {

// Installs the browser's vibrate as the Vibrator's backend; false where there is none.
bool UseBrowserVibrator();

}  // namespace engine
