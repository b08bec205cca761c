#pragma once
// How well the bot plays: the expert sees and does everything the game allows, the others play
// with a person's limits. The figures and where they come from are in docs/balance/skills.md.
#include <optional>
#include <string>
#include <string_view>

namespace app::autoplay {

enum class Skill { Novice, Casual, Expert };

// What a person at the screen cannot help. All zero (and `seesAll`) for the expert.
struct PersonLimits {
    bool seesAll = true;         // knows every obstacle of the level, not only those in the camera's view
    float reaction = 0;          // seconds from an obstacle coming into view to the plan taking it in
    float timingNoise = 0;       // spread (one standard deviation) of when an obstacle's move is expected, seconds
    float aimNoise = 0;          // spread (one standard deviation) of where a drag ends, share of the road's width
    float overshoot = 0;         // share of a fast move carried past its aim, until a reaction later
    float fastMove = 0;          // a move across more than this share of the road's width is fast
    float lapseEvery = 0;        // mean seconds between two lapses of attention; 0: none
    float lapseFrom = 0, lapseTo = 0;  // seconds a lapse lasts: no new decision is taken
    float tapRateFrom = 0, tapRateTo = 0;  // battle taps a second, drawn anew for every tap; 0: at the cooldown
};

PersonLimits LimitsOf(Skill skill);

std::string_view SkillName(Skill skill);
// "novice", "casual" or "expert"; nothing for any other text.
std::optional<Skill> ParseSkill(std::string_view name);

}  // namespace app::autoplay
