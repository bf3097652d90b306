#pragma once

#include "data/remote/packs/Good.h"
#include "engine/signal/Event.h"
#include "shell/windows/UnderlayWindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSounds;
class IGodBookWindow;
class LocalizationDatabase;
class RitualAltarService;
class WindowManager;

// The reveal after a ritual is collected: the ritual counter with its next
// cell filled (and a checkmark when the count reward fell due), then the
// goods received one per tap; after the last, the god book opens with the
// goddess levels received.
class RitualFinishPopup : public UnderlayWindow<RitualFinishPopup> {
public:
    static constexpr std::string_view ClassName = "RitualFinishPopup";

    RitualFinishPopup();

    void InjectDependencies(engine::di::Container& container) override;
    void Construct(WindowManager& windowManager, RitualAltarService& altar, GameSounds* sounds,
                   IGodBookWindow* godBook, const LocalizationDatabase* localization);

    // Opens the popup over the goods just received.
    void Show(std::vector<Good> rewards, std::optional<Good> countReward);
    // A tap: the good on show joins the row and the next pops up; after the
    // last, the popup closes and the god book opens.
    void NextStage();

    const std::vector<Good>& Rewards() const { return rewards_; }
    // Goods already sent to the row, and the one on show (-1 before any).
    int StageNumber() const { return stageNumber_; }
    int Shown() const { return stageNumber_ - 1; }
    // The counter: cells filled and cells in all; the checkmark.
    int FilledCells() const { return filled_; }
    int CellCount() const { return cells_; }
    bool CheckmarkShown() const { return checkmark_; }
    int ReceivedGoddessLevels() const { return goddessLevels_; }
    // The counter's caption with this many rituals done; empty without cells.
    std::string CounterText(int done) const;
    // The count reward on show: the one granted, else the next one.
    const std::optional<Good>& CountReward() const { return countReward_; }

    engine::Event<> Changed;

private:
    WindowManager* windows_ = nullptr;
    RitualAltarService* altar_ = nullptr;
    GameSounds* sounds_ = nullptr;
    IGodBookWindow* godBook_ = nullptr;
    const LocalizationDatabase* localization_ = nullptr;
    std::vector<Good> rewards_;
    std::optional<Good> countReward_;
    int stageNumber_ = 0;
    int goddessLevels_ = 0;
    int filled_ = 0;
    int cells_ = 0;
    bool checkmark_ = false;
};

}  // namespace game
