/*
 * Turns one god's data into the hub's texts and skills list, and switches between the main and
 * daily tasks pages. Init stores the data that ShowPage later reads, so it has to run before a
 * page is opened for a new god. The tasks page, the ad button and the album are optional: a tap
 * that needs a missing page or album leads to a notice, which Update removes after its time.
 */
#include "gods/ui/MetaAltarHub.h"

#include "engine/text/Format.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void MetaAltarHub::Construct(LocalizationDatabase* localization,
                             MetaAltarSkillPointsByRewardAds* skillPointsByRewardAds) {
    localization_ = localization;
    adButton_ = {};
    if (skillPointsByRewardAds != nullptr) {
        adButton_ = skillPointsByRewardAds->GetHandle<MetaAltarSkillPointsByRewardAds>();
    }
}

void MetaAltarHub::UseDailyTasksPage(IDailyTasksPage* page) {
    dailyTasks_ = page;
    dailyTasksBack_.Disconnect();
    if (page != nullptr) {
        // Back acts only while the tasks are the current page, so a late signal can't pull a
        // closed hub back to Main.
        dailyTasksBack_ = page->BackPressed().Subscribe([this] {
            if (page_ == EAltarHubPage::DailyTasks) ShowPage(EAltarHubPage::Main);
        });
    }
}

void MetaAltarHub::Init(const MetaGameInitData& data) {
    data_ = data;
    // On another page the old level text stays until ShowPage returns to Main and rewrites it from
    // data_.
    if (page_ == EAltarHubPage::Main) levelText_ = engine::text::Format("{0}", data.characterData.level);
    skillPointsText_ = engine::text::Format("<sprite name=XP> {0}", data.characterData.skillPoints);
    list_.Init(data.skils, data.isRecreate);
    if (MetaAltarSkillPointsByRewardAds* adButton = adButton_.Get()) adButton->UpdateUI();
    characterNameText_ = SkillDisplayText::Localized(localization_, data.characterData.id + "Name");
}

void MetaAltarHub::ShowPage(EAltarHubPage page) {
    // Without the daily tasks page, its button says it is not open.
    if (page == EAltarHubPage::DailyTasks && dailyTasks_ == nullptr) {
        ShowNotice("GodDailyTasksNotOpenYet");
        page = EAltarHubPage::Main;
    }
    // page_ still holds the page being left here; assigning it earlier would lose the case that
    // hides the tasks.
    if (dailyTasks_ != nullptr) {
        if (page == EAltarHubPage::DailyTasks) {
            dailyTasks_->ShowFor(data_.characterData.id);
        } else if (page_ == EAltarHubPage::DailyTasks) {
            dailyTasks_->Hide();
        }
    }
    if (page == EAltarHubPage::Main) list_.ResetScroll();
    page_ = page;
    if (page_ == EAltarHubPage::Main) levelText_ = engine::text::Format("{0}", data_.characterData.level);
}

void MetaAltarHub::Open(EAltarHubPage page) {
    ShowPage(page);
    shown_ = true;
}

void MetaAltarHub::Close() {
    shown_ = false;
    ShowPage(EAltarHubPage::None);
}

void MetaAltarHub::ShowNotice(const std::string& key) {
    noticeText_ = SkillDisplayText::Localized(localization_, key);
    noticeLeft_ = kNoticeSeconds;
}

void MetaAltarHub::OnPhotoAlbumButton() {
    if (!buttonsInteractable_) return;
    if (album_ == nullptr) {
        ShowNotice("GodPhotoAlbumNotOpenYet");
        return;
    }
    album_->EnqueueShowAlbum();
}

void MetaAltarHub::OnDailyTasksButton() {
    if (buttonsInteractable_) ShowPage(EAltarHubPage::DailyTasks);
}

void MetaAltarHub::OnSkillPointAdButton() {
    if (!buttonsInteractable_) return;
    if (MetaAltarSkillPointsByRewardAds* button = adButton_.Get()) button->OnAdsRewardButtonClick();
}

// With steps of 0.5 seconds, a notice of 2 seconds is cleared on the fourth call.
void MetaAltarHub::Update(float deltaTime) {
    if (noticeLeft_ <= 0.0f) return;
    noticeLeft_ -= deltaTime;
    if (noticeLeft_ <= 0.0f) noticeText_.clear();
}

}  // namespace game
