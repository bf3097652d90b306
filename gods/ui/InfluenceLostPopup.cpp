/*
 * Keeps the id of the god behind a broken cell from the press until the button needs it. Show with
 * an id stores it through Init and opens the window; OnRestoreButton turns it into an index and
 * leads to that god.
 */
#include "gods/ui/InfluenceLostPopup.h"

#include "gods/MetaGameService.h"
#include "gods/ui/MetaGameWindow.h"
#include "engine/log/Log.h"

namespace game {

void InfluenceLostPopup::Construct(WindowManager& windowManager, MetaGameService& metaGameService,
                                   MetaGameWindow* metaGameWindow) {
    windowManager_ = &windowManager;
    gods_ = &metaGameService;
    metaGameWindow_ = metaGameWindow;
    windowManager.RegisterCreatedWindow(*this);
}

void InfluenceLostPopup::Init(std::optional<InfluenceLostPopupData> data) {
    data_ = std::move(data);
    if (data_) iconCharacterId_ = data_->characterId;
}

void InfluenceLostPopup::Show() {
    if (windowManager_ == nullptr || windowManager_->GetWindow(window_module::WindowQuery(std::string(ClassName))).Alive()) {
        return;
    }
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
}

void InfluenceLostPopup::Show(const std::string& characterId) {
    if (characterId.empty()) {
        // A broken cell that no god owns has nobody to lead to.
        engine::log::Warning("The influence-lost cell has no god; no popup is shown");
        return;
    }
    // The data is replaced even when the popup is already open; only the opening is skipped then.
    Init(InfluenceLostPopupData{characterId});
    Show();
}

void InfluenceLostPopup::OnRestoreButton() {
    int index = 0;
    // Leaves before Close, so the popup stays open when the god cannot be found.
    if (!data_ || gods_ == nullptr || !gods_->TryGetCharacterIndexById(data_->characterId, index)) return;
    Close(false);
    // ShowWindow takes no god, so she is made current first; this happens for a locked god too.
    gods_->SetCurrentCharacter(index);
    // The window opens only for an opened god.
    if (metaGameWindow_ != nullptr && gods_->CharacterIsOpened(index)) metaGameWindow_->ShowWindow();
}

}  // namespace game
