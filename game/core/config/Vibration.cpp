/*
 * Passes the game's vibration calls straight on to the engine's vibrator.
 */
#include "game/core/config/Vibration.h"

#include "engine/platform/Vibrator.h"

namespace Duvevidi {

void Vibration::Vibrate(long milliseconds) { engine::Vibrator::Vibrate(milliseconds); }

void Vibration::Cancel() { engine::Vibrator::Cancel(); }

}  // namespace Duvevidi
