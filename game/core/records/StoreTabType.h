#pragma once
namespace Duvevidi {

// Skins sells the worn items (StoreData::items); Colors sells the colours (StoreData::colors).
enum class StoreTabType : int { Skins = 0, Colors = 1 };

}  // namespace Duvevidi
