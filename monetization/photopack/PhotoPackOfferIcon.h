#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Event.h"

#include <cstdint>
#include <string>

namespace game {

class GameEventService;

// The photo pack's timed icon on the main screen: a saved countdown
// "PhotoPackOfferIcon" in the game events, so it counts on while the game is
// closed. The icon is shown while the countdown runs; it goes when the time
// runs out or the pack is bought.
class PhotoPackOfferIcon final : public engine::Object {
public:
    static inline const std::string OFFER_ICON_EVENT_ID = "PhotoPackOfferIcon";
    // How long the icon stays once shown.
    static constexpr std::int32_t kOfferIconSeconds = 60 * 60;

    PhotoPackOfferIcon() : engine::Object("PhotoPackOfferIcon") {}

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(GameEventService* gameEventService) { events_ = gameEventService; }

    // The countdown runs: held, not finished and not removed.
    bool IsOfferIconActive() const;
    // Seconds left on the countdown; 0 when the icon is not active.
    std::int32_t SecondsLeft() const;
    // A fresh countdown (any old one removed).
    void ShowOfferIcon();
    // Removes the countdown; the icon goes.
    void CloseOfferIcon();
    // The player tapped the icon: OnOfferIconOpened while it is active.
    void OpenOfferIcon();

    engine::Event<> OnOfferIconOpened;

private:
    GameEventService* events_ = nullptr;
};

}  // namespace game
