#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "monetization/boosteroffers/BoosterOffer.h"
#include "monetization/boosteroffers/BoosterOfferData.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class IClock;
class IRandom;
class SignalBus;
}

namespace game {

class BoostChangedSignal;
class BoosterOffersDatabase;
class BoosterService;
class IBoosterOfferInstance;
class IRemoteValues;
class SaveDataService;
struct BoosterOfferVo;
struct MergeSettings;

// The booster offers: each proposes one timed booster of the booster offers
// table for a while; accepted (for an ad or crystals, in the accept popup)
// it adds the booster and stays until the booster ends, so that the queue on
// the main screen shows the booster's time. Owns "Booster offer saved data".
//
// An offer is accepted only when its booster can be added: AcceptOffer
// answers whether it was, and the popup asks CanAcceptOffer before it takes
// any payment. A waiting offer does not outlive a restart; an accepted one
// whose booster still runs is restored.
class BoosterOfferService final : public engine::Object,
                                  public ISavedData<BoosterOfferSavedData>,
                                  public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Booster offer saved data";

    BoosterOfferService();
    ~BoosterOfferService() override;

    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus, the booster service, the booster offers table, the
    // clock and the random source, and optionally the merge settings (the
    // times to spawn and to accept), the remote values and the save service.
    void Construct(engine::SignalBus& signalBus, BoosterService& boosterService,
                   const BoosterOffersDatabase& boosterOffersDatabase, const engine::IClock& clock,
                   engine::IRandom& random, const MergeSettings* mergeSettings, const IRemoteValues* remoteValues,
                   SaveDataService* saveDataService);

    std::string FileName() const override { return SAVE_FILE_NAME; }
    // Every record held, removed ones not yet dropped included.
    const BoosterOfferSavedData& GetData() const override;
    // Restores the accepted offers whose booster still runs.
    void Load() override;
    // Applies the time away and lets offers be created (at load completion).
    void OnLoadComplete();

    // True once loading completed: offers may be created.
    bool CanSpawnOffers() const { return canSpawn_; }
    // An offer for the first row of the kind; its id, or none.
    std::optional<std::string> CreateOffer(EBoosterType type);
    // An offer for a random available row; its id, or none.
    std::optional<std::string> CreateRandomOffer();
    // The live offer with the id, or null.
    BoosterOffer* TryGetOfferById(const std::string& id) const;
    // The table row of an offer, or null.
    const BoosterOfferVo* RowOf(const BoosterOffer& offer) const;
    // Whether a booster of the kind may be offered now.
    bool IsBoosterTypeAvailable(EBoosterType type) const;
    // Whether the offer waits and its booster would be added now.
    bool CanAcceptOffer(const std::string& offerId) const;
    // Accepts a waiting offer: adds its booster and records it. False (the
    // offer is then removed) when the booster is refused or the offer is gone.
    bool AcceptOffer(const std::string& offerId);
    // Removes a waiting offer the player declined.
    void DeclineOffer(const std::string& offerId);
    // Stops or restarts the countdowns (while the accept popup is open).
    void SetTimersStopped(bool stopped) { isTimersStopped_ = stopped; }
    bool TimersStopped() const { return isTimersStopped_; }
    // Runs every countdown by seconds, then drops the removed offers.
    void UpdateTimers(double seconds);

    // The scheduler offers that propose a booster of a kind, found by it.
    void RegisterBoosterOfferInstance(IBoosterOfferInstance& instance);
    void UnregisterBoosterOfferInstance(IBoosterOfferInstance& instance);
    IBoosterOfferInstance* GetBoosterOfferInstance(EBoosterType type) const;

    // The offers not removed, earliest start first, whenever they change.
    engine::Event<const std::vector<BoosterOfferData>&> QueueChanged;
    std::vector<BoosterOfferData> QueueRecords() const;

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Entry {
        std::unique_ptr<BoosterOffer> offer;
        engine::Connection removed;
    };

    std::optional<std::string> AddOffer(const BoosterOfferVo& row);
    bool CanAddOffer(const BoosterOfferVo& row) const;
    void Insert(BoosterOfferData data);
    void OnOfferRemoved(BoosterOffer& offer);
    void OnBoostChanged(const BoostChangedSignal& signal);
    void InitOfferQueue();
    void Save() { OnSaveData.Invoke(*this); }
    float OfferAcceptSeconds() const;

    engine::SignalBus* signalBus_ = nullptr;
    BoosterService* boosterService_ = nullptr;
    const BoosterOffersDatabase* boosterOffersDatabase_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    const MergeSettings* mergeSettings_ = nullptr;
    const IRemoteValues* remote_ = nullptr;
    SaveDataService* saveDataService_ = nullptr;
    std::vector<Entry> boosterOffers_;
    std::vector<IBoosterOfferInstance*> instances_;
    bool canSpawn_ = false;
    bool isTimersStopped_ = false;
    mutable BoosterOfferSavedData saved_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
