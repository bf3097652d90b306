#pragma once

#include "data/tables/enums/EBoosterType.h"
#include "economy/boosters/Booster.h"
#include "economy/boosters/BoosterData.h"
#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterSavedData.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "foundation/ranges/SumFunctions.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace game {

class SaveDataService;

// Holds every booster by id, advances the timed ones every frame, after a
// pause and over the time spent away, refuses a second live booster of a
// single-instance kind, and reports every change with BoostChangedSignal.
// Its file "Booster data" is written when a booster is added (or an add is
// refused), when RemoveBooster finds its id, when the game pauses and
// whenever SaveCountdowns is called (with every main save), so that a
// reload never gives back countdown time already used.
class BoosterService : public engine::Object, public ISavedData<BoosterSavedData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Booster data";
    // The largest strength a booster may have either way, and the longest
    // duration in seconds (ten years): far beyond any booster the game
    // grants, well within what its arithmetic takes.
    static constexpr float kLargestValue = 1.0e6f;
    static constexpr float kLongestSeconds = 10.0f * 366.0f * 24.0f * 3600.0f;

    BoosterService();
    ~BoosterService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus (pause and resume are heard, changes told), the
    // save service that loads the boosters, writes their file and gives the
    // time of the last main save (none: the owner calls Load and no time
    // away is counted), the UTC clock of the countdowns and the random
    // source of fresh ids.
    void Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService, const engine::IClock& clock,
                   engine::IRandom& random);

    // Restores the live boosters of the file; the time away is applied when
    // loading completes.
    void Load() override;

    // The save file's base name, and below it the record written to that file.
    std::string FileName() const override { return SAVE_FILE_NAME; }
    // Every booster's record in dictionary order, removed ones included.
    const BoosterSavedData& GetData() const override;

    // Adds a booster; the id of the added booster, or empty when refused.
    std::string AddBooster(const BoosterInitParams& initParams);
    std::string AddBooster(BoosterData data);
    // Whether the booster would be admitted.
    bool CanAddBooster(const BoosterInitParams& initParams) const;
    bool CanAddBooster(const BoosterData& data) const;
    // Whether the record describes a booster at all: a kind, and a time and
    // a value that are numbers within the limits above (refusals logged).
    static bool IsUsableBooster(const BoosterData& data);
    // Ends the booster with that id; with forceMode it is also forgotten.
    void RemoveBooster(const std::string& id, bool forceMode);

    // True when no live booster of the kind exists.
    bool IsBoosterTypeFree(EBoosterType type) const;
    // True when a booster (live or removed) has the id.
    bool IsBoosterIdExist(const std::string& id) const;
    // True when no booster (live or removed) has the id.
    bool IsBoosterIdFree(const std::string& id) const { return !IsBoosterIdExist(id); }
    // The booster with the id, or null; a removed one only when `removed`.
    const Booster* GetBoosterBy(const std::string& id, bool removed) const;
    // The first booster of the kind, or null; a removed one only when `removed`.
    const Booster* GetBoosterBy(EBoosterType type, bool removed) const;
    // The boosters of the kind in dictionary order; removed ones only when `removed`.
    std::vector<const Booster*> GetBoostersBy(EBoosterType type, bool removed) const;
    // Folds the values of the live boosters of the kind into initValue: the
    // running value becomes summarizer(booster value, running value).
    float SumBoosterValues(EBoosterType type, float initValue, const SumFunctions::Function& summarizer) const;
    // The smallest fill of the live timed boosters of the kind: 1 when there
    // is none, 0 when the service holds no boosters at all.
    float GetBoostersFillAmount(EBoosterType type) const;
    // The number of boosters held, removed ones included.
    std::size_t GetBoostersCount() const { return boosters_.size(); }
    // A new id: 32 hexadecimal digits.
    std::string GetFreeBoosterId();

    // Advances every live booster's countdown by delta seconds.
    void UpdateBoosters(double delta);
    // Writes the file now, with every countdown as it stands.
    void SaveCountdowns();
    // Applies the time spent away since the last main save and tells every
    // listener the state of each booster's kind. Runs when loading completes.
    void OnLoadComplete();
    // True between the game-paused and game-unpaused signals.
    bool IsPaused() const { return paused_; }

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Entry {
        std::shared_ptr<Booster> booster;
        engine::Connection removed;
    };

    Booster& Insert(BoosterData data);
    Entry* Find(const std::string& id);
    const Entry* Find(const std::string& id) const;
    std::vector<std::shared_ptr<Booster>> Snapshot() const;
    void FireChanged(const Booster& booster, bool isBoosted);
    void OnPaused();
    void OnUnpaused(double pauseSeconds);

    engine::SignalBus* bus_ = nullptr;
    SaveDataService* saveDataService_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    std::vector<Entry> boosters_;
    // The boosters a frame's step runs, kept from frame to frame; in use
    // while the step runs.
    std::vector<std::shared_ptr<Booster>> stepping_;
    bool inStep_ = false;
    bool paused_ = false;
    mutable BoosterSavedData saved_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
