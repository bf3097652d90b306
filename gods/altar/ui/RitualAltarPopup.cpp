/*
 * Answers what the altar window should show and carries out its button clicks. The state of the
 * two orders lives in RitualAltarService, and the card queries work their answers out afresh from
 * it, from the wallet and from the goods at each call. Service signals and the popup's own
 * switches are passed on through Changed, which tells a listener to read the queries again. A
 * click checks its conditions, asks the service to act and plays a sound for the outcome.
 * Construct must run before the queries and clicks, which use its services without a null test.
 * When the service reports a completed ritual, the window closes and the finish popup takes over.
 */
#include "gods/altar/ui/RitualAltarPopup.h"

#include "data/localization/LocalizationDatabase.h"
#include "data/tables/enums/EResourceType.h"
#include "economy/goods/GameResourceService.h"
#include "economy/shop/MessageAboutTheLoadOfAdsPopup.h"
#include "economy/shop/NotEnoughResourcesPopup.h"
#include "economy/shop/ShopWindowSupport.h"
#include "economy/skulls/SkullsService.h"
#include "economy/wallet/WalletService.h"
#include "field/hud/IGodBookWindow.h"
#include "foundation/signals/LanguageChangedSignal.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/text/TextReplace.h"
#include "gods/MetaGameService.h"
#include "gods/altar/AltarPurchaseSignals.h"
#include "gods/altar/AltarSkipButton.h"
#include "gods/altar/AltarTexts.h"
#include "gods/altar/IAltarField.h"
#include "gods/altar/IAltarGuide.h"
#include "gods/altar/IAltarPlatform.h"
#include "gods/altar/IAltarTutorial.h"
#include "gods/altar/ui/AdditionalPurchaseResourcesPopup.h"
#include "gods/altar/ui/RitualFinishPopup.h"
#include "gods/ui/MetaGameWindow.h"
#include "economy/analytics/HardCurrencyUpdateSignal.h"
#include "shell/settings/MergeSettings.h"
#include "engine/signal/SignalBus.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>
#include <memory>

