#pragma once
// What the flow controller writes into the event trace: the game state it opens and how each
// level ended, so a headless run can be read without the screen.
#include "game/core/records/BattleRestult.h"
#include "game/core/records/GameState.h"
#include "game/core/records/LevelData.h"
#include "game/core/records/RunnerRestult.h"

namespace Duvevidi::GameTrace {

void State(GameState state);
void LevelEnd(const RunnerRestult& run, const LevelData& level, const BattleRestult& battle);

}  // namespace Duvevidi::GameTrace
