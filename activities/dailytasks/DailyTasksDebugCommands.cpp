/*
 * Adds the console commands that drive the daily tasks service by hand. The registry keeps the
 * handlers, and each one looks the service up again when it runs, through the finder captured at
 * registration. A slot command turns its parameters into a slot event id and passes that to one
 * service method, which decides for itself whether the slot can be acted on. The reset commands
 * act on all gods, while the list command only reads.
 */
#include "activities/dailytasks/DailyTasksDebugCommands.h"

#include "activities/dailytasks/DailyTaskSlot.h"
#include "activities/dailytasks/DailyTasksService.h"
#include "engine/log/Log.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace game {

namespace {

using Parameters = std::vector<std::string>;
using Find = std::function<DailyTasksService*()>;

// Gives null, after a warning that names the command, both for an empty finder and for one that
// finds nothing, so a caller just returns.
DailyTasksService* Service(const Find& find, const std::string& command) {
    DailyTasksService* service = find ? find() : nullptr;
    if (service == nullptr) engine::log::Warning("There are no daily tasks for \"" + command + "\"");
    return service;
}

// The god of the parameter, or the one on the altar.
std::string GodOf(const DailyTasksService& service, const Parameters& p, std::size_t at) {
    // The index counts from 0: in "2 GOD" the god stands at 1, while the list command has it at 0.
    // Without a world the god is an empty string.
    if (p.size() > at) return p[at];
    return service.World() != nullptr ? service.World()->CurrentGodId() : std::string();
}

// "SLOT [GOD]": the slot's event id, or none (warned about).
std::optional<std::string> SlotEvent(const DailyTasksService& service, const std::string& command,
                                     const Parameters& p) {
    // Starts negative so that text without a number fails the range test: an empty parameter or
    // one too large for an int leaves -1 here. The whole text must be consumed, so "2x" is
    // refused.
    int slot = -1;
    if (p.empty() || p.size() > 2 ||
        std::from_chars(p[0].data(), p[0].data() + p[0].size(), slot).ptr != p[0].data() + p[0].size() || slot < 0) {
        engine::log::Warning("The command \"" + command + "\" takes a slot number and maybe a god id");
        return std::nullopt;
    }
    // The slot has no upper check here: an id with no live event is refused by the service
    // methods.
    return DailyTasksService::GetGameEventId(GodOf(service, p, 1), slot);
}

void AddSlotCommand(IDebugCommandRegistry& registry, const std::string& name, const std::string& help,
                    const Find& find, bool (DailyTasksService::*action)(const std::string&)) {
    // The handler outlives this call, so the finder, the name and the method pointer are captured
    // by value.
    registry.Add(name, help, [find, name, action](const Parameters& p) {
        DailyTasksService* service = Service(find, name);
        if (service == nullptr) return;
        if (const std::optional<std::string> id = SlotEvent(*service, name, p)) (service->*action)(*id);
    });
}

std::string Describe(const DailyTasksService& service, const std::string& id) {
    const auto event = service.Event(id);
    if (!event) return id + " empty";
    // For a wait the inverted value is the seconds left.
    if (daily_task_slot::IsDelay(event.get())) return id + " wait " + std::to_string(event->InvertedValue()) + " s";
    std::string text = id + " task " + std::to_string(daily_task_slot::TaskVoId(event.get())) + " " +
                       std::to_string(event->Value()) + "/" + std::to_string(event->TargetValue());
    if (event->IsFinished()) text += " finished";
    return text;
}

}  // namespace

void RegisterDailyTasksDebugCommands(IDebugCommandRegistry& registry, std::function<DailyTasksService*()> service) {
    registry.Add("dailyTasks.reset.day", "Reset daily day tasks data", [service](const Parameters&) {
        if (DailyTasksService* s = Service(service, "dailyTasks.reset.day")) s->ResetDayTasksData();
    });
    registry.Add("dailyTasks.reset.delay", "Reset delay tasks", [service](const Parameters&) {
        if (DailyTasksService* s = Service(service, "dailyTasks.reset.delay")) s->ResetDelayTasks();
    });
    AddSlotCommand(registry, "dailyTasks.collect", "collect the reward of a finished daily task: slot [god]", service,
                   &DailyTasksService::CollectReward);
    AddSlotCommand(registry, "dailyTasks.skip", "skip a running daily task: slot [god]", service,
                   &DailyTasksService::SkipTask);
    AddSlotCommand(registry, "dailyTasks.skipWait", "end a daily task's wait as its ad does: slot [god]", service,
                   &DailyTasksService::SkipDelay);
    registry.Add("dailyTasks.list", "log the daily task slots of a god: [god]", [service](const Parameters& p) {
        DailyTasksService* s = Service(service, "dailyTasks.list");
        if (s == nullptr) return;
        const std::string god = GodOf(*s, p, 0);
        const CharacterDailyTasksData* record = s->Record(god);
        if (record == nullptr) {
            engine::log::Info("The god \"" + god + "\" has no daily tasks yet");
            return;
        }
        std::string text = "Daily tasks of \"" + god + "\": " + std::to_string(record->tasksCompletedPerDay) +
                           " collected today";
        // Walks the slot numbers instead of the live events, so that a slot without an event is
        // still listed, as empty.
        for (int slot = 0; slot < record->tasksCount; ++slot) {
            text += "; " + Describe(*s, DailyTasksService::GetGameEventId(god, slot));
        }
        engine::log::Info(text);
    });
}

}  // namespace game
