#pragma once
// The game's pointing hand; its look and animation are the template's.
#include "game/tutorial/ITutorialsHand.h"

namespace Duvevidi::Tutorials {

class TutorialsHand : public Plenko::Tutorials::ITutorialsHand {};

}  // namespace Duvevidi::Tutorials
