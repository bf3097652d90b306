#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "monetization/offers/OfferBase.h"
#include "monetization/offers/OfferConfiguration.h"
#include "monetization/offers/OfferData.h"
#include "monetization/offers/OfferSurroundings.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class IClock;
}

namespace game {

class IRemoteValues;
class ITutorialHooks;
class MoveManager;
class SaveDataService;
class WindowManager;

// Decides when an offer pops up. Offers register by name at load; once a
// second the scheduler resets spent daily caps and, when the global interval
// has passed since the start and since its last show, the player is active
// and no tutorial runs, shows the best ready offer: the lowest type priority
// first, then the lowest offer priority, then the earliest registered.
// Its bookkeeping is saved in "Offer data".
//
// Moments stored later than now (a clock set back) count as now, so no
// offer stays blocked for the time the clock moved.
class OfferManager final : public engine::Object, public ISavedData<OfferData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Offer data";
    static constexpr const char* kKeyForOldBooster = "BoosterOffer";
    static constexpr double kCheckInterval = 1.0;

    OfferManager();
    ~OfferManager() override;

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the UTC clock and, when bound, the game around it, the save
    // service it loads with and the remote values the configuration is read from.
    void Construct(const engine::IClock& clock, MoveManager* moveManager, WindowManager* windowManager,
                   ITutorialHooks* tutorialLaunchService, SaveDataService* saveDataService,
                   const IRemoteValues* remoteValues);
    // The same with the game around it given directly (tests).
    void Bind(const engine::IClock& clock, std::shared_ptr<IOfferSurroundings> surroundings,
              const IRemoteValues* remoteValues);

    // Adds an offer to register at load (at once when the load is over).
    void AddOffer(OfferBase& offer);

    // Reads "Offer data", reads the configuration and registers the offers.
    void Load() override;
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const OfferData& GetData() const override { return offerData_; }
    OfferData& GetData() { return offerData_; }
    const OfferConfiguration& Config() const { return config_; }
    OfferConfiguration& Config() { return config_; }

    // Stores the offer under the name (replacing one of that name) and answers
    // the name's configured record.
    std::optional<OfferVo> Register(OfferBase& offer, const std::string& name);
    void Unregister(const std::string& name);
    // Shows the registered offer at once, with no condition.
    void CallOffer(const std::string& name);
    // Shows the offer when its status, the tutorials, the global rules and its
    // cooldowns allow and it is ready.
    bool TryShowOffer(const std::string& name);
    // The offer's cooldowns, its cap and its type's interval have passed.
    bool IsReady(const std::string& name);
    bool IsOfferStatusEnabled(std::string_view name) const;
    // The configured status of the name is on and its saved entry records a
    // show (a non-zero showData): what the interstitial conditions ask of
    // "MaxGodsIAP" and "MaxGodsCrystal".
    bool IsOfferEnabledAndShowed(std::string_view name) const;
    bool IsRegistered(std::string_view name) const;
    const std::vector<std::string>& IsReadyOffers() const { return isReadyOffers_; }

    // One scheduling pass.
    void RunPass();
    // Asks for "Offer data" to be written.
    void DataChanged();
    std::int64_t UtcNow() const;
    // The ticks since the moment; a moment later than now is set to now.
    std::int64_t Elapsed(std::int64_t& moment) const;

    // The text "offer.saveData" logs.
    std::string DescribeSaveData() const;
    // Clears every saved entry's cooldowns, show count, last state and cap.
    void ResetAllCooldowns();

protected:
    void Update(const engine::FrameTime& time) override;
    void OnDestroy() override;

private:
    void FixeBuildVersionConflict();
    // Moments saved later than now become now; a cap ends a day from now at the latest.
    void ClampMomentsToNow();
    void Initialize();
    void UpdateTheOfferSavedData();
    bool IsCanShowSomeOffer();
    OfferBase* TryGetBestOffer();
    bool PassesScreenRule(const OfferVo& vo) const;
    bool IsTypeMinIntervalPast(EOfferType type);
    OfferBase* Find(std::string_view name) const;
    const OfferVo* VoOf(std::string_view name) const;

    const engine::IClock* clock_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    std::shared_ptr<IOfferSurroundings> surroundings_;
    std::vector<engine::Handle<OfferBase>> offerBases_;
    std::vector<std::pair<std::string, engine::Handle<OfferBase>>> offers_;
    std::vector<std::string> isReadyOffers_;
    // The scratch lists of a scheduling pass.
    std::vector<std::size_t> passCandidates_;
    std::vector<std::pair<const OfferVo*, OfferBase*>> passRemaining_;
    OfferConfiguration config_;
    OfferData offerData_;
    double timer_ = 0.0;
    std::int64_t timeStartGame_ = 0;
    bool loaded_ = false;
};

}  // namespace game
