/*
 * Keeps the registered offers and their saved history, and picks the one to show. Load prepares
 * the saved record, reads the configuration and initializes the offers; until that is done Update
 * does nothing. Afterwards a pass runs about once a second: it resets spent show counters, tests
 * the global rules, filters the offers by cooldown, status and screen, and shows the best one
 * left. The pass and the calls by name work on the same saved entries, and a show made through
 * either stamps previousShow, which starts the global cooldown again.
 */
#include "monetization/offers/OfferManager.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/FrameTime.h"
#include "field/input/MoveManager.h"
#include "field/services/ITutorialHooks.h"
#include "gods/ui/CharacterCardsWindow.h"
#include "monetization/offers/OfferSaveText.h"
#include "shell/save/SaveDataService.h"
#include "shell/windows/WindowManager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The game around the scheduler: the window manager, the god card book, the
// tutorial launcher and the touch router.
class GameOfferSurroundings final : public IOfferSurroundings {
public:
    // A manager that is not given leaves its handle empty, and the queries below then answer as if
    // nothing were open and the player had just acted.
    GameOfferSurroundings(MoveManager* moves, WindowManager* windows, ITutorialHooks* tutorials)
        : tutorials_(tutorials) {
        if (moves != nullptr) moves_ = moves->GetHandle<MoveManager>();
        if (windows != nullptr) windows_ = windows->GetHandle<WindowManager>();
    }

    bool IsAnyWindowOpened() const override {
        const WindowManager* windows = windows_.Get();
        return windows != nullptr && windows->IsAnyWindowOpened();
    }
    bool IsGodBookOpened() const override {
        const WindowManager* windows = windows_.Get();
        return windows != nullptr && windows->WindowIsOpen(CharacterCardsWindow::ClassName);
    }
    bool SomeTutorialIsLaunched() const override {
        return tutorials_ != nullptr && tutorials_->SomeTutorialIsLaunched();
    }
    // Without a move manager the answer is 0 seconds, which IsCanShowSomeOffer reads as an active
    // player.
    float PlayerInactivityTime() const override {
        const MoveManager* moves = moves_.Get();
        return moves != nullptr ? moves->PlayerInactivityTime : 0.0f;
    }

private:
    engine::Handle<MoveManager> moves_;
    engine::Handle<WindowManager> windows_;
    // A plain pointer, unlike the two handles above, so the tutorial launcher has to outlive this
    // object.
    ITutorialHooks* tutorials_ = nullptr;
};

// The entries an older version's file keeps when it is converted.
constexpr std::array<std::string_view, 3> kKeptOnConversion = {"PuppetBox", "MaxGodsIAP", "MaxGodsCrystal"};

constexpr std::int64_t kTicksPerSecond = GlobalOfferConfiguration::kTicksPerSecond;

}  // namespace

OfferManager::OfferManager() : engine::Object("OfferManager") {}

OfferManager::~OfferManager() = default;

void OfferManager::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void OfferManager::Construct(const engine::IClock& clock, MoveManager* moveManager, WindowManager* windowManager,
                             ITutorialHooks* tutorialLaunchService, SaveDataService* saveDataService,
                             const IRemoteValues* remoteValues) {
    Bind(clock, std::make_shared<GameOfferSurroundings>(moveManager, windowManager, tutorialLaunchService),
         remoteValues);
    // Load is left to the save service, and the manager joins it only while that service has not
    // finished loading.
    if (saveDataService != nullptr && !saveDataService->IsLoaded()) {
        saveDataService->AddComponent(ELoadStep::OfferManager, *this);
    }
}

void OfferManager::Bind(const engine::IClock& clock, std::shared_ptr<IOfferSurroundings> surroundings,
                        const IRemoteValues* remoteValues) {
    clock_ = &clock;
    surroundings_ = std::move(surroundings);
    remote_ = remoteValues;
}

