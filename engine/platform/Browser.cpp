/*
 * Vets an address, then hands it to a replaceable opener. OpenURL asks IsOpenable first, so a
 * refused address reaches neither the event trace nor the opener, and otherwise the opener's own
 * result is returned.
 */
#include "engine/platform/Browser.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/diagnostics/EventTrace.h"
#include "engine/platform/SystemOpener.h"

namespace engine {
namespace {

Browser::Opener& CurrentOpener() {
    static Browser::Opener opener = OpenWithSystem;
    return opener;
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Browser::IsOpenable(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://")) rest = address.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // Without the cast, UTF-8 bytes would be negative where char is signed and be refused as
    // control characters.
    for (char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Browser::OpenURL(std::string_view address) {
    if (!IsOpenable(address)) {
        Log::Warning("OpenURL: refused '", address, "': only http and https addresses are opened");
        return false;
    }
    EventTrace::Write("platform", {{"openURL", address}});
    return CurrentOpener()(std::string(address));
}

void Browser::SetOpener(Opener opener) { CurrentOpener() = opener ? std::move(opener) : Opener(OpenWithSystem); }

}  // namespace engine
