#pragma once
namespace Duvevidi {

// Start is held only between leaving one state and opening the next, and at launch.
enum class GameState : int { Start = 0, Runner = 1, Store = 2, ShowSkin = 3 };

}  // namespace Duvevidi
