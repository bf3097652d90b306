#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/windows/view/WindowView.h"

#include <array>
#include <string>
#include <vector>

namespace engine::art {
class SpriteLibrary;
}

namespace game {

class GameResourceService;
class LocalizeUi;
class RitualAltarPopup;
class RitualGoodPresenter;

// The altar window's look: the goddess on the altar (or the doll of the
// running ritual), the ritual counter with the count reward, the two order
// cards in their views, the premium button and the back button. It follows
// the window every frame while it is open.
class RitualAltarPopupView : public WindowView {
public:
    explicit RitualAltarPopupView(std::string name = "RitualAltarPopupView") : WindowView(std::move(name)) {}

    static RitualAltarPopupView& Build(RitualAltarPopup& popup, const GameResourceService& goods,
                                       const engine::art::SpriteLibrary& art);

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDisable() override;

private:
    static constexpr int kTiles = 4;
    struct Card {
        engine::Handle<engine::ui::Image> panel;
        engine::Handle<engine::ui::Text> title;
        engine::Handle<engine::ui::Text> timer;
        engine::Handle<engine::ui::Image> timerIcon;
        engine::Handle<engine::ui::Text> asksLabel;
        std::array<engine::Handle<RitualGoodPresenter>, kTiles> asked;
        std::array<engine::Handle<RitualGoodPresenter>, kTiles> rewards;
        // While the ritual runs: the bonus a skip adds (on the premium altar,
        // the bonus it always adds), with its caption.
        engine::Handle<RitualGoodPresenter> bonus;
        engine::Handle<LocalizeUi> bonusCaption;
        engine::Handle<engine::ui::Button> start;
        engine::Handle<engine::ui::Button> buy;
        engine::Handle<engine::ui::Text> buyPrice;
        engine::Handle<engine::ui::Button> skip;
        engine::Handle<engine::ui::Image> skipIcon;
        engine::Handle<engine::ui::Text> skipPrice;
        engine::Handle<LocalizeUi> skipLabel;
        engine::Handle<engine::ui::Button> collect;
        engine::Handle<engine::ui::Button> info;
        // What the skip button shows: its text key, or crystals at a price.
        std::string_view shownSkipKey;
        int shownSkipCrystals = -1;
    };

    Card BuildCard(engine::ui::Image& panel, bool special);
    void Redraw();
    void RedrawCard(Card& card, bool special);

    RitualAltarPopup* popup_ = nullptr;
    const GameResourceService* goods_ = nullptr;
    const engine::art::SpriteLibrary* art_ = nullptr;
    std::array<Card, 2> cards_;
    engine::Handle<engine::ui::Image> goddess_;
    engine::Handle<engine::ui::Text> goddessLabel_;
    engine::Handle<engine::ui::Image> ritualDoll_;
    engine::Handle<engine::ui::Button> goddessIcon_;
    engine::Handle<engine::ui::Image> goddessHead_;
    engine::Handle<engine::ui::Button> upgradeSkills_;
    engine::Handle<engine::ui::Button> back_;
    engine::Handle<engine::ui::Button> almanac_;
    // The doll of the running ritual pulses on the altar.
    engine::Tween dollPulse_;
    int shownHeadGoddess_ = -1;
    int shownLabelGoddess_ = -1;
    int shownSkillPoints_ = -1;
    int shownLabelTexts_ = -1;
    // The counter caption shown, for the counts and texts it was made from.
    int shownDone_ = -1;
    int shownNeeded_ = -1;
    int shownTextsVersion_ = -1;
    engine::Handle<engine::ui::Text> counterLabel_;
    std::vector<engine::Handle<engine::ui::Image>> cells_;
    engine::Handle<RitualGoodPresenter> countReward_;
    engine::Handle<engine::ui::Button> premium_;
    engine::Handle<engine::ui::Text> premiumPrice_;
    engine::Handle<engine::ui::Text> premiumDescription_;
    engine::Handle<engine::ui::Image> background_;
};

}  // namespace game
