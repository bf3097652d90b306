#pragma once

#include "loot/ELootType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class IRandom;
}

namespace game {

class LootList;
struct LootItem;

// Draws loot at random: each kind of loot has its pool, the entries of the
// chance table whose ids are catalogue items of that kind, and a draw picks
// one entry of the pool by weight.
class LootGenerator {
public:
    using Chance = std::pair<std::string, std::uint32_t>;

    // The catalogue and the random source must outlive the generator.
    LootGenerator(const LootList& lootList, engine::IRandom& random, std::vector<Chance> chances);

    // The chance table, in its order.
    const std::vector<Chance>& ChancesDictionary() const { return chances_; }
    // The pool of a kind: the chance-table entries of its catalogue items,
    // in chance-table order.
    std::vector<Chance> ChancesForRandomSelection(ELootType type) const;
    // One weighted draw of a kind. None, with a logged error, when the
    // catalogue holds no item of the kind or its pool can draw nothing.
    std::optional<std::string> GenerateRandomLootId(ELootType type) const;
    // quantity independent draws, in draw order (repeats allowed).
    std::vector<const LootItem*> GenerateRandomLoot(ELootType type, std::uint32_t quantity) const;

private:
    const LootList* list_;
    engine::IRandom* random_;
    std::vector<Chance> chances_;
};

}  // namespace game
