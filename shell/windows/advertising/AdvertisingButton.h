#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/di/Injectable.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "shell/windows/advertising/AdvertisingButtonInitParams.h"
#include "shell/windows/advertising/ITextLocalizer.h"

namespace game {

// The control through which a window offers either to watch a rewarded ad or
// to pay crystals for the same thing, with two faces on one spot: the ad
// face, whose look follows whether an ad can be watched now, and the crystal
// face with the price. It is a view only: a tap raises OnAdvertisingButtonTapped
// (with whether an ad can be watched) or OnCrystalButtonTapped, and the owner
// plays the ad or spends the crystals.
//
// The public parts below are what the front end draws; it calls
// TapAdvertisingButton and TapCrystalButton when a face's button is pressed.
class AdvertisingButton : public engine::Object {
public:
    POPPET_INJECTABLE()

    struct ButtonView {
        bool interactable = true;
    };
    struct ImageView {
        bool shown = false;
        engine::Color color;
    };
    struct TextView {
        bool shown = true;
        std::string text;
    };
    struct ObjectView {
        bool shown = false;
    };

    explicit AdvertisingButton(std::string name = "AdvertisingButton");

    // Takes the localization, when there is one, and follows its language changes.
    void Construct(ITextLocalizer* localizationDatabase);

    // Shows one face or the other as the record says, with its price and text.
    void Init(AdvertisingButtonInitParams initParams);
    // True when a record is set and it asks for the ad face.
    bool IsAdvertising() const;
    // Lets both buttons take taps, or not; nothing before the first Init.
    void SetIsInteractable(bool isInteractable);
    // Follows the ad service's load state; only on the ad face.
    void SetCanWatchAdvertising(bool canWatchAdvertising);
    // Shows a new price; nothing before the first Init.
    void SetCrystalPrice(int crystalPrice);
    // Sets the ad face's text unless the text is none.
    void SetAdvertisingButtonText(const std::optional<std::string>& text);
    // Shows the record's ad text again, so that it follows the current ad setting.
    void UpdateUI();
    // Moves the control to an anchored position.
    void SetAnchoredPosition(float x, float y) { anchoredPosition_ = {x, y}; }
    engine::Vec2 AnchoredPosition() const { return anchoredPosition_; }
    // The ad face's colour for an ad that can or cannot be watched.
    engine::Color GetColorForButtonState(bool isActive) const;
    // Draws the price text again in the current language.
    void UpdateTranslate();

    // The record of the last Init, as the setters have changed it.
    const std::optional<AdvertisingButtonInitParams>& InitParams() const { return initParams_; }

    // A press on the ad face's button.
    void TapAdvertisingButton();
    // A press on the crystal face's button.
    void TapCrystalButton();

    ButtonView advertisingButton;
    ImageView advertisingButtonImage;
    ObjectView loadingRotator;
    TextView advertisingButtonText;
    ButtonView crystalButton;
    ImageView crystalButtonImage;
    TextView crystalButtonText;
    // Optional key of a line shown under the price.
    std::string localizationKeyForCrystalText;
    engine::Color activeColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Raised by a tap on the ad face, with whether an ad can be watched.
    engine::Event<bool> OnAdvertisingButtonTapped;
    // Raised by a tap on the crystal face.
    engine::Event<> OnCrystalButtonTapped;

private:
    void RedrawPrice(int price);
    void RedrawAvailability(bool canWatchAdvertising);

    ITextLocalizer* localizationDatabase_ = nullptr;
    engine::Connection languageChanged_;
    std::optional<AdvertisingButtonInitParams> initParams_;
    int crystalPrice_ = 0;
    engine::Vec2 anchoredPosition_;
};

}  // namespace game
