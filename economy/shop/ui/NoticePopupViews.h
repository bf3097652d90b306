#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/windows/view/WindowView.h"

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameSounds;
class MessageAboutTheLoadOfAdsPopup;
class NoPlaceOnFieldPopup;
class NotEnoughResourcesPopup;
class OfferForSeeRewardAds;
class ReceiveUnitPopup;
class ResourcePurchasePopup;
class UnitUnlockPanel;

// The look of one small popup: a dimmed screen, a panel with a title, a
// picture, a message and its buttons. It is a child of its window, so it
// shows while the window is open; it follows the window's state each frame
// and clicks its buttons with the game's click sound.
class NoticePopupView : public WindowView {
public:
    explicit NoticePopupView(std::string name = "NoticePopupView") : WindowView(std::move(name)) {}

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the game's sounds; without them the buttons click silently.
    void Construct(GameSounds* sounds);

    // Runs every frame while the popup shows, to follow its window.
    void SetRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    std::function<void()> refresh_;
};

// Builders of the views of the shop's notice popups and doll popups.
namespace NoticePopupViews {

void BuildNotEnough(NotEnoughResourcesPopup& popup, const engine::art::SpriteLibrary& art);
void BuildNoPlace(NoPlaceOnFieldPopup& popup, const engine::art::SpriteLibrary& art);
void BuildPurchase(ResourcePurchasePopup& popup, const engine::art::SpriteLibrary& art);
void BuildAdLoading(MessageAboutTheLoadOfAdsPopup& popup, const engine::art::SpriteLibrary& art);
void BuildAdOffer(OfferForSeeRewardAds& popup, const engine::art::SpriteLibrary& art);
void BuildUnlockPanel(UnitUnlockPanel& panel, const engine::art::SpriteLibrary& art);
void BuildReceiveUnit(ReceiveUnitPopup& popup, const engine::art::SpriteLibrary& art);

}  // namespace NoticePopupViews
}  // namespace game