// Before the load the offer only waits in offerBases_ for Initialize; after it nobody would come
// back for it, so it is initialized here.
void OfferManager::AddOffer(OfferBase& offer) {
    offerBases_.push_back(offer.GetHandle<OfferBase>());
    if (loaded_) offer.Initialize();
}

// Without a clock the time is 0, and Elapsed then pulls every positive moment down to 0.
std::int64_t OfferManager::UtcNow() const { return clock_ != nullptr ? clock_->UtcNowTicks() : 0; }

// Writes to its argument as well as answering: a moment of 500 with the clock at 300 becomes 300
// and gives 0, and at 320 it gives 20. Left at 500 it would give -200 and hold a cooldown back
// until the clock caught up. The result is therefore never negative.
std::int64_t OfferManager::Elapsed(std::int64_t& moment) const {
    const std::int64_t now = UtcNow();
    if (moment > now) moment = now;
    return now - moment;
}

// --- Loading ----------------------------------------------------------------

void OfferManager::Load() {
    std::optional<OfferData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    offerData_ = stored.value_or(OfferData{});
    offerData_.Repair();
    // The conversion replaces the whole record, so it comes before the clamping, and both come
    // before Initialize lets the offers see the data.
    FixeBuildVersionConflict();
    ClampMomentsToNow();
    Initialize();
}

void OfferManager::ClampMomentsToNow() {
    // Elapsed is called here for its side effect alone; the returned ticks are not needed.
    Elapsed(offerData_.previousShow);
    const std::int64_t now = UtcNow();
    for (InstanceOfferData& entry : offerData_.offersData) {
        Elapsed(entry.useData);
        Elapsed(entry.showData);
        Elapsed(entry.skipData);
        // A cap lies in the future by design, so it can't go through Elapsed. It is cut only when
        // it ends more than 24 hours ahead: one ending in 30 hours is moved to 24, one ending in 5
        // hours stays.
        if (entry.uncappingTimeMoments - now > OfferBase::kOffer24HCappingTime) {
            entry.uncappingTimeMoments = now + OfferBase::kOffer24HCappingTime;
        }
    }
}

// An entry under kKeyForOldBooster marks a record in the old layout. The converted record has no
// such entry, so once it is saved the next load leaves it alone.
void OfferManager::FixeBuildVersionConflict() {
    if (offerData_.Find(kKeyForOldBooster) == nullptr) return;
    OfferData converted;
    converted.previousShow = offerData_.previousShow;
    for (std::string_view name : kKeptOnConversion) {
        if (const InstanceOfferData* entry = offerData_.Find(name)) converted.GetOrCreate(name) = *entry;
    }
    // Whatever was not copied above is dropped here, including the marker entry; previousShow
    // survives, so the global cooldown carries over.
    offerData_ = std::move(converted);
}

void OfferManager::Initialize() {
    // The start is the moment the load ends, and the first show waits a full global cooldown from
    // here.
    timeStartGame_ = UtcNow();
    config_.InitializeOfferConfiguration(remote_);
    engine::log::Info("The offer scheduler reads " + std::to_string(config_.Database.GetData().size()) +
                      " offers, " + std::to_string(config_.Configuration.GlobalCooldown()) +
                      " s between two of them");
    // Set before the loop: an offer added while another one initializes is not in the copy below,
    // so AddOffer has to see the load as over and initialize it itself.
    loaded_ = true;
    // A copy: an offer may unregister or add others while it prepares.
    const std::vector<engine::Handle<OfferBase>> offers = offerBases_;
    for (const engine::Handle<OfferBase>& handle : offers) {
        // The handle is resolved at its turn, so an offer destroyed earlier in the loop is
        // skipped.
        if (OfferBase* offer = handle.Get()) offer->Initialize();
    }
}

void OfferManager::DataChanged() { OnSaveData.Invoke(*this); }

// --- Registration -----------------------------------------------------------

