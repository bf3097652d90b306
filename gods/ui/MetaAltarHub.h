#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "gods/ui/ConnectionContentController.h"
#include "gods/ui/EAltarHubPage.h"
#include "gods/ui/IDailyTasksPage.h"
#include "gods/ui/IPhotoAlbum.h"
#include "gods/ui/MetaAltarSkillPointsByRewardAds.h"
#include "gods/ui/MetaGameInitData.h"

#include <string>

namespace game {

class LocalizationDatabase;

// The god window's panel for an opened god: her name, level and skill
// points, the skills list with the reset row, the skill-point ad button,
// the button to the photo album (a notice says it is not open without one), and
// the button to her daily tasks page (drawn by the side activities).
class MetaAltarHub {
public:
    // The texts and the skill-point ad button may be missing.
    void Construct(LocalizationDatabase* localization, MetaAltarSkillPointsByRewardAds* skillPointsByRewardAds);
    // The daily tasks page; without one its button says the tasks are not open.
    void UseDailyTasksPage(IDailyTasksPage* page);
    // The photo album; without one its button says the album is not open.
    void UsePhotoAlbum(IPhotoAlbum* album) { album_ = album; }

    void Init(const MetaGameInitData& data);
    void Open(EAltarHubPage page);
    void Close();
    void ShowPage(EAltarHubPage page);
    // The photo album, queued; a notice when there is none.
    void OnPhotoAlbumButton();
    // The daily tasks page of the god shown.
    void OnDailyTasksButton();
    void OnCloseButtonClicked() {
        if (closeInteractable_) OnCloseButton.Invoke();
    }
    // The skill-point ad button, unless the hub's buttons take no taps.
    void OnSkillPointAdButton();
    // The altar tutorial's switches: the close, photo-album, daily-tasks and
    // ad buttons together, and the close button alone again. A button
    // switched off is grey and its tap, or the back key, does nothing.
    void SetInteractableButtons(bool value) {
        buttonsInteractable_ = value;
        closeInteractable_ = value;
    }
    void EnableInteractableButtonBack() { closeInteractable_ = true; }
    bool ButtonsInteractable() const { return buttonsInteractable_; }
    bool CloseButtonInteractable() const { return closeInteractable_; }
    // Counts the notice down.
    void Update(float deltaTime);

    EAltarHubPage Page() const { return page_; }
    bool Shown() const { return shown_; }
    const std::string& CharacterNameText() const { return characterNameText_; }
    const std::string& LevelText() const { return levelText_; }
    const std::string& SkillPointsText() const { return skillPointsText_; }
    // The "not open yet" notice, empty when none is shown.
    const std::string& NoticeText() const { return noticeText_; }
    ConnectionContentController& ConnectionController() { return list_; }
    const ConnectionContentController& ConnectionController() const { return list_; }
    // The skill-point ad button, or null without one.
    MetaAltarSkillPointsByRewardAds* SkillPointsByRewardAds() const { return adButton_.Get(); }
    const MetaGameInitData& Data() const { return data_; }

    engine::Event<> OnCloseButton;

    static constexpr float kNoticeSeconds = 2.0f;

private:
    void ShowNotice(const std::string& key);

    LocalizationDatabase* localization_ = nullptr;
    MetaGameInitData data_;
    EAltarHubPage page_ = EAltarHubPage::None;
    bool shown_ = false;
    bool buttonsInteractable_ = true;
    bool closeInteractable_ = true;
    std::string characterNameText_;
    std::string levelText_;
    std::string skillPointsText_;
    std::string noticeText_;
    float noticeLeft_ = 0.0f;
    ConnectionContentController list_;
    engine::Handle<MetaAltarSkillPointsByRewardAds> adButton_;
    IDailyTasksPage* dailyTasks_ = nullptr;
    IPhotoAlbum* album_ = nullptr;
    engine::Connection dailyTasksBack_;
};

}  // namespace game
