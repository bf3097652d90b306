#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "shell/windows/Window.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class IAdsShow;
class LocalizationDatabase;
class MessageAboutTheLoadOfAdsPopup;
class ReceiveUnitPopup;
class ResourceDatabase;
class UnitController;
class UnitTappedSignal;
class WindowManager;

// The box the doll offer popup works on.
struct DollOfferInitParams {
    int unitLevel = 0;
    std::string unitId;
    engine::Handle<UnitController> unit;
};

// Opens a blue offer box for a rewarded ad. A manual tap on a blue box opens
// it (one box at a time; the box's life waits while it is open). The ad
// watched to its end unboxes the doll and queues the received-doll popup. A
// doll that leaves the field meanwhile closes the popup with nothing given.
class DollOfferPopup final : public Window<DollOfferPopup> {
public:
    static constexpr std::string_view ClassName = "DollOfferPopup";
    static constexpr const char* kPlacement = "DollOfferPopup";
    static constexpr const char* levelInfoLocalizationKey = "DollOfferPopupLevelInfo";

    void Construct(WindowManager& windowManager, LocalizationDatabase& localizationDatabase,
                   ResourceDatabase* resourceDatabase, IAdsShow* adsReward,
                   MessageAboutTheLoadOfAdsPopup* loadOfAdsPopup, ReceiveUnitPopup* receiveUnitPopup);

    // Takes the box: pauses its life, fills the popup and shows it. Nothing
    // while it works on another box.
    void Init(const std::string& unitId, int unitLevel, UnitController& unit);
    // The watch button: a rewarded ad under "DollOfferPopup".
    void OnAdsButton();
    // The button that stands in while no ad is loaded: the loading notice.
    void OnAdsLoadingButton();
    void OnCloseButton();
    // Shows the popup at once unless it is open.
    void Show();

    bool IsBusy() const { return data_.has_value(); }
    bool CanWatchAds() const;
    bool AdsEnabled() const;
    const std::string& LevelText() const { return levelText_; }
    const std::string& LevelInfo() const { return levelInfo_; }
    const engine::render::SpriteRef& UnitIcon() const { return unitIcon_; }

    // Any change of what the popup shows.
    engine::Event<> Changed;

protected:
    void Update(const engine::FrameTime& time) override;
    void Deactivate(bool immediately) override;

private:
    void OnUnitTaped(const UnitTappedSignal& signal);
    void OnAdClosed();
    void ReceiveUnit();
    void SetLevelInfo(int unitLevel);
    // The box is still on the field and still closed.
    bool BoxIsThere() const;

    WindowManager* windowManager_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    ResourceDatabase* resources_ = nullptr;
    IAdsShow* ads_ = nullptr;
    engine::Handle<MessageAboutTheLoadOfAdsPopup> loadOfAdsPopup_;
    engine::Handle<ReceiveUnitPopup> receiveUnitPopup_;
    std::optional<DollOfferInitParams> data_;
    std::string levelText_;
    std::string levelInfo_;
    engine::render::SpriteRef unitIcon_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
