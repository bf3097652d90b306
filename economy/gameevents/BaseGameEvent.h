#pragma once

#include "data/tables/enums/EGameEventType.h"
#include "economy/gameevents/GameEventData.h"
#include "economy/gameevents/GameEventInitParams.h"
#include "engine/log/Log.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "engine/text/NumberParse.h"
#include "foundation/collections/EnumUtils.h"
#include "foundation/ranges/ParseUtil.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

// One saved unit of progress that other features create and poll by id:
// a countdown, a count of game signals, or a counter its owner moves. Each
// carries free text metadata.
class BaseGameEvent {
public:
    BaseGameEvent() = default;
    virtual ~BaseGameEvent() = default;
    BaseGameEvent(const BaseGameEvent&) = delete;
    BaseGameEvent& operator=(const BaseGameEvent&) = delete;

    // Takes the record and the bus, reads the metadata, and starts the event.
    void Init(GameEventInitParams params);

    // The key in the game event service.
    const std::string& Id() const { return data_.id; }
    // The progress.
    std::int32_t Value() const { return data_.value; }
    // The goal; seconds for a countdown.
    std::int32_t TargetValue() const { return data_.targetValue; }
    // Whether the service removes the event when it finishes.
    bool IsAutoRemove() const { return data_.isAutoRemove; }
    // Whether the event was removed (it is dropped at the next update).
    bool IsRemoved() const { return data_.isRemoved; }
    // The event's class.
    EGameEventType EventType() const { return data_.type; }
    // The record as it stands now.
    const GameEventData& GetData() const { return data_; }
    // The progress has reached the goal.
    bool IsFinished() const { return data_.value == data_.targetValue; }
    // What is left to the goal.
    std::int32_t InvertedValue() const { return data_.targetValue - data_.value; }

    // The metadata text of the id into `text`; false when there is none.
    bool TryGetMetaData(const std::string& id, std::string& text) const;
    // Whether the metadata holds the id.
    bool IsMetaDataExist(const std::string& id) const;
    // The metadata text of the id; an id that is not present logs an error
    // and gives an empty text.
    std::string GetMetaData(const std::string& id) const;
    // The metadata of the id read as T (an enumeration by member name, a
    // bool, a number, or text); T's default when the id is not present or
    // its text does not read as a T.
    template <class T>
    T GetMetaData(const std::string& id) const;
    // Adds or replaces a metadata text.
    void SetMetaData(const std::string& id, std::string text);
    // Removes a metadata text when present.
    void RemoveMetaData(const std::string& id);

    // How far the progress has come: value / target, 0 for a target of 0.
    virtual float GetFillAmount() const;
    // Sets the progress to the goal and announces the end.
    virtual void Finish();
    // Marks the event removed and drops every listener.
    virtual void Remove();
    // Sets the progress, announcing nothing.
    virtual void Reset(std::int32_t startValue);

    // The record must be written.
    engine::Event<BaseGameEvent&> DataChanged;
    // The progress moved.
    engine::Event<BaseGameEvent&, int> Updated;
    // The event reached its end.
    engine::Event<BaseGameEvent&, int> Finished;

protected:
    // The class's own start, run at the end of Init.
    virtual void InitEvent() = 0;

    void RaiseDataChanged() { DataChanged.Invoke(*this); }
    // Raise Updated and Finished. A removal by one of their listeners lets
    // the rest of that raise still reach every listener it began with.
    void RaiseUpdated(int value);
    void RaiseFinished(int value);
    void StoreMetaList();

    GameEventData data_;
    engine::SignalBus* signalBus_ = nullptr;
    IGameEventSignals* gameSignals_ = nullptr;
    std::vector<std::pair<std::string, std::string>> meta_;

private:
    void ForgetProgressListeners();

    int raising_ = 0;
    bool forgetAfterRaise_ = false;
};

template <class T>
T BaseGameEvent::GetMetaData(const std::string& id) const {
    std::string text;
    if (!TryGetMetaData(id, text) || text.empty()) return T{};
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (detail::EqualsIgnoringCase(detail::TrimBlanks(text), "true")) return true;
        if (detail::EqualsIgnoringCase(detail::TrimBlanks(text), "false")) return false;
    } else if constexpr (DeclaredEnum<T>) {
        T value{};
        if (EnumUtils<T>::TryParseEnum(detail::TrimBlanks(text), value)) return value;
    } else if constexpr (std::is_integral_v<T>) {
        const auto style = engine::text::NumberStyles::Integer;
        std::optional<std::int64_t> number = engine::text::ParseInt64(text, ParseUtil::CurrentCulture(), style);
        if (!number) number = engine::text::ParseInt64(text, engine::text::Culture::Invariant(), style);
        if (number && *number >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
            *number <= static_cast<std::int64_t>(std::numeric_limits<T>::max())) {
            return static_cast<T>(*number);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (const std::optional<double> number = ParseUtil::TryParse(text)) return static_cast<T>(*number);
    } else {
        static_assert(std::is_same_v<T, std::string>, "metadata reads as text, bool, a number or an enumeration");
    }
    engine::log::Warning("The metadata \"" + id + "\" of the game event \"" + data_.id + "\" does not read: \"" +
                         text + "\"");
    return T{};
}

}  // namespace game
