#pragma once
// Haptics for the game. It never looks at the player's vibration switch: callers decide.
namespace Duvevidi {

class Vibration {
public:
    Vibration() = delete;

    static void Vibrate(long milliseconds);
    static void Cancel();
    // The game assumes every phone it runs on can vibrate.
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
};

}  // namespace Duvevidi