namespace game {
namespace {

// True while an order occupies the altar, from the start of its ritual until its rewards are
// taken. CardShown uses it to hide the other card.
bool Holds(EAltarOrderState state) {
    return state == EAltarOrderState::Running || state == EAltarOrderState::Ready;
}

}  // namespace

RitualAltarPopup::RitualAltarPopup() {
    SetIsAboveUpperUi(false);
    SetIsAboveBotomUi(true);
}

void RitualAltarPopup::InjectDependencies(engine::di::Container& container) {
    UnderlayWindow<RitualAltarPopup>::InjectDependencies(container);
}

// The reference arguments are required. Pointers such as notEnough, guide, platform and
// missingGoodsPopup may be null, and the methods below test them before use.
void RitualAltarPopup::Construct(WindowManager& windowManager, RitualAltarService& altar, MetaGameService& gods,
                                 WalletService& wallet, SkullsService& skulls, GameResourceService& goods,
                                 IAltarField& field, RitualFinishPopup& finishPopup, const MergeSettings* mergeSettings,
                                 NotEnoughResourcesPopup* notEnough, GameSounds* sounds,
                                 IGodBookWindow* godBook, MetaGameWindow* godWindow, IAltarGuide* guide,
                                 IAltarPlatform* platform, IAltarTutorial* tutorial,
                                 MessageAboutTheLoadOfAdsPopup* adLoading,
                                 const LocalizationDatabase* localization,
                                 AdditionalPurchaseResourcesPopup* missingGoodsPopup) {
    windows_ = &windowManager;
    altar_ = &altar;
    gods_ = &gods;
    wallet_ = &wallet;
    skulls_ = &skulls;
    goods_ = &goods;
    field_ = &field;
    finish_ = &finishPopup;
    merge_ = mergeSettings;
    notEnough_ = notEnough;
    sounds_ = sounds;
    godBook_ = godBook;
    godWindow_ = godWindow;
    guide_ = guide;
    platform_ = platform;
    tutorial_ = tutorial;
    adLoading_ = adLoading;
    localization_ = localization;
    missingGoods_ = missingGoodsPopup;
    windowManager.RegisterCreatedWindow(*this);
    auto changed = [this] { Changed.Invoke(); };
    if (signalBus_ != nullptr) {
        // The version goes up before Changed fires, so a listener that compares TextsVersion with
        // its remembered number already sees the new one.
        connections_ += signalBus_->Subscribe<LanguageChangedSignal>([this](const LanguageChangedSignal&) {
            ++textsVersion_;
            Changed.Invoke();
        });
    }
    connections_ += altar.OnDataChanged.Subscribe(changed);
    connections_ += altar.OnPremiumEnabled.Subscribe(changed);
    // These signals carry arguments that Changed does not need, so small wrappers drop them. They
    // capture changed by value because the local ends with this method.
    connections_ += altar.OnCurrentGodnessChanged.Subscribe([changed](int) { changed(); });
    connections_ += altar.OnRitualsNumberChanged.Subscribe([changed](int) { changed(); });
    connections_ += altar.OnRegularOrderChanged.Subscribe([changed](const RitualAltarService::OrderPtr&) { changed(); });
    connections_ += altar.OnSpecialOrderChanged.Subscribe([changed](const RitualAltarService::OrderPtr&) { changed(); });
    connections_ += altar.OnRitualComplete.Subscribe(
        [this](const RitualAltarService::OrderPtr& order, const std::optional<Good>& countReward) {
            OnRitualComplete(order, countReward);
        });
}

// Does nothing before Construct. The other windows are closed first, as a later CloseAll would
// take the altar down as well, and AllClosedSignal goes out before the altar opens. Changed comes
// last, so a listener redraws with the window already up.
void RitualAltarPopup::Show() {
    if (windows_ == nullptr) return;
    windows_->CloseAll();
    if (signalBus_ != nullptr) signalBus_->Fire(AllClosedSignal{});
    ShopWindowSupport::ShowNow(windows_, ClassName);
    Play(GameSounds::PopupOpen);
    Changed.Invoke();
}

// While the tutorial has locked the buttons outside the cards, a tap is dropped without a sound.
// The almanac, goddess and info clicks follow the same rule.
void RitualAltarPopup::BackClick() {
    if (!nonOrderInteractable_) return;
    Play(GameSounds::Click);
    Close(true);
}

void RitualAltarPopup::AlmanacClick() {
    if (!nonOrderInteractable_) return;
    Play(GameSounds::Click);
    Close(true);
    if (godBook_ != nullptr) godBook_->Show(0);
}

std::string RitualAltarPopup::CounterText() const {
    const auto [done, needed] = RitualCounter();
    return RitualCounterText(localization_, done, needed);
}

// The name's text key is the goddess's id with "Name" added, so an id of "Abc" is looked up as
// "AbcName". Without a localization the bare id is shown, and an unknown index gives an empty
// text.
std::string RitualAltarPopup::GoddessLabelText() const {
    const MetaCharacterData* god = gods_->GetCharacterByIndex(GoddessIndex());
    if (god == nullptr) return {};
    const std::string name =
        localization_ != nullptr ? localization_->GetTextInCurrentLocale(god->id + "Name") : god->id;
    return name + "   <sprite name=XP> " + std::to_string(god->skillPoints);
}

void RitualAltarPopup::GodWindowClick() {
    if (!nonOrderInteractable_) return;
    Play(GameSounds::Click);
    Close(true);
    // The current character is set before the window opens, so that the window finds the altar's
    // goddess already chosen.
    gods_->SetCurrentCharacter(GoddessIndex());
    if (godWindow_ != nullptr) godWindow_->ShowWindow();
}

void RitualAltarPopup::InfoClick() {
    if (!nonOrderInteractable_) return;
    Play(GameSounds::Click);
    if (guide_ != nullptr) guide_->ShowGuide(GuideGroups());
}

// The list is built on the first call and kept, so the returned reference stays valid afterwards.
const std::vector<std::string>& RitualAltarPopup::GuideGroups() {
    static const std::vector<std::string> groups = {"Altar0", "Altar1", "Altar2"};
    return groups;
}

void RitualAltarPopup::SetInteractableNonOrderButtons(bool interactable) {
    nonOrderInteractable_ = interactable;
    Changed.Invoke();
}

void RitualAltarPopup::SetActiveOffer(bool active) {
    offerActive_ = active;
    Changed.Invoke();
}

// Slot 0 belongs to the regular card and slot 1 to the special one. Switching a slot off also
// stops SkipButton from asking for crystals, whatever the order's skip mode is.
void RitualAltarPopup::EnableAdInSkipButton(bool special, bool enabled) {
    adInSkip_[special ? 1 : 0] = enabled;
    Changed.Invoke();
}

void RitualAltarPopup::Play(std::string_view sound) { ShopWindowSupport::Play(sounds_, sound, this); }

// Returns a reference to the service's own pointer, which may be null. Callers test it before use,
// and it can point to another order once the service replaces its own.
const RitualAltarService::OrderPtr& RitualAltarPopup::Order(bool special) const {
    return special ? altar_->SpecialOrder() : altar_->RegularOrder();
}

// A missing order and any state not listed here both count as cooldown.
RitualAltarPopup::EViewType RitualAltarPopup::CardView(bool special) const {
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr) return EViewType::COOLDOWN;
    switch (order->State()) {
        case EAltarOrderState::Waiting: return EViewType::ORDER;
        case EAltarOrderState::Running: return EViewType::TIMER;
        case EAltarOrderState::Ready: return EViewType::REWARD;
        default: return EViewType::COOLDOWN;
    }
}

