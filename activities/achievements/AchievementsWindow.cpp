/*
 * Holds the state of the achievements popup: its captions, its rows and the rules for opening,
 * closing and taking a reward. Init swaps the rows and raises RowsChanged, on which a view
 * redraws; a click on a reached row closes the window and raises OnGetReward.
 */
#include "activities/achievements/AchievementsWindow.h"

#include "economy/shop/ShopWindowSupport.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/WindowManager.h"

namespace game {

void AchievementsWindow::Construct(WindowManager& windowManager, GameSounds* sounds) {
    windows_ = &windowManager;
    sounds_ = sounds;
    windowManager.RegisterCreatedWindow(*this);
}

void AchievementsWindow::InitStaticUI(std::map<std::string, std::string> captions) { captions_ = std::move(captions); }

void AchievementsWindow::Init(std::vector<AchievementData> records) {
    rows_ = std::move(records);
    // Raised after the swap, because listeners read the new records through Rows().
    RowsChanged.Invoke();
}

std::string AchievementsWindow::Caption(const std::string& key) const {
    const auto found = captions_.find(key);
    // An unknown key gives an empty string, not the key itself.
    return found != captions_.end() ? found->second : std::string();
}

bool AchievementsWindow::IsOpen() const { return ShopWindowSupport::IsOpen(*this); }

void AchievementsWindow::OpenWindow() {
    // Without this check a second call would play the popup sound again.
    if (IsOpen()) return;
    ShopWindowSupport::Play(sounds_, GameSounds::PopupOpen, this);
    ShopWindowSupport::ShowNow(windows_, ClassName);
}

void AchievementsWindow::CloseWindow() {
    if (IsOpen()) Close(true);
}

void AchievementsWindow::OnRewardButtonClick(std::size_t row) {
    // The index comes from outside and may be past the end of the current rows.
    if (row >= rows_.size()) return;
    if (!rows_[row].IsReached()) {
        ShopWindowSupport::Play(sounds_, GameSounds::Denied, this);
        return;
    }
    GetReward(rows_[row]);
}

void AchievementsWindow::GetReward(const AchievementData& record) {
    // A copy: a listener may rebuild the rows.
    const AchievementData taken = record;
    CloseWindow();
    OnGetReward.Invoke(taken);
}

}  // namespace game
