/*
 * Gives each skill its table of human limits and its text name, and reads that name back. Both
 * switches leave Expert to the return after them, so it gets the defaults of PersonLimits.
 */
#include "app/autoplay/Skill.h"

namespace app::autoplay {

PersonLimits LimitsOf(Skill skill) {
    switch (skill) {
        case Skill::Novice:
            return {.seesAll = false, .reaction = 0.4f, .timingNoise = 0.15f, .aimNoise = 0.06f, .overshoot = 0.2f, .fastMove = 0.3f,
                    .lapseEvery = 6.0f, .lapseFrom = 0.4f, .lapseTo = 1.0f, .tapRateFrom = 2.5f, .tapRateTo = 4.5f};
        case Skill::Casual:
            return {.seesAll = false, .reaction = 0.25f, .timingNoise = 0.08f, .aimNoise = 0.03f, .overshoot = 0.1f, .fastMove = 0.3f,
                    .lapseEvery = 12.0f, .lapseFrom = 0.3f, .lapseTo = 0.6f, .tapRateFrom = 3.5f, .tapRateTo = 5.5f};
        case Skill::Expert: break;
    }
    return {};
}

std::string_view SkillName(Skill skill) {
    switch (skill) {
        case Skill::Novice: return "novice";
        case Skill::Casual: return "casual";
        case Skill::Expert: break;
    }
    return "expert";
}

// Compares against SkillName, so the names live in one place. The match is exact: "Novice" gives
// nothing. A new skill must join this list to be found.
std::optional<Skill> ParseSkill(std::string_view name) {
    for (Skill s : {Skill::Novice, Skill::Casual, Skill::Expert})
        if (SkillName(s) == name) return s;
    return std::nullopt;
}

}  // namespace app::autoplay