// Both orders must exist, even to show just one card. With both waiting, both cards show. Once the
// regular ritual runs, its own card stays and the special card hides until the regular order
// leaves the Running and Ready states.
bool RitualAltarPopup::CardShown(bool special) const {
    const RitualAltarService::OrderPtr& own = Order(special);
    const RitualAltarService::OrderPtr& other = Order(!special);
    if (own == nullptr || other == nullptr) return false;
    return !own->IsCooldown() && !Holds(other->State());
}

// The result has one entry per asked good and a last one for gold, so an order asking two goods
// gives three. A good that converts to no resource counts as not held. Without an order the list
// is empty.
std::vector<bool> RitualAltarPopup::HasAsked(bool special) const {
    std::vector<bool> has;
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr) return has;
    for (const GameResource& good : goods_->ConvertGoodToResource(order->GetOrder())) {
        has.push_back(good != nullptr && goods_->HasResource(*good));
    }
    has.push_back(wallet_->HasGoldAmount(order->GetCost()));
    return has;
}

bool RitualAltarPopup::HasEverything(bool special) const { return HoldsAll(HasAsked(special)); }

bool RitualAltarPopup::HoldsAll(const std::vector<bool>& has) {
    // The test for an empty list is needed because a search through nothing finds no false either,
    // and a missing order would then pass as fully paid.
    return !has.empty() && std::find(has.begin(), has.end(), false) == has.end();
}

// Negative times are raised to 0, so a timer that is 2 seconds past its end is formatted as 0
// until the service changes the order's state. A waiting order without a life time has no timer
// text.
std::string RitualAltarPopup::TimerText(bool special) const {
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr) return {};
    switch (order->State()) {
        case EAltarOrderState::Waiting:
            return order->HasLifeTime() ? FormatCardTimer(std::max(0, order->GetLifeTimeLeftSec())) : std::string();
        case EAltarOrderState::Running: return FormatCardTimer(std::max(0, order->GetTimeLeftSec()));
        default: return {};
    }
}

