#pragma once

namespace game {

// The content of the shop window's goods tab, which a later feature (the
// daily deals) builds and binds. Without one the tab shows its empty state.
class IShopGoodsPanel {
public:
    virtual ~IShopGoodsPanel() = default;

    // The goods tab was opened: the panel brings its content up to date.
    virtual void OnGoodsTabShown() = 0;
};

}  // namespace game