std::optional<OfferVo> OfferManager::Register(OfferBase& offer, const std::string& name) {
    const engine::Handle<OfferBase> handle = offer.GetHandle<OfferBase>();
    auto it = std::find_if(offers_.begin(), offers_.end(), [&](const auto& entry) { return entry.first == name; });
    if (it != offers_.end()) {
        // A replaced offer keeps its place in the list, and that place decides ties between equal
        // priorities.
        it->second = handle;
    } else {
        offers_.emplace_back(name, handle);
    }
    const OfferVo* vo = config_.Database.GetByName(name);
    // A name without a configured record stays registered but gets no record back, and IsReady
    // refuses it from then on.
    return vo != nullptr ? std::optional<OfferVo>(*vo) : std::nullopt;
}

void OfferManager::Unregister(const std::string& name) {
    std::erase_if(offers_, [&](const auto& entry) { return entry.first == name; });
}

bool OfferManager::IsRegistered(std::string_view name) const { return Find(name) != nullptr; }

// Null means either that the name is unknown or that its offer is gone while the entry remains;
// callers treat both the same.
OfferBase* OfferManager::Find(std::string_view name) const {
    for (const auto& [offerName, handle] : offers_) {
        if (offerName == name) return handle.Get();
    }
    return nullptr;
}

const OfferVo* OfferManager::VoOf(std::string_view name) const { return config_.Database.GetByName(name); }

bool OfferManager::IsOfferStatusEnabled(std::string_view name) const {
    if (offers_.empty() || !IsRegistered(name)) return false;
    const OfferVo* vo = VoOf(name);
    return vo != nullptr && vo->status;
}

// Looks at the configuration and the saved record only, so the offer doesn't have to be
// registered.
bool OfferManager::IsOfferEnabledAndShowed(std::string_view name) const {
    const OfferVo* vo = VoOf(name);
    if (vo == nullptr || !vo->status) return false;
    const InstanceOfferData* entry = offerData_.Find(name);
    return entry != nullptr && entry->showData != 0;
}

// --- Showing on request -----------------------------------------------------

void OfferManager::CallOffer(const std::string& name) {
    OfferBase* offer = Find(name);
    if (offer == nullptr) return;
    offer->Show();
    // Even a forced show restarts the global cooldown, so the scheduler does not add another offer
    // right behind it.
    offerData_.previousShow = UtcNow();
    DataChanged();
}

// Applies the rules of a pass to one name, with three differences: the screen rule, IsAuto and the
// comparison of priorities are not asked.
bool OfferManager::TryShowOffer(const std::string& name) {
    if (!IsOfferStatusEnabled(name)) return false;
    if (surroundings_ != nullptr && surroundings_->SomeTutorialIsLaunched()) return false;
    if (!IsCanShowSomeOffer()) return false;
    OfferBase* offer = Find(name);
    if (offer == nullptr || !IsReady(name) || !offer->IsReady()) return false;
    offer->Show();
    offerData_.previousShow = UtcNow();
    DataChanged();
    return true;
}

// --- The pass -----------------------------------------------------------------

void OfferManager::Update(const engine::FrameTime& time) {
    if (!loaded_) return;
    timer_ += time.deltaTime;
    if (timer_ < kCheckInterval) return;
    // The timer restarts from zero instead of keeping the remainder, so a frame of 3.4 seconds
    // causes one pass and not three.
    timer_ = 0.0;
    RunPass();
}

void OfferManager::RunPass() {
    // Runs before the global rules are tested, so counters are reset even while no offer may be
    // shown.
    UpdateTheOfferSavedData();
    if (!IsCanShowSomeOffer()) return;
    OfferBase* offer = TryGetBestOffer();
    if (offer == nullptr) return;
    offer->Show();
    offerData_.previousShow = UtcNow();
    DataChanged();
}

