#pragma once

#include "economy/gameevents/BaseGameEvent.h"
#include "economy/gameevents/GameEventData.h"
#include "economy/gameevents/GameEventInitParams.h"
#include "economy/gameevents/GameEventSavedData.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/signal/Connection.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class SaveDataService;
class IGameEventSignals;

// Keeps the named game events in one list: countdowns of whole seconds,
// signal counters and plain counters, each with text metadata. It advances
// the countdowns every frame, after a pause and by the time spent away at
// load, removes events that finish when they ask for it, and drops removed
// events at the next update. Its file "Game event saved data" is written
// when an event is added, when an event's record must be written (finish,
// removal, metadata, a countdown restart), after loading, and, when some
// event moved since the file was last written, when the game pauses and
// whenever SaveCountdowns is called (with every main save). A frame walks
// only the countdowns (and, once after a removal, the whole list), and a
// look-up by id goes through an index, so its cost does not grow with the
// events kept.
class GameEventService : public engine::Object, public ISavedData<gameevent::SavedData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Game event saved data";

    GameEventService();
    ~GameEventService() override;

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the signal bus (signal counters count on it; pause and resume
    // are heard), the save service that loads the events, writes their file
    // and gives the time of the last main save (none: the owner calls Load
    // and no time away is counted), the UTC clock of the countdowns and the
    // random source of fresh ids.
    void Construct(engine::SignalBus& signalBus, SaveDataService* saveDataService, const engine::IClock& clock,
                   engine::IRandom& random);
    // Takes the facts signal counters count (the container's binding, when
    // injected); events made before have none and count nothing.
    void UseGameSignals(IGameEventSignals* gameSignals) { gameSignals_ = gameSignals; }

    // Rebuilds the saved events and catches their countdowns up.
    void Load() override;

    // The save file's base name, and below it the record written to that file.
    std::string FileName() const override { return SAVE_FILE_NAME; }
    // Every event's record in list order, removed ones not yet dropped included.
    const gameevent::SavedData& GetData() const override;

    // Creates a countdown of `time` whole seconds; answers its id.
    std::string CreateGameEvent(std::int32_t time, bool isAutoRemove, const std::string& id = {});
    // Creates a counter with that target; answers its id.
    std::string CreateCounterGameEvent(std::int32_t target, bool isAutoRemove, const std::string& id = {});
    // Creates a signal counter over the caller's record (its target and
    // auto-removal set there) with the given selector; answers its id.
    std::string CreateGameEvent(const SignalGameEventData& signalData, GameEventData data,
                                const std::string& id = {});
    // Removes the live event with that id, if any.
    void RemoveGameEvent(const std::string& id);
    // The first live event with that id.
    bool TryGetGameEvent(const std::string& id, std::shared_ptr<BaseGameEvent>& gameEvent) const;
    std::shared_ptr<BaseGameEvent> GetGameEvent(const std::string& id) const;
    // The first live event with that id when it is of class T, else null.
    template <class T>
    std::shared_ptr<T> GetGameEventAs(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetGameEvent(id));
    }
    // True when no live event has the id.
    bool IsGameEventIdFree(const std::string& id) const;
    // A new id: 32 hexadecimal digits.
    std::string FreeGameEventId();
    // The number of events in the list, removed ones not yet dropped included.
    std::size_t Count() const { return events_.size(); }

    // Advances every live countdown by delta seconds, finishes the events
    // marked removed and drops them.
    void UpdateTimers(double delta);
    // Asks for the file to be written.
    void DataChanged();
    // Writes the file now, with every countdown as it stands.
    void SaveCountdowns();

protected:
    void Update(const engine::FrameTime& time) override;

private:
    struct Entry {
        std::shared_ptr<BaseGameEvent> event;
        engine::Connection finished;
        engine::Connection dataChanged;
        engine::Connection updated;
    };

    std::shared_ptr<BaseGameEvent> MakeEvent(EGameEventType type) const;
    std::string Add(std::shared_ptr<BaseGameEvent> event, GameEventData data, const std::string& id);
    void Adopt(std::shared_ptr<BaseGameEvent> event, GameEventData data);
    std::vector<std::shared_ptr<BaseGameEvent>> Snapshot() const;

    engine::SignalBus* bus_ = nullptr;
    IGameEventSignals* gameSignals_ = nullptr;
    SaveDataService* saveDataService_ = nullptr;
    const engine::IClock* clock_ = nullptr;
    engine::IRandom* random_ = nullptr;
    std::vector<Entry> events_;
    // The events of each id, in list order, so that a look-up by id does not
    // walk the whole list (ids are unique among live events, but a file may
    // hold a removed event beside a live one of the same id).
    std::unordered_map<std::string, std::vector<std::shared_ptr<BaseGameEvent>>> byId_;
    // The countdowns among the events, in list order.
    std::vector<std::shared_ptr<BaseGameEvent>> timers_;
    // Events were removed since the last update dropped the removed ones.
    bool removals_ = false;
    // Some event moved since its record was last taken for the file.
    mutable bool moved_ = true;
    // The events one timer update walks, kept between frames (see UpdateTimers).
    std::vector<std::shared_ptr<BaseGameEvent>> updated_;
    bool updating_ = false;
    // While loading, events that change (finish, end) do not each write the
    // file: the load writes it once at its end.
    bool loading_ = false;
    mutable gameevent::SavedData saved_;
    engine::ConnectionGroup connections_;
};

}  // namespace game
