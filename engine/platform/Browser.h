#pragma once
// Opening an address in the system browser. Only http and https addresses are opened, and
// never through a shell.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Browser {
public:
    // True when the address was handed to the opener.
    static bool OpenURL(std::string_view address);
    static bool IsOpenable(std::string_view address);
    // Replaces how addresses are opened (tests); empty restores the system's: the desktop's
    // opener, or a new tab in the browser.
    using Opener = std::function<bool(const std::string&)>;
    static void SetOpener(Opener opener);
};

}  // namespace engine
