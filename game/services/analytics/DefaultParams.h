#pragma once
// Who the player is to every analytics event: a random id and the day the player was first seen.
#include <chrono>
#include <string>

namespace Plenko::Analytics {

struct DefaultParams {
    std::string userId;
    std::chrono::sys_seconds userCreated{};  // always midnight

    // The general date-and-time form: 01/31/2024 00:00:00.
    std::string UserCreatedText() const;
};

}  // namespace Plenko::Analytics
