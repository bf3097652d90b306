/*
 * Keeps the two faces of a button in step with one record, initParams_. Init stores the record and
 * draws from it; later setters change the record and redraw just the part concerned, and do
 * nothing while there is no record. Taps are checked against the same state before an event is
 * raised, and a language change redraws the price text.
 */
#include "shell/windows/advertising/AdvertisingButton.h"

#include <string>
#include <utility>

namespace game {

AdvertisingButton::AdvertisingButton(std::string name) : engine::Object(std::move(name)) {}

void AdvertisingButton::Construct(ITextLocalizer* localizationDatabase) {
    localizationDatabase_ = localizationDatabase;
    // Cutting the old subscription first means a repeated Construct leaves no handler on the
    // former localizer, also when the new one is null.
    languageChanged_.Disconnect();
    if (localizationDatabase_ != nullptr) {
        languageChanged_ = localizationDatabase_->SubscribeLanguageChanged([this] { UpdateTranslate(); });
    }
}

void AdvertisingButton::Init(AdvertisingButtonInitParams initParams) {
    initParams_ = std::move(initParams);
    advertisingButtonImage.shown = initParams_->isAdvertising;
    crystalButtonImage.shown = !initParams_->isAdvertising;
    SetIsInteractable(initParams_->isInteractable);
    SetAdvertisingButtonText(initParams_->advertisingButtonText);
    crystalPrice_ = initParams_->crystalPrice;
    RedrawPrice(crystalPrice_);
    if (initParams_->isAdvertising) {
        RedrawAvailability(initParams_->canWatchAdvertising);
    }
}

bool AdvertisingButton::IsAdvertising() const { return initParams_ && initParams_->isAdvertising; }

void AdvertisingButton::SetIsInteractable(bool isInteractable) {
    if (!initParams_) return;
    initParams_->isInteractable = isInteractable;
    advertisingButton.interactable = isInteractable;
    crystalButton.interactable = isInteractable;
}

void AdvertisingButton::SetCanWatchAdvertising(bool canWatchAdvertising) {
    if (!IsAdvertising()) return;
    initParams_->canWatchAdvertising = canWatchAdvertising;
    RedrawAvailability(canWatchAdvertising);
}

void AdvertisingButton::SetCrystalPrice(int crystalPrice) {
    if (!initParams_) return;
    initParams_->crystalPrice = crystalPrice;
    crystalPrice_ = crystalPrice;
    RedrawPrice(crystalPrice);
}

void AdvertisingButton::SetAdvertisingButtonText(const std::optional<std::string>& text) {
    if (text) advertisingButtonText.text = *text;
}

void AdvertisingButton::UpdateUI() {
    // SetAdvertisingButtonText changes the view but not the record, so a text set directly is
    // replaced here by the record's text, if it has one.
    if (initParams_) SetAdvertisingButtonText(initParams_->advertisingButtonText);
}

engine::Color AdvertisingButton::GetColorForButtonState(bool isActive) const {
    return isActive ? activeColor : inactiveColor;
}

void AdvertisingButton::UpdateTranslate() { RedrawPrice(crystalPrice_); }

void AdvertisingButton::TapAdvertisingButton() {
    if (!advertisingButton.interactable || !IsAdvertising()) return;
    // An enabled ad face raises the event even when no ad can be watched; the owner must check the
    // flag.
    OnAdvertisingButtonTapped.Invoke(initParams_->canWatchAdvertising);
}

void AdvertisingButton::TapCrystalButton() {
    if (!crystalButton.interactable || !initParams_ || initParams_->isAdvertising) return;
    OnCrystalButtonTapped.Invoke();
}

void AdvertisingButton::RedrawPrice(int price) {
    // "<sprite index=0> {0}", or "<sprite index=0> {0}{1}{2}" with a line break and the key's text.
    std::string text = "<sprite index=0> " + std::to_string(price);
    if (!localizationKeyForCrystalText.empty()) {
        // With a price of 50 and a key set, the text is "<sprite index=0> 50", a line break and
        // the key's text; without a localizer it ends at the line break.
        text += "\n";
        if (localizationDatabase_ != nullptr) {
            text += localizationDatabase_->GetTextInCurrentLocale(localizationKeyForCrystalText);
        }
    }
    crystalButtonText.text = std::move(text);
}

void AdvertisingButton::RedrawAvailability(bool canWatchAdvertising) {
    advertisingButtonImage.color = GetColorForButtonState(canWatchAdvertising);
    // The text and the loading rotator are opposites: exactly one of them is shown after this
    // call.
    advertisingButtonText.shown = canWatchAdvertising;
    loadingRotator.shown = !canWatchAdvertising;
}

}  // namespace game