// Gathers what the skip button depends on and lets AltarSkipButton::Make decide. A price is asked
// for only when the mode is CRYSTAL and the card's ad switch is on, so with the switch off the
// price passed is 0. A missing order is treated as a rewarded video skip.
AltarSkipButton RitualAltarPopup::SkipButton(bool special) const {
    const RitualAltarService::OrderPtr& order = Order(special);
    const EAltarRitualSkipMode mode = order != nullptr ? order->SkipMode() : EAltarRitualSkipMode::REWARDED_VIDEO;
    const bool byCrystals = mode == EAltarRitualSkipMode::CRYSTAL && IsAdInSkipButton(special);
    const int price = order != nullptr && byCrystals ? altar_->GetRitualSkipCrystalPrice(*order) : 0;
    // Without a platform no ad is ready, yet rewarded ads still count as enabled.
    return AltarSkipButton::Make(mode, price, IsAdInSkipButton(special),
                                 platform_ != nullptr && platform_->IsRewardedReady(),
                                 platform_ == nullptr || platform_->RewardedAdsEnabled());
}

int RitualAltarPopup::SkipCrystals(bool special) const { return SkipButton(special).crystals; }

bool RitualAltarPopup::SkipByCrystals(bool special) const { return SkipButton(special).byCrystals; }

bool RitualAltarPopup::SkipCanWatch(bool special) const { return SkipButton(special).canWatch; }

// The label takes no card argument, so it is read from the regular order's button.
std::string_view RitualAltarPopup::SkipLabelKey() const { return SkipButton(false).labelKey; }

bool RitualAltarPopup::BuyShown(bool special) const { return BuyShown(MissingGoods(special)); }

// Without a tutorial object the tutorial counts as done. During the tutorial an offer with 100
// gold missing is shown, while one that lacks only other goods is not.
bool RitualAltarPopup::BuyShown(const MissingGoodsOffer& offer) const {
    if (offer.Empty()) return false;
    const bool tutorialDone = tutorial_ == nullptr || tutorial_->IsAltarCompleted();
    return tutorialDone || offer.gold > engine::LargeNumber(0);
}

std::vector<Good> RitualAltarPopup::RewardView(bool special) const {
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr) return {};
    std::vector<Good> goods = order->GetReward();
    const bool ready = order->State() == EAltarOrderState::Ready;
    // The bonus is listed only at Ready. On a premium altar, a waiting or running order still
    // lists its plain rewards.
    if (ready && (order->IsBonus() || altar_->IsPremium())) goods.push_back(order->GetBonus());
    return goods;
}

// Only a waiting order can lack anything. In other states the offer is empty, which makes BuyShown
// false and BuyMissingClick refuse.
MissingGoodsOffer RitualAltarPopup::MissingGoods(bool special) const {
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr || order->State() != EAltarOrderState::Waiting) return {};
    // 5 and 15 are used when no merge settings were given.
    return PriceMissingGoods(*order, *skulls_, *wallet_, *goods_, *field_, merge_ ? merge_->unitShopUnlockShift : 5,
                             merge_ ? merge_->priceCrystalLastUnit : 15);
}

// CardShown is tested first and is false for a missing order, so StartOrder is not reached with a
// null pointer. Changed fires after a refusal too.
bool RitualAltarPopup::StartClick(bool special) {
    // A hidden card cannot be tapped: one ritual at a time.
    const bool started = CardShown(special) && altar_->StartOrder(Order(special));
    Play(started ? GameSounds::Click : GameSounds::Denied);
    Changed.Invoke();
    return started;
}

