#pragma once
// The run's parts the runner and its crowd work with: the movement controller, the arena and its
// finish, the camera, coins and obstacles.
namespace Duvevidi::Runner {
class CoinManager;
class IArenaManager;
class ICameraManager;
class IFinishManager;
class IObstacle;
class IRunManager;
}  // namespace Duvevidi::Runner
