#pragma once

#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "gods/altar/RitualAltarService.h"

#include <string>
#include <string_view>

namespace game {

class GameResourceService;
class IAltarTutorial;
class LocalizationDatabase;
class RitualAltarPopup;
class SaveDataService;
class WindowManager;

// The altar's strip on the main screen: the goddess the altar raises and
// either the waiting orders (a tap opens the altar), the countdown of the
// running ritual with its skip button, or the finished ritual's goods with a
// collect button. It shows once the player has reached the altar and hides
// while a full-screen window is open.
class RitualAltarBar : public engine::Object {
public:
    enum class EViewType { ORDER = 0, TIMER = 1, REWARD = 2 };

    RitualAltarBar();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(RitualAltarService& altar, RitualAltarPopup& popup, WindowManager& windowManager,
                   IAltarTutorial* tutorials, SaveDataService* saveDataService, GameResourceService* goods,
                   LocalizationDatabase* localization, engine::SignalBus* signalBus);

    // The end of loading: hides the strip unless it should show.
    void Initialize();
    // True once the altar's tutorials were reached (or there are none).
    bool NeedShowing() const;
    void Show();
    void Close();
    bool Visible() const { return visible_; }

    EViewType View() const;
    // The order whose ritual runs or waits, or none.
    RitualAltarService::OrderPtr CurrentOrder() const;
    bool RegularPreviewShown() const;
    bool SpecialPreviewShown() const;
    std::string TimerText() const;
    // Until the altar tutorial is done, the regular order is also told in
    // words: one line per doll and skulls it asks, each led by a tick when
    // the player has it and a cross when not.
    bool TutorialPreviewShown() const;
    std::string TutorialPreviewText() const;
    // Bumped whenever a language change asks the texts to be shown again.
    int TextsVersion() const { return textsVersion_; }
    // The skip button: the bonus text (the free bonus once ads are bought
    // off), or crystals at this price.
    std::string_view SkipLabelKey() const;
    int SkipCrystals() const;

    // Taps: the altar button and the previews open the altar window.
    void OpenAltar();
    bool SkipClick();
    bool CollectClick();
    RitualAltarService& Altar() const { return *altar_; }
    void Block() { blocked_ = true; }
    void Unblock() { blocked_ = false; }

    engine::Event<> Changed;

private:
    RitualAltarService* altar_ = nullptr;
    RitualAltarPopup* popup_ = nullptr;
    WindowManager* windows_ = nullptr;
    IAltarTutorial* tutorials_ = nullptr;
    GameResourceService* goods_ = nullptr;
    LocalizationDatabase* localization_ = nullptr;
    int textsVersion_ = 0;
    bool visible_ = true;
    bool blocked_ = false;
    engine::ConnectionGroup connections_;
};

}  // namespace game
