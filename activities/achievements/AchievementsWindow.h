#pragma once

#include "activities/achievements/AchievementData.h"
#include "engine/signal/Event.h"
#include "foundation/sound/GameSounds.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The keys of the achievements window's captions.
struct AchievementsWindowCaptions {
    static constexpr const char* WindowCaption = "AchievementsWindowCaption";
    static constexpr const char* AchievementsCaption = "AchievementsWindowSummary";
    static constexpr const char* RewardCaption = "AchievementRewardCaption";
};

// The achievements popup: a title, a summary and one row per achievement
// (its picture, description, progress, reward, a reward button that works
// once the target is reached, and a strip of its tiers). Taking a reward
// closes the window and raises OnGetReward with the row's record; what it
// grants is the listener's business.
class AchievementsWindow : public Window<AchievementsWindow> {
public:
    static constexpr std::string_view ClassName = "AchievementsWindow";

    void Construct(WindowManager& windowManager, GameSounds* sounds);

    // Keeps the captions: caption key to the localization key of its text.
    void InitStaticUI(std::map<std::string, std::string> captions);
    // Replaces the rows with one per record, in order.
    void Init(std::vector<AchievementData> records);
    // Shows the window at once; nothing while it is open.
    void OpenWindow();
    // Closes the window when it is open.
    void CloseWindow();
    // The reward button of a row (from 0): refused (a denial) while its
    // target is not reached.
    void OnRewardButtonClick(std::size_t row);

    const std::vector<AchievementData>& Rows() const { return rows_; }
    // The localization key of a caption; empty before InitStaticUI.
    std::string Caption(const std::string& key) const;
    bool IsOpen() const;

    // A reward taken, with its row's record.
    engine::Event<const AchievementData&> OnGetReward;
    // The rows were replaced.
    engine::Event<> RowsChanged;

private:
    void GetReward(const AchievementData& record);

    WindowManager* windows_ = nullptr;
    GameSounds* sounds_ = nullptr;
    // Until InitStaticUI, each caption shows the text of its own key.
    std::map<std::string, std::string> captions_{
        {AchievementsWindowCaptions::WindowCaption, AchievementsWindowCaptions::WindowCaption},
        {AchievementsWindowCaptions::AchievementsCaption, AchievementsWindowCaptions::AchievementsCaption},
        {AchievementsWindowCaptions::RewardCaption, AchievementsWindowCaptions::RewardCaption}};
    std::vector<AchievementData> rows_;
};

}  // namespace game
