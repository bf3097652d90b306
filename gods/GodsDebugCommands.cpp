#include "gods/GodsDebugCommands.h"

#include "engine/log/Log.h"
#include "engine/text/NumberParse.h"
#include "foundation/collections/EnumUtils.h"
#include "gods/MetaGameService.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using Parameters = std::vector<std::string>;

// Whether the command got its count of parameters; warned when not.
bool HasCount(const std::string& name, const Parameters& parameters, std::size_t count) {
    if (parameters.size() == count) return true;
    engine::log::Warning("The command \"" + name + "\" takes " + std::to_string(count) + " parameters, not " +
                         std::to_string(parameters.size()));
    return false;
}

// The parameters read as integers; none (warned) when one does not read or the count is wrong.
std::optional<std::vector<int>> ReadInts(const std::string& name, const Parameters& parameters, std::size_t count) {
    if (!HasCount(name, parameters, count)) return std::nullopt;
    std::vector<int> values;
    for (const std::string& text : parameters) {
        const std::optional<std::int32_t> value =
            engine::text::ParseInt32(text, engine::text::Culture::Invariant(), engine::text::NumberStyles::Integer);
        if (!value) {
            engine::log::Warning("The command \"" + name + "\" cannot read its parameter \"" + text + "\"");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// The god's index in the list for a number counted from 1 (0 and below
// name the first god); none, with the warning, for a number past the list.
std::optional<int> GodIndex(const MetaGameService& gods, int number) {
    const int index = std::max(0, number - 1);
    if (index >= gods.CharacterCount()) {
        engine::log::Warning("Character not found");
        return std::nullopt;
    }
    return index;
}

// Registers a command that runs on the god service while there are gods; warned about otherwise.
void AddForGods(IDebugCommandRegistry& registry, const std::function<MetaGameService*()>& find, const std::string& name,
                const std::string& help, std::function<void(MetaGameService&, const Parameters&)> run) {
    registry.Add(name, help, [find, name, run](const Parameters& parameters) {
        MetaGameService* gods = find ? find() : nullptr;
        if (gods == nullptr || gods->CharacterCount() == 0) {
            engine::log::Warning("There are no gods for \"" + name + "\"");
            return;
        }
        run(*gods, parameters);
    });
}

// Registers a command of `count` integer parameters.
void Add(IDebugCommandRegistry& registry, const std::function<MetaGameService*()>& find, const std::string& name, const std::string& help,
         std::size_t count, std::function<void(MetaGameService&, const std::vector<int>&)> run) {
    AddForGods(registry, find, name, help, [name, count, run](MetaGameService& gods, const Parameters& parameters) {
        if (const std::optional<std::vector<int>> values = ReadInts(name, parameters, count)) run(gods, *values);
    });
}

// Raises one skill of god number x (from 1) by a level, paid with that god's
// skill points as the skills list pays it; the god becomes current.
void UpgradeSkill(MetaGameService& gods, int number, const std::string& typeName) {
    EMetaSkillType type = EMetaSkillType::None;
    if (!EnumUtils<EMetaSkillType>::TryParseEnum(typeName, type) || type == EMetaSkillType::None) {
        engine::log::Warning("The command \"character.upgradeSkill\" knows no skill \"" + typeName + "\"");
        return;
    }
    const std::optional<int> found = GodIndex(gods, number);
    if (!found) return;
    const int index = *found;
    if (index != gods.CurrentIndex()) gods.SetCurrentCharacter(index);
    std::string id;
    gods.TryGetCharacterIdByIndex(index, id);
    const std::optional<SkillViewData> view = gods.GetSkillViewData(type, id);
    if (!view) {
        engine::log::Warning("The god " + id + " has no skill " + typeName);
        return;
    }
    if (view->IsLocked) {
        engine::log::Warning("The skill " + typeName + " of the god " + id + " is locked");
        return;
    }
    if (!gods.TryUpgradeSkill(type, view->UpgradeCost)) {
        engine::log::Warning("The skill " + typeName + " of the god " + id + " was not raised");
        return;
    }
    engine::log::Info("The skill " + typeName + " of the god " + id + " is at level " +
                      std::to_string(gods.GetCharacterSkillLevel(id, type, false)));
}

}  // namespace

void RegisterGodsDebugCommands(IDebugCommandRegistry& registry, std::function<MetaGameService*()> gods) {
    Add(registry, gods, "character.open", "Open character with index X", 1,
        [](MetaGameService& g, const std::vector<int>& v) {
            if (const std::optional<int> index = GodIndex(g, v[0])) g.OpenCharacter(*index);
        });
    Add(registry, gods, "character.reset", "Reset skills for character with index X", 1,
        [](MetaGameService& g, const std::vector<int>& v) {
            std::string id;
            const std::optional<int> index = GodIndex(g, v[0]);
            if (index && g.TryGetCharacterIdByIndex(*index, id)) g.ResetSkillPointQuantity(id);
        });
    Add(registry, gods, "character.setLevel", "Set level Y for character with index X", 2,
        [](MetaGameService& g, const std::vector<int>& v) {
            if (const std::optional<int> index = GodIndex(g, v[0])) g.SetLevelForCharacter(*index, v[1]);
        });
    Add(registry, gods, "character.setSkillPoints", "Set skill points Y for character with index X", 2,
        [](MetaGameService& g, const std::vector<int>& v) {
            if (const std::optional<int> index = GodIndex(g, v[0])) g.SetSkillPointForCharacter(*index, v[1]);
        });
    AddForGods(registry, gods, "character.upgradeSkill", "Upgrade skill Y of character with index X for its skill points",
               [](MetaGameService& g, const Parameters& parameters) {
                   const std::string name = "character.upgradeSkill";
                   if (!HasCount(name, parameters, 2)) return;
                   if (const std::optional<std::vector<int>> values = ReadInts(name, {parameters[0]}, 1)) {
                       UpgradeSkill(g, values->front(), parameters[1]);
                   }
               });
}

void OpenAllGods(MetaGameService& gods) {
    const int top = gods.MaxCharacterLevel();
    for (int index = 0; index < gods.CharacterCount(); ++index) {
        gods.OpenCharacter(index);
        // Raising the level grants a point per level gained once; the points
        // are not set beforehand as well, which would pay them twice.
        gods.SetLevelForCharacter(index, top);
    }
}

}  // namespace game
