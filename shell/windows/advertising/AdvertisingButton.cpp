#include "shell/windows/advertising/AdvertisingButton.h"

#include <string>
#include <utility>

namespace game {

AdvertisingButton::AdvertisingButton(std::string name) : engine::Object(std::move(name)) {}

void AdvertisingButton::Construct(ITextLocalizer* localizationDatabase) {
    _localizationDatabase = localizationDatabase;
    _languageChanged.Disconnect();
    if (_localizationDatabase != nullptr) {
        _languageChanged = _localizationDatabase->SubscribeLanguageChanged([this] { UpdateTranslate(); });
    }
}

void AdvertisingButton::Init(AdvertisingButtonInitParams initParams) {
    _initParams = std::move(initParams);
    advertisingButtonImage.shown = _initParams->isAdvertising;
    crystalButtonImage.shown = !_initParams->isAdvertising;
    SetIsInteractable(_initParams->isInteractable);
    SetAdvertisingButtonText(_initParams->advertisingButtonText);
    _crystalPrice = _initParams->crystalPrice;
    RedrawPrice(_crystalPrice);
    if (_initParams->isAdvertising) {
        RedrawAvailability(_initParams->canWatchAdvertising);
    }
}

bool AdvertisingButton::IsAdvertising() const { return _initParams && _initParams->isAdvertising; }

void AdvertisingButton::SetIsInteractable(bool isInteractable) {
    if (!_initParams) return;
    _initParams->isInteractable = isInteractable;
    advertisingButton.interactable = isInteractable;
    crystalButton.interactable = isInteractable;
}

void AdvertisingButton::SetCanWatchAdvertising(bool canWatchAdvertising) {
    if (!IsAdvertising()) return;
    _initParams->canWatchAdvertising = canWatchAdvertising;
    RedrawAvailability(canWatchAdvertising);
}

void AdvertisingButton::SetCrystalPrice(int crystalPrice) {
    if (!_initParams) return;
    _initParams->crystalPrice = crystalPrice;
    _crystalPrice = crystalPrice;
    RedrawPrice(crystalPrice);
}

void AdvertisingButton::SetAdvertisingButtonText(const std::optional<std::string>& text) {
    if (text) advertisingButtonText.text = *text;
}

void AdvertisingButton::UpdateUI() {
    if (_initParams) SetAdvertisingButtonText(_initParams->advertisingButtonText);
}

engine::Color AdvertisingButton::GetColorForButtonState(bool isActive) const {
    return isActive ? activeColor : inactiveColor;
}

void AdvertisingButton::UpdateTranslate() { RedrawPrice(_crystalPrice); }

void AdvertisingButton::TapAdvertisingButton() {
    if (!advertisingButton.interactable || !IsAdvertising()) return;
    OnAdvertisingButtonTapped.Invoke(_initParams->canWatchAdvertising);
}

void AdvertisingButton::TapCrystalButton() {
    if (!crystalButton.interactable || !_initParams || _initParams->isAdvertising) return;
    OnCrystalButtonTapped.Invoke();
}

void AdvertisingButton::RedrawPrice(int price) {
    // "<sprite index=0> {0}", or "<sprite index=0> {0}{1}{2}" with a line break and the key's text.
    std::string text = "<sprite index=0> " + std::to_string(price);
    if (!localizationKeyForCrystalText.empty()) {
        text += "\n";
        if (_localizationDatabase != nullptr) {
            text += _localizationDatabase->GetTextInCurrentLocale(localizationKeyForCrystalText);
        }
    }
    crystalButtonText.text = std::move(text);
}

void AdvertisingButton::RedrawAvailability(bool canWatchAdvertising) {
    advertisingButtonImage.color = GetColorForButtonState(canWatchAdvertising);
    advertisingButtonText.shown = canWatchAdvertising;
    loadingRotator.shown = !canWatchAdvertising;
}

}  // namespace game
