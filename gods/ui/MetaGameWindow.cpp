/*
 * Drives the god window: it gathers one god's data into a MetaGameInitData and hands it to the
 * figure, the lock and the hub. Construct wires the services and events and registers the window,
 * so it comes before any show call. ShowWindow opens the current god, and ShowLockedGod previews
 * one that is not opened. While the window is active, changes of the gods' data and of ad
 * readiness go through Refresh, which sets everything up again unless a preview is shown. Update
 * drives the figure's appearance and the hub's notice.
 */
#include "gods/ui/MetaGameWindow.h"

#include "data/tables/gods/MetaCharacterDatabase.h"
#include "economy/links/IAdsShow.h"
#include "engine/time/FrameTime.h"
#include "engine/log/Log.h"
#include "gods/MetaGameService.h"
#include "gods/ui/BuyMetaSkillPopup.h"
#include "gods/ui/NoCellForBlessingPopup.h"
#include "gods/ui/SkillDisplayText.h"

namespace game {

void MetaGameWindow::Construct(WindowManager& windowManager, MetaGameService& metaGameService,
                               LocalizationDatabase& localizationDatabase, const MetaCharacterDatabase& characters,
                               WalletService* wallet, NotEnoughResourcesPopup* notEnoughResourcesPopup,
                               ResourcePurchasePopup* resourcePurchasePopup, BuyMetaSkillPopup* buyMetaSkillPopup,
                               MetaAltarSkillPointsByRewardAds* skillPointsByRewardAds,
                               ResetTheProgressOfGod* resetTheProgressOfGod, IGodBookWindow* characterCardsWindow,
                               GameSounds* sounds, const IRemoteValues* remoteValues,
                               IDailyTasksPage* dailyTasksPage, NoCellForBlessingPopup* noCellForBlessingPopup,
                               IAdsShow* adsRewarded) {
    windowManager_ = &windowManager;
    gods_ = &metaGameService;
    localization_ = &localizationDatabase;
    characters_ = &characters;
    buyMetaSkillPopup_ = buyMetaSkillPopup;
    book_ = characterCardsWindow;
    services_.wallet = wallet;
    services_.notEnoughResourcesPopup = notEnoughResourcesPopup;
    services_.resourcePurchasePopup = resourcePurchasePopup;
    services_.localization = &localizationDatabase;
    services_.remote = remoteValues;
    services_.sounds = sounds;
    services_.signalBus = signalBus_;
    services_.ads = adsRewarded;
    services_.openBuySkill = [this](const SkillViewData& view) { OpenBuySkill(view); };
    if (noCellForBlessingPopup != nullptr) {
        services_.showNoCellForBlessing = [noCellForBlessingPopup] { noCellForBlessingPopup->Show(); };
    }
    altarHub_.Construct(&localizationDatabase, skillPointsByRewardAds);
    altarHub_.UseDailyTasksPage(dailyTasksPage);
    // Comes after the services_ fields are filled, as the skills list is given them here.
    altarHub_.ConnectionController().Initialize(services_, resetTheProgressOfGod);
    connections_.clear();
    connections_.push_back(altarHub_.OnCloseButton.Subscribe([this] { OnHubCloseButton(); }));
    // The character info, held back by Init during the appearance, comes back when it ends.
    connections_.push_back(metaCharacter_.CharacterSpawned.Subscribe([this] {
        isCharacterInfoActive_ = true;
        ApplyMainUiRule();
        Changed.Invoke();
    }));
    connections_.push_back(metaGameService.DataChanged.Subscribe([this] { Refresh(); }));
    // An extra level offered for an ad shows whether the video is loaded.
    if (adsRewarded != nullptr) connections_.push_back(adsRewarded->ReadyChanged().Subscribe([this](bool) { Refresh(); }));
    connections_.push_back(metaGameService.OnCharacterOpened.Subscribe([this](const std::string& id) {
        // An opening of another god, or one while the window is not active, plays no appearance
        // here.
        if (GetActivatableState() != window_module::ActivatableState::Active || id != gods_->CurrentCharacterId()) return;
        Init(BuildInitData(true, true));
    }));
    if (buyMetaSkillPopup != nullptr) {
        connections_.push_back(buyMetaSkillPopup->OnSkillUpgradeBought.Subscribe(
            [this](const SkillViewData& view, const std::string& id) { gods_->OnSkillUpgradeBought(view.Type, id); }));
    }
    windowManager.RegisterCreatedWindow(*this);
}

MetaGameInitData MetaGameWindow::BuildInitData(bool isRecreate, bool isSpawnAnimation) const {
    MetaGameInitData data;
    if (gods_ == nullptr) return data;
    if (const MetaCharacterData* current = gods_->CurrentCharacter()) data.characterData = *current;
    if (characters_ != nullptr) {
        if (const MetaCharacterVo* row = characters_->GetById(data.characterData.id)) data.characterModel = *row;
    }
    data.isSpawnAnimation = isSpawnAnimation;
    data.isMaxLevel = gods_->IsMaxCharacterLevel(data.characterData.level);
    data.isDestructionAvailable = gods_->IsDestructionAvailable();
    data.isRecreate = isRecreate;
    data.skils = const_cast<MetaGameService*>(gods_)->GetCurrentSkills(gods_->CurrentIndex());
    return data;
}

void MetaGameWindow::Init(const MetaGameInitData& data) {
    data_ = data;
    const bool opened = data.characterData.isOpened;
    metaCharacter_.Init({data.characterData.id, opened, data.isSpawnAnimation});
    lockOfAltar_ = !opened;
    isCharacterInfoActive_ = opened;
    ApplyMainUiRule();
    lockAltarLogic_.Init(data.characterModel.price, opened);
    // A locked god leaves the hub with its earlier data, which is why ShowLockedGod closes it.
    if (opened) altarHub_.Init(data);
    // An opened god turned the info on above; during the appearance it is off again until
    // CharacterSpawned.
    if (data.isSpawnAnimation) {
        isCharacterInfoActive_ = false;
        ApplyMainUiRule();
    }
    nameText_ = SkillDisplayText::Localized(localization_, data.characterData.id + "Name");
    Changed.Invoke();
}

void MetaGameWindow::Refresh() {
    // Init raises Changed, and a listener that changes the gods' data could come back here;
    // refreshing_ stops that loop. lockedPreview_ keeps the previewed god from being replaced by
    // the current one.
    if (refreshing_ || lockedPreview_ || GetActivatableState() != window_module::ActivatableState::Active) return;
    refreshing_ = true;
    // Passing on IsSpawning keeps the info hidden when data changes in the middle of an
    // appearance; false would show it too early.
    Init(BuildInitData(true, metaCharacter_.IsSpawning()));
    refreshing_ = false;
}

// Called by Init and the CharacterSpawned handler right after they write isCharacterInfoActive_,
// to keep the figure's idle flag in step.
void MetaGameWindow::ApplyMainUiRule() { metaCharacter_.SetIsBottomIdle(!MainCharacterUIShown()); }

void MetaGameWindow::OpenBuySkill(const SkillViewData& view) {
    if (buyMetaSkillPopup_ == nullptr || gods_ == nullptr) return;
    // The god's id goes along with the skill, as a purchase is reported to the service by skill
    // type and god id.
    buyMetaSkillPopup_->Show({view, gods_->CurrentCharacterId()});
}

void MetaGameWindow::ShowWindow() {
    if (GetActivatableState() == window_module::ActivatableState::Active || windowManager_ == nullptr) return;
    // A preview flag left set would make Refresh ignore later changes of the data.
    lockedPreview_ = false;
    Init(BuildInitData(true, false));
    // Opened after Init, since ShowPage writes the level from the data Init has stored.
    altarHub_.Open(EAltarHubPage::Main);
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
    if (gods_ != nullptr) gods_->SetWindowActive(true);
    OnShowed.Invoke();
    Changed.Invoke();
}

void MetaGameWindow::ShowLockedGod(int index) {
    const MetaCharacterData* god = gods_ != nullptr ? gods_->GetCharacterByIndex(index) : nullptr;
    // An unknown index, an already opened god or a window that is already active leaves the call
    // without effect.
    if (god == nullptr || god->isOpened || windowManager_ == nullptr) return;
    if (GetActivatableState() == window_module::ActivatableState::Active) return;
    // Filled by hand, as BuildInitData reads the current god. The skills stay empty and no
    // appearance is played; the table row gives the price for the lock.
    MetaGameInitData data;
    data.characterData = *god;
    if (characters_ != nullptr) {
        if (const MetaCharacterVo* row = characters_->GetById(god->id)) data.characterModel = *row;
    }
    Init(data);
    altarHub_.Close();
    windowManager_->ShowCreatedWindow(std::string(ClassName), false, false);
    // From here Refresh does nothing until ShowWindow or Deactivate clears the flag.
    lockedPreview_ = true;
    OnShowed.Invoke();
    Changed.Invoke();
}

void MetaGameWindow::CloseWindow() {
    if (GetActivatableState() != window_module::ActivatableState::Active || windowManager_ == nullptr) return;
    altarHub_.Close();
    windowManager_->CloseAll({window_module::WindowQuery(std::string(ClassName))});
    OnClose.Invoke();
}

void MetaGameWindow::OnHubCloseButton() {
    // The hub's own click handler checks this too; here it also covers OnCloseButton raised
    // directly.
    if (!altarHub_.CloseButtonInteractable()) return;
    if (book_ != nullptr) book_->Show(0);
    CloseWindow();
}

void MetaGameWindow::Activate(bool immediately) { UnderlayWindow<MetaGameWindow>::Activate(immediately); }

void MetaGameWindow::Deactivate(bool immediately) {
    UnderlayWindow<MetaGameWindow>::Deactivate(immediately);
    lockedPreview_ = false;
    // CloseWindow itself does not call SetWindowActive, so the service learns here that the window
    // is no longer active.
    if (gods_ != nullptr) gods_->SetWindowActive(false);
    OnClose.Invoke();
}

void MetaGameWindow::Update(const engine::FrameTime& time) {
    const float dt = static_cast<float>(time.deltaTime);
    metaCharacter_.Update(dt);
    altarHub_.Update(dt);
}

}  // namespace game