void OfferManager::UpdateTheOfferSavedData() {
    bool changed = false;
    for (std::size_t i = 0; i < offerData_.offersNames.size(); ++i) {
        const OfferVo* vo = VoOf(offerData_.offersNames[i]);
        InstanceOfferData& entry = offerData_.offersData[i];
        // The test against zero matters for a cap of 0: 0 >= 0 would hold in every pass and ask
        // for a save each second. Resetting the count does not lift a block, since IsReady looks
        // at uncappingTimeMoments and not at the count.
        if (vo != nullptr && entry.showsQuantity >= vo->offer24hCapping && entry.showsQuantity != 0) {
            entry.showsQuantity = 0;
            changed = true;
        }
    }
    if (changed) DataChanged();
}

// Both waits must be strictly longer than the cooldown: with 60 seconds, a show at second 100
// still blocks at second 160. The idle time may equal its limit; a player idle for longer gets no
// offer.
bool OfferManager::IsCanShowSomeOffer() {
    const std::int64_t global = config_.Configuration.GlobalCooldownAsTicks();
    if (Elapsed(timeStartGame_) <= global) return false;
    if (Elapsed(offerData_.previousShow) <= global) return false;
    const float idle = surroundings_ != nullptr ? surroundings_->PlayerInactivityTime() : 0.0f;
    return idle <= config_.Configuration.OffersInactivityInterval();
}

// Without surroundings, Main counts as free of windows, while the screens that need the god book
// count as closed.
bool OfferManager::PassesScreenRule(const OfferVo& vo) const {
    switch (vo.screen) {
        case EScreen::Main: return surroundings_ == nullptr || !surroundings_->IsAnyWindowOpened();
        case EScreen::GodsScreen:
        case EScreen::MapScreen: return surroundings_ != nullptr && surroundings_->IsGodBookOpened();
        case EScreen::None: break;
    }
    engine::log::Error("Screen for the offer \"" + vo.name + "\" is not defined!");
    return false;
}

OfferBase* OfferManager::TryGetBestOffer() {
    if (offers_.empty()) return nullptr;
    if (surroundings_ != nullptr && surroundings_->SomeTutorialIsLaunched()) return nullptr;
    // The pass runs every second: its lists keep their room between passes.
    std::vector<std::size_t>& candidates = passCandidates_;
    candidates.clear();
    // First filter: cooldowns, caps and type intervals. IsReady may create a saved entry for a
    // name but leaves offers_ as it is, so the collected indices stay valid.
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        if (IsReady(offers_[i].first)) candidates.push_back(i);
    }
    if (candidates.empty()) return nullptr;
    std::vector<std::pair<const OfferVo*, OfferBase*>>& remaining = passRemaining_;
    remaining.clear();
    for (const std::size_t i : candidates) {
        const std::string& name = offers_[i].first;
        const OfferVo* vo = VoOf(name);
        OfferBase* offer = Find(name);
        // The offer's own IsReady stands last, so it is asked only when all the other conditions
        // hold.
        if (vo == nullptr || offer == nullptr || !vo->status || !offer->IsAuto() || !PassesScreenRule(*vo) ||
            !offer->IsReady()) {
            continue;
        }
        remaining.emplace_back(vo, offer);
    }
    // The names are written again only when the ready offers changed.
    bool sameNames = isReadyOffers_.size() == remaining.size();
    for (std::size_t i = 0; sameNames && i < remaining.size(); ++i) {
        sameNames = isReadyOffers_[i] == remaining[i].first->name;
    }
    if (!sameNames) {
        isReadyOffers_.clear();
        for (const auto& [vo, offer] : remaining) isReadyOffers_.push_back(vo->name);
    }
    if (remaining.empty()) return nullptr;

    // A lower number wins. A type that is not configured counts as 0 and so goes ahead of types
    // with a positive priority.
    const auto typePriority = [this](EOfferType type) {
        const OfferTypeInfo* info = config_.Configuration.FindType(type);
        return info != nullptr ? info->Priority() : 0;
    };
    // The type is settled before single offers are compared. With type A at 2 and type B at 1, an
    // offer of A with priority 1 loses to offers of B with 5 and 3, and the one with 3 is shown.
    // Between types of equal priority, the type of the earliest candidate stays.
    EOfferType winningType = remaining.front().first->type;
    for (const auto& [vo, offer] : remaining) {
        if (typePriority(vo->type) < typePriority(winningType)) winningType = vo->type;
    }
    const std::pair<const OfferVo*, OfferBase*>* best = nullptr;
    for (const auto& candidate : remaining) {
        if (candidate.first->type != winningType) continue;
        // The strict comparison keeps the earlier registered offer when priorities are equal.
        if (best == nullptr || candidate.first->priority < best->first->priority) best = &candidate;
    }
    return best != nullptr ? best->second : nullptr;
}

