#pragma once

#include <string>

namespace game {

// The look of one tab button of the shop window: its selection, the inline
// sprite its text shows and which of its two button pictures it uses.
class ShopTabButton {
public:
    ShopTabButton(std::string activeIconName, std::string tabInactiveIconName)
        : activeIconName_(std::move(activeIconName)), tabInactiveIconName_(std::move(tabInactiveIconName)) {
        SetSelected(false);
    }

    bool IsSelected() const { return isSelected_; }
    // Selects or deselects: the text becomes "<sprite name=" and the active
    // or inactive icon name and ">".
    void SetSelected(bool selected) {
        isSelected_ = selected;
        tabText_ = "<sprite name=" + (selected ? activeIconName_ : tabInactiveIconName_) + ">";
    }
    const std::string& TabText() const { return tabText_; }

private:
    std::string activeIconName_;
    std::string tabInactiveIconName_;
    std::string tabText_;
    bool isSelected_ = false;
};

}  // namespace game
