#pragma once

namespace game {

// The room's gift as the shop window offers it.
class IShopGift {
public:
    virtual ~IShopGift() = default;
    // True when the gift of the room on screen can be taken now.
    virtual bool IsGiftDue() const = 0;
    // The whole seconds until the gift is due; 0 when it is.
    virtual int SecondsUntilGift() const = 0;
    // Grants the gift when it is due; false, granting nothing, otherwise.
    virtual bool TakeGift() = 0;
};

}  // namespace game
