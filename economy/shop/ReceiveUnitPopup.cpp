/*
 * Fills a popup with a received doll and puts it up, either through the window queue or at once.
 * Init remembers the id and sets the name, picture and level; the remembered id lets the popup
 * look the name up again when the language changes. CloseWindow raises Closed before the window
 * goes, while CloseAllWindows turns to the manager without raising it.
 */
#include "economy/shop/ReceiveUnitPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/resources/ResourceDatabase.h"
#include "economy/shop/ShopWindowSupport.h"
#include "foundation/signals/LanguageChangedSignal.h"

namespace game {

void ReceiveUnitPopup::Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                                 ResourceDatabase* resourceDatabase) {
    windowManager_ = &windowManager;
    localization_ = &localizationDatabase;
    resources_ = resourceDatabase;
    windowManager.RegisterCreatedWindow(*this);
    if (signalBus_ != nullptr) {
        // Before the first Init the id is empty, so UpdateUnitName returns early and a language
        // change does nothing.
        languageChanged_ = signalBus_->Subscribe<LanguageChangedSignal>(
            std::function<void()>([this] { UpdateUnitName(unitId_); }));
    }
}

void ReceiveUnitPopup::Init(const std::string& unitId, int level) {
    unitId_ = unitId;
    UpdateUnitName(unitId);
    SetUnitIcon(unitId);
    SetUnitLevel(level);
}

void ReceiveUnitPopup::UpdateUnitName(const std::string& unitId) {
    if (unitId.empty()) return;
    const std::string key = unitId + "Name";
    nameText_ = localization_ != nullptr ? localization_->GetTextInCurrentLocale(key, this) : key;
}

void ReceiveUnitPopup::SetUnitIcon(const std::string& unitId) {
    if (unitId.empty() || resources_ == nullptr) return;
    unitIcon_ = resources_->GetUnitImageById(unitId);
}

void ReceiveUnitPopup::SetUnitLevel(int level) { levelText_ = std::to_string(level + 1); }

void ReceiveUnitPopup::EnqueueShow() {
    if (windowManager_ == nullptr || windowManager_->WindowIsOpen(ClassName)) return;
    // The queued callback may run after this object is gone, so it holds a handle and looks the
    // popup up instead of capturing this.
    const engine::Handle<ReceiveUnitPopup> self = GetHandle<ReceiveUnitPopup>();
    windowManager_->EnqueueWindow<ReceiveUnitPopup>([self] {
        if (ReceiveUnitPopup* popup = self.Get()) popup->Show();
    });
}

void ReceiveUnitPopup::Show() { ShopWindowSupport::ShowNow(windowManager_, ClassName); }

void ReceiveUnitPopup::CloseWindow() {
    Closed.Invoke();
    Close(true);
}

void ReceiveUnitPopup::CloseAllWindows() {
    if (windowManager_ != nullptr) windowManager_->CloseAll();
}

}  // namespace game