// --- Cooldowns ----------------------------------------------------------------

bool OfferManager::IsReady(const std::string& name) {
    const OfferVo* vo = VoOf(name);
    if (!IsRegistered(name) || vo == nullptr) return false;
    InstanceOfferData& entry = offerData_.GetOrCreate(name);
    const std::int64_t now = UtcNow();
    // A cap set before the clock went back lasts no longer than a day from now.
    if (entry.uncappingTimeMoments - now > OfferBase::kOffer24HCappingTime) {
        entry.uncappingTimeMoments = now + OfferBase::kOffer24HCappingTime;
    }
    if (now < entry.uncappingTimeMoments) return false;
    // Only the cooldown of the last recorded event counts. After a skip with a skipCooldown of
    // 300, second 299 is refused and second 300 passes, whatever the show and use moments say. An
    // offer in state None has no cooldown of its own.
    switch (entry.lastOfferState) {
        case EOfferWas::Use:
            if (Elapsed(entry.useData) < vo->useCooldown * kTicksPerSecond) return false;
            break;
        case EOfferWas::Show:
            if (Elapsed(entry.showData) < vo->showCooldown * kTicksPerSecond) return false;
            break;
        case EOfferWas::Skip:
            if (Elapsed(entry.skipData) < static_cast<std::int64_t>(vo->skipCooldown) * kTicksPerSecond) {
                return false;
            }
            break;
        case EOfferWas::None: break;
        default:
            engine::log::Error("Incorrect state for an offer: \"" +
                               std::to_string(static_cast<int>(entry.lastOfferState)) + "\"!");
            break;
    }
    return IsTypeMinIntervalPast(vo->type);
}

// Spaces out offers of one type by the latest show among them. With shows at seconds 100 and 160
// and an interval of 120, second 200 is refused because only 40 seconds have passed since the
// later one; second 280 passes.
bool OfferManager::IsTypeMinIntervalPast(EOfferType type) {
    bool any = false;
    std::int64_t latest = 0;
    for (const auto& [name, handle] : offers_) {
        const OfferVo* vo = VoOf(name);
        // Find is used here so that checking one offer does not create entries for the others of
        // its type.
        InstanceOfferData* entry = offerData_.Find(name);
        if (vo == nullptr || vo->type != type || entry == nullptr) continue;
        Elapsed(entry->showData);
        latest = any ? std::max(latest, entry->showData) : entry->showData;
        any = true;
    }
    if (!any) return true;
    const OfferTypeInfo* info = config_.Configuration.FindType(type);
    // A type that is not configured has no interval, and since Elapsed is never negative the test
    // then passes.
    const std::int64_t interval = info != nullptr ? info->MinInterval() * kTicksPerSecond : 0;
    return Elapsed(latest) >= interval;
}

// --- Console ------------------------------------------------------------------

std::string OfferManager::DescribeSaveData() const { return DescribeOfferData(offerData_); }

// previousShow and timeStartGame_ are left alone, so the global cooldown still holds after a
// reset.
void OfferManager::ResetAllCooldowns() {
    for (const std::string& name : offerData_.offersNames) {
        offerData_.ResetUseCooldown(name);
        offerData_.ResetShowCooldown(name);
        offerData_.ResetQuantityShows(name);
        offerData_.ResetLastOfferState(name);
        offerData_.ResetUncappingTimeMoments(name);
    }
    DataChanged();
}

void OfferManager::OnDestroy() { offers_.clear(); }

}  // namespace game
