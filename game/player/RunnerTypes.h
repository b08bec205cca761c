#pragma once
// The run's parts the runner and its crowd work with, made by the road: the movement controller,
// the arena and its finish, the camera, coins and obstacles.
namespace Plenko::Runner {
class IArenaManager;
class ICameraManager;
class IFinishManager;
class IObstacle;
class IRunManager;
}  // namespace Plenko::Runner
namespace Duvevidi::Runner {
class CoinManager;
}

namespace Duvevidi::RunnerParts {
using IArenaManager = Plenko::Runner::IArenaManager;
using ICameraManager = Plenko::Runner::ICameraManager;
using IFinishManager = Plenko::Runner::IFinishManager;
using IObstacle = Plenko::Runner::IObstacle;
using IRunManager = Plenko::Runner::IRunManager;
using CoinManager = Duvevidi::Runner::CoinManager;
}  // namespace Duvevidi::RunnerParts
