#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/resources/Image.h"
#include "data/resources/ResourceDatabase.h"
#include "data/tables/enums/EGoodName.h"
#include "data/tables/gods/MetaCharacterDatabase.h"
#include "foundation/collections/HashMap.h"

namespace game {

// The picture of a kind of good on an offer.
struct GoodSprite {
    SpriteSlot sprite;

    bool operator==(const GoodSprite& other) const { return sprite.id == other.sprite.id; }
};

// The picture of each god on the offers that open a god.
struct OpenTheGoddessSprites {
    HashMap<std::string, SpriteSlot> sprites;
};

// The pictures of goods and of gods shown on offers: worksheets "GoodSprites"
// (key "Good") and "GoddessSprites" (key "Character").
class IAPOfferGoodResources {
public:
    // The gods table, for god numbers; it must outlive this registry.
    const MetaCharacterDatabase* metaCharacterDatabase = nullptr;
    HashMap<EGoodName, GoodSprite> goods;
    OpenTheGoddessSprites openTheGoddessSprites;

    // Reads both worksheets of the folder; a worksheet that cannot be read
    // leaves its map as it was. Problems are logged and returned.
    std::vector<std::string> Import(const std::filesystem::path& folder);
    // Fills in every picture from its catalogue id.
    void AttachSprites(const SpriteResolver& resolve);

    // The picture of a kind of good; null (logged) for a kind without one.
    engine::render::SpriteRef GetIcon(EGoodName goodName) const;
    // The picture of god number goddessNumber (from 0) of the gods table;
    // null (logged) outside the table.
    engine::render::SpriteRef GetIconForGoddess(int goddessNumber) const;
    // The picture of a god; null (logged) for a god without one.
    engine::render::SpriteRef GetIconForGoddess(std::string_view goddessId) const;
};

}  // namespace game
