#pragma once

#include "data/tables/enums/EGameEventSignalType.h"
#include "engine/bignum/LargeNumber.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class BaseGameEvent;

// A daily-task slot is a game event named "dailyTask{god id}{slot}": a task
// (a countdown or a signal counter, kept when finished) or a wait (a
// countdown removed when it ends). Its metadata says which; these are the
// keys and their readers.
namespace daily_task_slot {

inline constexpr const char* kTaskVoId = "taskVoId";
inline constexpr const char* kCharacterId = "taskCharacterId";
inline constexpr const char* kIndex = "taskIndex";
inline constexpr const char* kGoldReward = "taskGoldReward";
inline constexpr const char* kCrystalReward = "taskCrystalReward";
inline constexpr const char* kSignalType = "taskSignalType";
inline constexpr const char* kUnitLevel = "taskUnitLevel";
inline constexpr const char* kIsDelay = "isDelay";

// "dailyTask" + god id + slot index in decimal, with no separator.
std::string GameEventId(std::string_view godId, int slot);

// Whether the event is a wait ("isDelay" true); false for none.
bool IsDelay(const BaseGameEvent* event);
// The god and slot the event belongs to; none when either is missing or
// the slot does not read as a number.
struct Owner {
    std::string godId;
    int slot = 0;
};
std::optional<Owner> OwnerOf(const BaseGameEvent& event);
// The task's row id, 0 when missing.
int TaskVoId(const BaseGameEvent* event);
int UnitLevel(const BaseGameEvent* event);
int CrystalReward(const BaseGameEvent* event);
// The gold written by GoldText; 0 when missing or unreadable.
engine::LargeNumber GoldReward(const BaseGameEvent* event);
// None when missing or not a member.
EGameEventSignalType SignalType(const BaseGameEvent* event);

// A locale-free text of the gold that reads back exactly: the coefficient
// in its shortest round-trip form, a slash, the magnitude ("1.25/3").
std::string GoldText(const engine::LargeNumber& gold);
std::optional<engine::LargeNumber> ReadGoldText(std::string_view text);

}  // namespace daily_task_slot
}  // namespace game
