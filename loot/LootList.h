#pragma once

#include "economy/links/ILootList.h"
#include "engine/render/Sprite.h"
#include "loot/ELootType.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// One kind of loot in the catalogue.
struct LootItem {
    // Unique in the catalogue; everything else names loot by this id.
    std::string id;
    ELootType type = ELootType::Ordinary;
    // The localization key of its name.
    std::string localizationNameId;
    engine::render::SpriteRef icon;
};

// The loot catalogue: every kind of loot in its fixed order.
class LootList final : public ILootList {
public:
    LootList() = default;
    explicit LootList(std::vector<LootItem> items) : items_(std::move(items)) {}

    const std::vector<LootItem>& Items() const { return items_; }
    // True when some item has the id.
    bool IsIdExist(std::string_view id) const { return GetLootById(id) != nullptr; }
    // True when some item is of the kind.
    bool IsTypeExist(ELootType type) const;
    // The first item with the id, or null.
    const LootItem* GetLootById(std::string_view id) const;
    // Points an item's icon at a picture (the generated art).
    void SetIcon(std::string_view id, engine::render::SpriteRef icon);

    engine::render::SpriteRef GetLootIcon(std::string_view id) const override;

private:
    std::vector<LootItem> items_;
};

}  // namespace game