// The checks run from state to payment, and a failed one returns before the service is asked, so
// the ritual goes on unchanged. A tap on an order that is not running is ignored without a sound.
bool RitualAltarPopup::SkipClick(bool special) {
    const RitualAltarService::OrderPtr& order = Order(special);
    if (order == nullptr || order->State() != EAltarOrderState::Running) return false;
    const bool byCrystals = SkipByCrystals(special);
    // Being short of crystals opens the notice and ends the click here. With a price of 10 and 7
    // crystals held, nothing is reported and nothing is skipped.
    if (byCrystals && !wallet_->HasCrystalAmount(SkipCrystals(special))) {
        Play(GameSounds::Denied);
        if (notEnough_ != nullptr) notEnough_->Show(EResourceType::Crystal);
        return false;
    }
    if (!byCrystals && !SkipCanWatch(special)) {
        // No ad loaded yet: the notice says so and nothing else changes.
        Play(GameSounds::Denied);
        if (adLoading_ != nullptr) adLoading_->Show();
        return false;
    }
    if (byCrystals && signalBus_ != nullptr) {
        // Reported before the skip, with the balance the player still holds.
        const int price = SkipCrystals(special);
        signalBus_->Fire<AnalyticsSignal>(AltarSkipBuySignal(price));
        signalBus_->Fire<AnalyticsSignal>(HardCurrencyUpdateSignal("Altar_Skip_Buy", price, wallet_->Crystal()));
    }
    // Both kinds of skip end here. The service has the last word, and its answer decides the sound
    // and the result.
    const bool skipped = altar_->SkipRitual(order);
    Play(skipped ? GameSounds::Coin : GameSounds::Denied);
    Changed.Invoke();
    return skipped;
}

bool RitualAltarPopup::CollectClick(bool special) {
    // This is a copy of the pointer and not a reference into the service, so it still names this
    // order if the service replaces its own while handing out the rewards. The window is not
    // closed here: OnRitualComplete does that when the service signals completion.
    const RitualAltarService::OrderPtr order = Order(special);
    Play(GameSounds::Coin);
    return altar_->ReceiveRewards(order);
}

bool RitualAltarPopup::BuyMissingClick(bool special) {
    // The offer is worked out once, so the popup lists exactly what passed the check. Nothing is
    // bought here. The popup gets its content before it is shown.
    const MissingGoodsOffer offer = MissingGoods(special);
    if (!BuyShown(offer) || missingGoods_ == nullptr) {
        Play(GameSounds::Denied);
        return false;
    }
    missingGoods_->UpdateUI(offer);
    missingGoods_->Show();
    return true;
}

// Puts the premium ritual time in seconds in place of the marker, so a setting of 60 gives "60".
// Without a localization the key itself is returned, as it contains no marker to replace.
std::string RitualAltarPopup::PremiumDescriptionText() const {
    static const std::string key = "RitualAltarPremiumOfferDescriptionRight";
    const std::string text = localization_ != nullptr ? localization_->GetTextInCurrentLocale(key) : key;
    return ReplaceAll(text, "{ritualTime}", std::to_string(altar_->Settings().PremiumRitualTimeSec()));
}

// A refusal plays the denied sound, while a purchase plays none here. Changed fires in both cases.
bool RitualAltarPopup::BuyPremiumClick() {
    const bool bought = altar_->TryBuyPremium();
    if (!bought) Play(GameSounds::Denied);
    Changed.Invoke();
    return bought;
}

// Gathers the goods in the order the finish popup receives them: rewards, then the bonus for a
// bonus order or a premium altar, then the count reward if there is one. The count reward is also
// passed on its own, beside the list that already contains it. The altar closes before the finish
// popup opens.
void RitualAltarPopup::OnRitualComplete(const RitualAltarService::OrderPtr& order,
                                        const std::optional<Good>& countReward) {
    std::vector<Good> list = order->GetReward();
    if (order->IsBonus() || altar_->IsPremium()) list.push_back(order->GetBonus());
    if (countReward) list.push_back(*countReward);
    Close(true);
    finish_->Show(std::move(list), countReward);
}

}  // namespace game
