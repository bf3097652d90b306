/*
 * Feeds arbitrary JSON to the record readers and checks that what the game writes is stable. The
 * entry point parses the input once and hands the resulting document either to MainSave or to
 * RoundTrip for a single record type. MainSave checks the whole main file first and then passes
 * its sections on to RoundTrip. Nothing is shared between runs; a mismatch is reported through
 * Broken.
 */
#include "economy/boosters/BoosterSavedData.h"
#include "economy/energy/EnergySaveData.h"
#include "economy/gameevents/GameEventSavedData.h"
#include "economy/level/PlayerProgressData.h"
#include "economy/skulls/SkullsData.h"
#include "economy/wallet/WalletData.h"
#include "engine/json/Text.h"
#include "engine/json/Values.h"
#include "field/progress/ProgressManager.h"
#include "field/world/RootData.h"
#include "gods/GridCellsData.h"
#include "gods/MetaGameData.h"
#include "gods/altar/RitualAltarData.h"
#include "loot/LootSaveData.h"
#include "loot/artifacts/TableUpgradeServiceData.h"
#include "loot/spirits/EvilSpiritData.h"
#include "fuzz/FuzzSupport.h"
#include "shell/save/SaveData.h"
#include "shell/save/SaveFiles.h"
#include "shell/settings/SettingsData.h"

// The save loader's parse and the records' readers and writers: the first
// byte picks the record, the rest is the file. Whatever is read, the game's
// own text of it reads back to the same text (write, read, write).
namespace {

using engine::json::Json;
using game::fuzz::Broken;

// The reference text is the game's own first output, not the input, so anything the reader ignores
// or fills in from defaults is no failure. Only a difference between the first and the second
// writing counts.
template <class T>
void RoundTrip(const Json& stored) {
    T first{};
    engine::json::FromJson(stored, first);
    const std::string once = engine::json::ToText(engine::json::ToJson(first));
    std::string reason;
    const std::optional<Json> again = engine::json::Parse(once, &reason);
    // Broken has to end the run here, because the lines below dereference the empty result
    // otherwise.
    if (!again) Broken("the written record does not parse: " + reason);
    T second{};
    engine::json::FromJson(*again, second);
    if (engine::json::ToText(engine::json::ToJson(second)) != once) Broken("the record reads back differently");
}

// Uses MainFileText instead of ToJson, so the text checked is the one made for the main file. The
// sections come from the first reading, which means each is tested with whatever that reading left
// in it.
void MainSave(const Json& stored) {
    game::SaveData first;
    engine::json::FromJson(stored, first);
    const std::string once = game::MainFileText(first);
    const std::optional<Json> again = engine::json::Parse(once);
    if (!again) Broken("the written main save does not parse");
    game::SaveData second;
    engine::json::FromJson(*again, second);
    if (game::MainFileText(second) != once) Broken("the main save reads back differently");
    // The sections as their owners read them.
    RoundTrip<game::RootData>(first.rootData);
    RoundTrip<game::SettingsData>(first.settingsData);
    RoundTrip<game::PlayerProgressData>(first.playerProgressData);
    RoundTrip<game::ProgressSaveData>(first.progressData);
    RoundTrip<game::MetaGameData>(first.metaGameData);
    RoundTrip<game::GridCellsData>(first.gridCellsData);
    RoundTrip<game::TableUpgradeServiceData>(first.tableUpgradeServiceData);
    RoundTrip<game::RitualAltarData>(first.ritualAltarData);
    RoundTrip<game::EvilSpiritData>(first.evilSpiritData);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    // The selector byte must exist before data[0] is read, and size - 1 would wrap around for an
    // empty input.
    if (size == 0) return 0;
    const std::optional<Json> stored = engine::json::Parse(game::fuzz::Text(data + 1, size - 1));
    if (!stored) return 0;
    // The remainder runs from 0 to 13, and 13 falls to the default: byte 17 gives 3, the wallet. A
    // new case needs a larger divisor, which also changes the record that existing inputs select.
    switch (data[0] % 14) {
        case 0: MainSave(*stored); break;
        case 1: RoundTrip<game::RootData>(*stored); break;
        case 2: RoundTrip<game::energy::data::SaveData>(*stored); break;
        case 3: RoundTrip<game::WalletData>(*stored); break;
        case 4: RoundTrip<game::SkullsData>(*stored); break;
        case 5: RoundTrip<game::BoosterSavedData>(*stored); break;
        case 6: RoundTrip<game::gameevent::SavedData>(*stored); break;
        case 7: RoundTrip<game::MetaGameData>(*stored); break;
        case 8: RoundTrip<game::GridCellsData>(*stored); break;
        case 9: RoundTrip<game::TableUpgradeServiceData>(*stored); break;
        case 10: RoundTrip<game::RitualAltarData>(*stored); break;
        case 11: RoundTrip<game::EvilSpiritData>(*stored); break;
        case 12: RoundTrip<game::LootSaveData>(*stored); break;
        default: RoundTrip<game::SettingsData>(*stored); break;
    }
    return 0;
}
