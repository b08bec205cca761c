#pragma once
// An anchor of a skin (the head, the back) and the names of the worn items that sit on it.
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Duvevidi::Player {

class ItemAssetID : public engine::Component {
public:
    std::vector<std::string> ids;

    void Reflect(engine::Reflector& r) override;

    const std::vector<std::string>& GetIds() const { return ids; }
};

}  // namespace Duvevidi::Player
