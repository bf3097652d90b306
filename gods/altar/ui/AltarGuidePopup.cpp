/*
 * Steps through a filtered list of guide pages. ShowGuide builds the list and goes back to the
 * first page, NextClick moves on or closes, and Changed tells the view to redraw after either one
 * sets a new page.
 */
#include "gods/altar/ui/AltarGuidePopup.h"

#include "data/resources/ResourceDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

namespace game {

void AltarGuidePopup::Construct(WindowManager& windowManager, const ResourceDatabase* resources, GameSounds* sounds) {
    windows_ = &windowManager;
    resources_ = resources;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void AltarGuidePopup::ShowGuide(const std::vector<std::string>& groups) {
    pages_.clear();
    for (const std::string& group : groups) {
        // The registry logs a group it does not hold.
        if (resources_ != nullptr && resources_->GetGuideGroup(group) == nullptr) continue;
        pages_.push_back(group);
    }
    page_ = 0;
    if (pages_.empty() || windows_ == nullptr) return;
    // A guide that is already open is not opened again; it restarts at the first page with the new
    // groups.
    if (!ShopWindowSupport::IsOpen(*this)) ShopWindowSupport::ShowNow(windows_, ClassName);
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    Changed.Invoke();
}

void AltarGuidePopup::NextClick() {
    if (!ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    // With three pages, page_ 2 gives 3 >= 3 and closes. Since page_ grows only past this test, it
    // stays a valid index.
    if (page_ + 1 >= static_cast<int>(pages_.size())) {
        Close(true);
        return;
    }
    ++page_;
    Changed.Invoke();
}

void AltarGuidePopup::CloseClick() {
    if (!ShopWindowSupport::IsOpen(*this)) return;
    ShopWindowSupport::Play(sounds_, GameSounds::Click, this);
    Close(true);
}

// Page 0 of a list starting with "Altar0" gives "Altar0Guide"; with no pages the key is empty.
std::string AltarGuidePopup::PageTextKey() const {
    if (page_ < 0 || page_ >= static_cast<int>(pages_.size())) return {};
    return pages_[static_cast<std::size_t>(page_)] + "Guide";
}

}  // namespace game
