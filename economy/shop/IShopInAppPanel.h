#pragma once

namespace game {

// The content of the shop window's in-app tab (crystals and paid packs),
// which the purchases build and bind. Without one the tab shows its empty
// state.
class IShopInAppPanel {
public:
    virtual ~IShopInAppPanel() = default;

    // The in-app tab was opened: the panel brings its content up to date.
    virtual void OnInAppTabShown() = 0;
};

}  // namespace game
