#pragma once
// How this platform opens an address that Browser::OpenURL accepted: the desktop's opener
// program, or a new tab in the browser. True when it was handed over.
#include <string>

namespace engine {

bool OpenWithSystem(const std::string& address);

}  // namespace engine
