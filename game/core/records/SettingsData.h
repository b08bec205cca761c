#pragma once
// The player's three switches: one shared instance, changed in place by the settings screen.
namespace Duvevidi {

struct SettingsData {
    bool vibrationIsOn = true;
    bool soundIsOn = true;
    bool musicIsOn = true;

    template <class V> void Visit(V& v) {
        v("vibrationIsOn", vibrationIsOn);
        v("soundIsOn", soundIsOn);
        v("musicIsOn", musicIsOn);
    }
};

}  // namespace Duvevidi
