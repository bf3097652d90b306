#include "tests/app/SaveKillTestSupport.h"
#include "tests/support/ShippedGame.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The shipped game, killed at every step of the commit that lands one
// change spanning several save files: the game started again over the same
// folder finds exactly the state before the change or exactly the one after
// it, and every file reads back.
namespace game::testing {
namespace {

using namespace kill;
using engine::json::Json;

constexpr int kFrames = 240;

// One change made through the console, with what shows it in the files.
struct Change {
    const char* name;
    // Played once, to the end, to make the state before the change.
    const char* setup;
    // The change itself.
    const char* action;
    // The files the change's commit replaces, as POPPET_KILL_AT names them
    // ("a+b", "a~a text of the change").
    const char* files;
    // What the files say of the change; equal before, and equal after.
    std::function<std::string(const fs::path& folder)> state;
    // The controls a player taps for the change, in turn, from frame 100 on:
    // their places on the screen are found in the shipped game itself.
    std::vector<const char*> taps = {};
    // The same, before the change: played at the end of the setup.
    std::vector<const char*> setupTaps = {};
    // How long each run of the change plays, and the frame of its first tap.
    int frames = kFrames;
    int firstTap = 100;
};

// Where a player taps the controls, in turn: each control's centre as it
// lies in a new game past its tutorials, the setup's console lines run and
// the earlier taps made (the binary lays out its canvases as the game
// in-process does).
std::vector<engine::Vec2> TapPlaces(const std::vector<const char*>& controls, const std::string& setup) {
    std::vector<engine::Vec2> places;
    if (controls.empty()) return places;
    engine::io::testing::TempFolder folder("poppet-kill-places");
    ShippedGame game(folder.Path(), ShippedGameClock());
    if (!game.ReachField()) {
        ADD_FAILURE() << "the game does not reach the field";
        return places;
    }
    game.CloseWindows();
    game.wallet->TryAddCrystal(5000);
    std::istringstream lines(setup);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t command = line.find(' ');
        if (command != std::string::npos) game.Console().Execute(line.substr(command + 1));
    }
    game.Frames(10);
    for (const char* name : controls) {
        const engine::ui::RectTransform* control = game.FindControl(name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control \"" << name << "\" is shown";
            return places;
        }
        const engine::render::RectF rect = control->Rect();
        places.push_back({rect.x + rect.w / 2, rect.y + rect.h / 2});
        EXPECT_TRUE(game.TapControl(name));
        game.Frames(30);
    }
    return places;
}

// Script lines that tap the places from `from` on, half a second apart from frame `frame`.
std::string TapLines(const std::vector<engine::Vec2>& places, std::size_t from, std::size_t to, int frame = 100) {
    std::string lines;
    for (std::size_t i = from; i < to && i < places.size(); ++i, frame += 30) {
        lines += std::to_string(frame) + " tap " + std::to_string(std::lround(places[i].x)) + " " +
                 std::to_string(std::lround(places[i].y)) + "\n";
    }
    return lines;
}

std::string Skulls(const fs::path& folder) {
    const Json skulls = ReadSave(folder / "Skulls saved data.json");
    return "skulls " + (skulls.contains("number") ? skulls["number"].dump() : std::string("none"));
}

std::string RegularOrderStarted(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    return "started " + (save.contains("ritualAltarData")
                             ? save["ritualAltarData"]["regularOrder"]["_isStarted"].dump()
                             : std::string("none"));
}

std::string Gold(const fs::path& folder) {
    const Json wallet = ReadSave(folder / "Wallet data.json");
    return "gold " + (wallet.contains("gold") ? wallet["gold"].dump() : std::string("none"));
}

// The dolls of every room but those of the spawn button's common boxes,
// which time alone brings (also in the start after a kill).
std::size_t DollsNotSpawned(const fs::path& folder) {
    constexpr int kCommonBox = 1;
    const Json save = ReadSave(folder / "saves.json");
    std::size_t dolls = 0;
    if (save.contains("rootData") && save["rootData"].contains("currentWorld")) {
        for (const Json& room : save["rootData"]["currentWorld"]["rooms"]) {
            if (!room.contains("units")) continue;
            for (const Json& unit : room["units"]) dolls += unit.value("boxType", 0) != kCommonBox ? 1 : 0;
        }
    }
    return dolls;
}

// The dolls bought and the gold that buys them.
std::string DollsAndGold(const fs::path& folder) {
    return "dolls " + std::to_string(DollsNotSpawned(folder)) + ", " + Gold(folder);
}

std::string Crystals(const fs::path& folder) {
    const Json wallet = ReadSave(folder / "Wallet data.json");
    return "crystals " + (wallet.contains("crystal") ? wallet["crystal"].dump() : std::string("none"));
}

std::string EnergyPurchases(const fs::path& folder) {
    const Json energy = ReadSave(folder / "Energy saved data.json");
    const Json* store = energy.contains("PlayerEnergyStore") ? &energy["PlayerEnergyStore"] : nullptr;
    return "purchases " + (store != nullptr && store->contains("PurchasesEnergyQuantity")
                               ? (*store)["PurchasesEnergyQuantity"].dump()
                               : std::string("none"));
}

std::string FirstGodSkills(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    if (!save.contains("metaGameData")) return "no gods";
    const Json& god = save["metaGameData"]["characters"][0];
    std::string state = "points ";
    state += god["skillPoints"].dump();
    if (god.contains("skills")) {
        for (const Json& skill : god["skills"]) {
            state += ' ';
            state += skill["skillType"].dump();
            state += ':';
            state += skill["level"].dump();
        }
    }
    return state;
}

long long LootHeld(const fs::path& folder) {
    long long held = 0;
    const Json loot = ReadSave(folder / "Loot saved data.json");
    if (loot.contains("inventory")) {
        for (const Json& item : loot["inventory"]["items"]) held += item["quantity"].get<long long>();
    }
    return held;
}

// The crystals, the purchases of the second deal cell and the loot held.
std::string DealAndItsGoods(const fs::path& folder) {
    const Json deals = ReadSave(folder / "DailyDealsData.json");
    std::string bought = "none";
    if (deals.contains("dailyDeals")) {
        for (const Json& slot : deals["dailyDeals"]["list"]) {
            if (slot["key"] == 1) bought = slot["value"]["dealsCount"].dump();
        }
    }
    return Crystals(folder) + ", deal bought " + bought + ", loot held " + std::to_string(LootHeld(folder));
}

std::string BookLevelAndLoot(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "book level ";
    if (save.contains("tableUpgradeServiceData")) {
        for (const Json& item : save["tableUpgradeServiceData"]["itemsList"]) {
            if (item["itemType"] == 1) state += item["level"].dump();
        }
    }
    state += ", loot held ";
    state += std::to_string(LootHeld(folder));
    return state;
}

// The crystals, the live gold boosters and whether a booster offer stands accepted.
std::string BoosterOfferAndItsBooster(const fs::path& folder) {
    int gold = 0;
    const Json boosters = ReadSave(folder / "Booster data.json");
    if (boosters.contains("boosterDataset")) {
        for (const Json& booster : boosters["boosterDataset"]) {
            if (booster["type"] == 15 && booster["isRemoved"] == false) ++gold;
        }
    }
    bool accepted = false;
    const Json offers = ReadSave(folder / "Booster offer saved data.json");
    if (offers.contains("boosterOfferDataset")) {
        for (const Json& offer : offers["boosterOfferDataset"]) accepted = accepted || offer["isAccepted"] == true;
    }
    return Crystals(folder) + ", gold boosters " + std::to_string(gold) + ", offer accepted " +
           (accepted ? "yes" : "no");
}

std::string SpiritRewardAndSkulls(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "reward pending ";
    state += save.contains("evilSpiritData") ? save["evilSpiritData"]["pendingReward"]["isPending"].dump() : "none";
    const Json skulls = ReadSave(folder / "Skulls saved data.json");
    state += ", skulls ";
    state += skulls.contains("number") ? skulls["number"].dump() : "none";
    return state;
}

// The dolls on the field and whether the doll shop's ad row waits.
std::string DollsAndAdWait(const fs::path& folder) {
    const std::size_t dolls = DollsNotSpawned(folder);
    const std::string events = ReadText(folder / "Game event saved data.json");
    const bool waits = events.find("unitShopAdItemTimer") != std::string::npos;
    return "dolls " + std::to_string(dolls) + (waits ? ", ad row waits" : ", ad row ready");
}

// The rituals made, the level of the goddess they raise and the loot her
// levels bring.
std::string RitualsAndGoddessLevel(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "rituals ";
    state += save.contains("ritualAltarData") ? save["ritualAltarData"]["numberOfCompletedRituals"].dump() : "none";
    state += ", first god level ";
    state += save.contains("metaGameData") ? save["metaGameData"]["characters"][0]["level"].dump() : "none";
    return state + ", loot held " + std::to_string(LootHeld(folder));
}

// The crystals, the loot held, whether "LootChest" is recorded and the chest offer's accepts.
std::string LootChestAndItsLoot(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    const bool recorded = save.contains("iapOfferSaveData") &&
                          save["iapOfferSaveData"].dump().find("\"LootChest\"") != std::string::npos;
    const Json offers = ReadSave(folder / "Offer data.json");
    std::string uses = "0";
    if (offers.contains("offersNames")) {
        for (std::size_t i = 0; i < offers["offersNames"].size(); ++i) {
            if (offers["offersNames"][i] == "LootChestOffer") uses = offers["offersData"][i]["totalUseQuantity"].dump();
        }
    }
    return Crystals(folder) + ", loot held " + std::to_string(LootHeld(folder)) + ", recorded " +
           (recorded ? "yes" : "no") + ", accepted " + uses;
}

// The crystals, the first god's level and the accepts of the crystal max gods offer.
std::string MaxGodsPackAndItsUse(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = Crystals(folder) + ", first god level ";
    state += save.contains("metaGameData") ? save["metaGameData"]["characters"][0]["level"].dump() : "none";
    const Json offers = ReadSave(folder / "Offer data.json");
    std::string uses = "0";
    if (offers.contains("offersNames")) {
        for (std::size_t i = 0; i < offers["offersNames"].size(); ++i) {
            if (offers["offersNames"][i] == "MaxGodsCrystal") uses = offers["offersData"][i]["totalUseQuantity"].dump();
        }
    }
    return state + ", offer accepted " + uses;
}

// The crystals and the count of videos watched to their reward.
std::string CrystalsAndVideos(const fs::path& folder) {
    const Json ads = ReadSave(folder / "Rewarded ads data.json");
    return Crystals(folder) + ", videos " + (ads.contains("shownAdsCount") ? ads["shownAdsCount"].dump() : "none");
}

// The first goddess's level and photos, and the purchases counted.
std::string GoddessesPhotosAndPurchases(const fs::path& folder, int gods) {
    const Json save = ReadSave(folder / "saves.json");
    std::string state = "first god level ";
    state += save.contains("metaGameData") ? save["metaGameData"]["characters"][0]["level"].dump() : "none";
    for (int i = 0; i < gods; ++i) {
        state += ", photos of god " + std::to_string(i) + " ";
        state += save.contains("polaroidSavedDataset")
                     ? save["polaroidSavedDataset"]["characters"][static_cast<std::size_t>(i)]["polaroids"].dump()
                     : "none";
    }
    const Json iap = ReadSave(folder / "IAP data.json");
    return state + ", purchases " + (iap.is_object() ? iap.value("inAppBoughtCount", Json(0)).dump() : "0");
}

const Change kChanges[] = {
    // The pack's goods, its crystals and the offer's accept land together: an
    // accept is never lost, so the bought offer never comes again.
    {"the max gods pack bought for crystals", "100 crystal.add 5000\n100 character.open 0\n110 character.setLevel 0 3\n",
     "100 offer.call MaxGodsCrystal\n200 tap 540 1430\n",
     "Offer data.json~\"totalUseQuantity\": 1+Wallet data.json+saves.json", MaxGodsPackAndItsUse},
    // The crystals, the ten loot items, the key and the chest's accept land together.
    {"the loot chest bought for crystals", "100 crystal.add 500\n",
     "100 offer.call LootChestOffer\n160 unit.tapBox LOOT_CHEST_OFFER\n200 lootChest.buy\n",
     "Offer data.json~\"totalUseQuantity\": 1+Wallet data.json+Loot saved data.json+saves.json", LootChestAndItsLoot},
    {"a spirit's reward taken", "100 evilSpirit.spawn Imp false\n110 evilSpirit.defeat\n",
     "100 evilSpirit.takeReward\n", "Skulls saved data.json+saves.json~\"isPending\": false", SpiritRewardAndSkulls},
    {"an artifact levelled with its loot", "100 artefact.set DemonicBook 1\n101 loot.add.all 50\n",
     "100 artefact.upgrade DemonicBook\n", "Loot saved data.json+saves.json", BookLevelAndLoot},
    {"energy bought for crystals", "100 crystal.add 500\n100 energy.spendAll\n",
     "100 energyStore.open\n200 energyStore.buy\n",
     "Energy saved data.json~\"PurchasesEnergyQuantity\": 1+Wallet data.json",
     [](const fs::path& folder) { return Crystals(folder) + ", " + EnergyPurchases(folder); }},
    // The second cell sells loot for crystals: the wallet, the deals and the loot change together.
    {"a daily deal bought", "100 crystal.add 500\n", "100 dailyDeals.buy 1\n",
     "DailyDealsData.json+Wallet data.json", DealAndItsGoods},
    {"a skill bought", "100 character.open 0\n110 character.setSkillPoints 0 5\n",
     "100 character.upgradeSkill 0 Influence\n", "saves.json~\"skillPoints\": 4", FirstGodSkills},
    // No doll earns while it is bought, so the gold is the price's alone.
    {"a doll bought in the shop", "100 unit.delete.all\n110 gold.add 1000000\n", "", "Wallet data.json+saves.json",
     DollsAndGold, {"Shop", "Row0/Buy"}},
    // What the first ritual lacks, bought from the altar's card for crystals.
    {"the goods a ritual lacks bought", "100 crystal.add 5000\n", "", "Skulls saved data.json+Wallet data.json",
     [](const fs::path& folder) { return Crystals(folder) + ", " + Skulls(folder); },
     {"AltarButton", "RegularCard/BuyMissing", "AdditionalPurchaseResourcesPopup/Buy"}},
    // A booster offer accepted for crystals: the wallet, the booster and the offer change together.
    {"a booster offer accepted for crystals", "100 crystal.add 500\n",
     "100 boosterOffer.create GoldBooster\n160 boosterOffer.accept crystal\n",
     "Booster offer saved data.json~\"isAccepted\": true+Booster data.json+Wallet data.json", BoosterOfferAndItsBooster},
    // The ritual started: its goods are taken as the order is marked started.
    {"a ritual started", "90 crystal.add 5000\n", "", "Skulls saved data.json+saves.json~\"_isStarted\": true",
     [](const fs::path& folder) { return Skulls(folder) + ", " + RegularOrderStarted(folder); },
     {"AltarButton", "RegularCard/Start"},
     {"AltarButton", "RegularCard/BuyMissing", "AdditionalPurchaseResourcesPopup/Buy", "RitualAltarPopup/Back"}},
    // The first ritual, started and hurried by its skip (with ads off the
    // skip's video pays at once), collected: its reward is granted once.
    {"a ritual collected", "90 crystal.add 5000\n95 ads.disable\n", "",
     "Loot saved data.json+saves.json~\"numberOfCompletedRituals\": 1",
     RitualsAndGoddessLevel, {"AltarButton", "RegularCard/Collect"},
     {"AltarButton", "RegularCard/BuyMissing", "AdditionalPurchaseResourcesPopup/Buy", "RegularCard/Start",
      "RegularCard/Skip", "RitualAltarPopup/Back"}},
    // With ads off the video pays at once: the doll and the row's wait land together.
    {"a doll taken for an ad", "100 ads.disable\n",
     "100 rc.ignore true\n100 rc.set buy_puppet_rv 1\n200 shop.adDoll\n",
     "Game event saved data.json~unitShopAdItemTimer+saves.json", DollsAndAdWait},
    // The crystal shop's ad tile: the video's crystals and its count land
    // together (the tap waits for the first video to load; it plays 5 s).
    {"crystals given for an ad in the shop", "100 crystal.add 10\n", "",
     "Rewarded ads data.json~\"shownAdsCount\": 1+Wallet data.json", CrystalsAndVideos,
     {"Shop", "Tab1", "CrystalAd0/Watch"}, {}, 800, 200},
    // The royal offer bought for money: the goddess, her photos and skills,
    // the dolls, the artifacts and the purchase land in one commit.
    {"the royal offer bought", "100 unit.spawn 3 1\n",
     "100 offer.call RoyalOffer\n200 tap 540 1510\n230 store.answer pay\n",
     "saves.json+Offer data.json+IAP data.json~\"inAppBoughtCount\": 1",
     [](const fs::path& folder) { return GoddessesPhotosAndPurchases(folder, 1); }},
    // The photo pack bought for money: its photos, the icon's timer and the
    // note of the pack shown go with the purchase.
    {"the photo pack bought", "100 character.setLevel 0 6\n",
     "100 offer.call PhotoPackOffer\n200 tap 540 1590\n230 store.answer pay\n",
     "saves.json+Game event saved data.json+IAP data.json~\"inAppBoughtCount\": 1",
     [](const fs::path& folder) { return GoddessesPhotosAndPurchases(folder, 2); }},
};

// The steps of a commit, each with the count of its kind within the commit.
struct KillPoint {
    std::string step;
    int index = 1;
    std::string Describe() const { return step + ":" + std::to_string(index); }
};

// One change a test, so that each runs (and is timed) on its own.
class SaveKillChangeInGameTest : public ::testing::TestWithParam<Change> {};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

TEST_P(SaveKillChangeInGameTest, AKillAtEveryStepOfACommitLeavesTheStateBeforeOrAfterTheChange) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    const Change& change = GetParam();
    SCOPED_TRACE(change.name);
    engine::io::testing::TempFolder root("poppet-save-kill");
    const fs::path before = root / "before";
    const fs::path work = root / "work";
    const fs::path setup = root / "setup.txt";
    const fs::path action = root / "action.txt";
    const fs::path log = root / "game.log";
    // A game past the tutorials: the first start ends them.
    std::vector<const char*> controls = change.setupTaps;
    controls.insert(controls.end(), change.taps.begin(), change.taps.end());
    const std::vector<engine::Vec2> places = TapPlaces(controls, change.setup);
    const std::size_t first = change.setupTaps.size();
    WriteText(setup, std::string("1 tutor.all.end\n") + change.setup + TapLines(places, 0, first));
    WriteText(action, change.action + TapLines(places, first, controls.size(), change.firstTap));
    fs::create_directories(before);
    // The setup runs until its last tap is a second behind it.
    const int setupFrames = std::max(kFrames, 100 + 30 * static_cast<int>(first) + 60);
    ASSERT_EQ(RunGame(before, setupFrames, setup, {}, log), 0) << ReadText(log);
    const std::string stateBefore = change.state(before);

    CopyFolder(before, work);
    ASSERT_EQ(RunGame(work, change.frames, action, {}, log), 0) << ReadText(log);
    const std::string stateAfter = change.state(work);
    ASSERT_NE(stateBefore, stateAfter) << "the change changes the files";

    // Every step, until a step's count goes past the files of the commit.
    std::set<std::string> found;
    int kills = 0;
    for (const char* step : {"temp", "record", "rename", "done"}) {
        const bool counted = std::string(step) == "temp" || std::string(step) == "rename";
        for (int index = 1; index <= (counted ? 32 : 1); ++index) {
            const KillPoint point{step, index};
            SCOPED_TRACE(point.Describe());
            CopyFolder(before, work);
            const std::string killAt = "commit:" + point.step + ":" + std::to_string(index) + ":" + change.files;
            const int code = RunGame(work, change.frames, action, killAt, log);
            if (code != kKilledAtCommit) {
                // Past the commit's files (or a commit of one file,
                // which has no record): the game ran to its end.
                EXPECT_EQ(code, 0) << ReadText(log);
                break;
            }
            ++kills;
            // The game started again over the folder: the commit is
            // finished or dropped before anything is read.
            ASSERT_EQ(RunGame(work, 30, std::nullopt, {}, log), 0) << ReadText(log);
            ExpectWholeFolder(work);
            const std::string state = change.state(work);
            EXPECT_TRUE(state == stateBefore || state == stateAfter)
                << state << " is neither \"" << stateBefore << "\" nor \"" << stateAfter << "\"";
            // Before the record is in place the change is lost whole; from
            // then on it is there whole.
            if (point.step == "temp") {
                EXPECT_EQ(state, stateBefore);
            } else {
                EXPECT_EQ(state, stateAfter);
            }
            found.insert(state);
        }
    }
    EXPECT_GE(kills, 2) << "the change's commit was reached by\n" << ReadText(action);
    EXPECT_EQ(found.size(), 2u) << "kills found both the state before and the one after";
}

std::string ChangeTestName(const ::testing::TestParamInfo<Change>& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string(info.param.name)) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Changes, SaveKillChangeInGameTest, ::testing::ValuesIn(kChanges), ChangeTestName);

// A crystal pack bought for money, killed at each step of the purchase and
// started again over the same folder: the crystals arrive exactly once (or,
// killed before the store heard of it, the purchase never happened), one
// purchase is counted, nothing stays pending, the store holds no open
// transaction and the tracker reported the purchase once.
struct PurchaseKill {
    const char* step;
    // POPPET_KILL_AT; "wallet" is the grant's commit killed between its
    // files, "wallet-temp" the same before its record is written.
    const char* killAt;
    bool bought;
};

const PurchaseKill kPurchaseKills[] = {
    {"pending written", "purchase:pending", false},
    {"store asked", "purchase:asked", true},
    {"paid", "purchase:paid", true},
    {"grant applied", "purchase:granted", true},
    {"before the grant's commit is recorded", "wallet-temp", true},
    {"between two of the grant's files", "wallet", true},
    {"ledger written", "purchase:ledger", true},
    {"store finished", "purchase:finished", true},
};

int WalletCrystals(const fs::path& folder) {
    const Json wallet = ReadSave(folder / "Wallet data.json");
    return wallet.contains("crystal") ? wallet["crystal"].get<int>() : -1;
}

// The purchases the tracker heard of, told apart by transaction (a report
// made again for one transaction counts once, as the tracker counts it).
int TrackerPurchases(const fs::path& folder) {
    std::set<std::string> transactions;
    std::istringstream lines(ReadText(folder / "tracker_events.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const std::optional<Json> record = engine::json::Parse(line);
        if (record && record->contains("purchase")) transactions.insert((*record)["purchase"].value("transactionId", ""));
    }
    return static_cast<int>(transactions.size());
}

TEST(SaveKillInGameTest, APurchaseKilledAtEveryStepIsGrantedExactlyOnce) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    engine::io::testing::TempFolder root("poppet-purchase-kill");
    const fs::path before = root / "before";
    const fs::path work = root / "work";
    const fs::path setup = root / "setup.txt";
    const fs::path action = root / "action.txt";
    const fs::path answer = root / "answer.txt";
    const fs::path log = root / "game.log";
    // The wallet's file is there before the purchase.
    WriteText(setup, "1 tutor.all.end\n100 crystal.add 10\n");
    WriteText(action, "100 iap.buy crystals_pack_2\n130 store.answer pay\n");
    // A dialog asked again at the start is answered.
    WriteText(answer, "100 store.answer pay\n");
    fs::create_directories(before);
    ASSERT_EQ(RunGame(before, kFrames, setup, {}, log), 0) << ReadText(log);
    const int crystalsBefore = WalletCrystals(before);
    ASSERT_GE(crystalsBefore, 0);

    for (const PurchaseKill& kill : kPurchaseKills) {
        SCOPED_TRACE(kill.step);
        CopyFolder(before, work);
        const std::string grantCommit = "Wallet data.json~\"crystal\": " + std::to_string(crystalsBefore + 450) +
                                        "+saves.json+IAP data.json";
        const std::string killAt = std::string(kill.killAt) == "wallet"        ? "commit:rename:1:" + grantCommit
                                   : std::string(kill.killAt) == "wallet-temp" ? "commit:temp:2:" + grantCommit
                                                                               : std::string(kill.killAt);
        ASSERT_EQ(RunGame(work, kFrames, action, killAt, log), kKilledAtCommit) << ReadText(log);
        ASSERT_EQ(RunGame(work, kFrames, answer, {}, log), 0) << ReadText(log);
        ExpectWholeFolder(work);
        EXPECT_EQ(WalletCrystals(work), crystalsBefore + (kill.bought ? 450 : 0));
        const Json iap = ReadSave(work / "IAP data.json");
        ASSERT_TRUE(iap.is_object());
        EXPECT_EQ(iap.value("inAppBoughtCount", -1), kill.bought ? 1 : 0);
        EXPECT_EQ(iap.value("pendingPurchases", Json::array()).size(), 0u) << iap.dump();
        EXPECT_EQ(iap.value("grantedTransactions", Json::array()).size(), kill.bought ? 1u : 0u) << iap.dump();
        // No file: the store never held a transaction.
        const Json store = ReadSave(work / "store_transactions.json");
        EXPECT_EQ(store.is_object() ? store.value("transactions", Json::array()).size() : 0u, 0u) << store.dump();
        EXPECT_EQ(TrackerPurchases(work), kill.bought ? 1 : 0);
    }
}

// The starter chest bought for money and the game killed right after the
// purchase, at each step from the paid transaction on, then started again
// over the same folder: the magic ball rose one level exactly once, the key
// is recorded (so the chest is never offered again), no chest of its kind
// is left on the field, and one purchase is counted.
const char* const kStarterChestKills[] = {"purchase:paid", "purchase:granted", "purchase:ledger",
                                          "purchase:finished"};

int MagicBallLevel(const fs::path& folder) {
    constexpr int kMagicBall = 4;
    const Json save = ReadSave(folder / "saves.json");
    if (!save.contains("tableUpgradeServiceData")) return -1;
    for (const Json& item : save["tableUpgradeServiceData"].value("itemsList", Json::array())) {
        if (item.value("itemType", 0) == kMagicBall) return item.value("level", -1);
    }
    return -1;
}

bool StarterChestRecorded(const fs::path& folder) {
    const Json save = ReadSave(folder / "saves.json");
    if (!save.contains("iapOfferSaveData")) return false;
    for (const Json& key : save["iapOfferSaveData"].value("purchasedOffers", Json::array())) {
        if (key.is_string() && key.get<std::string>() == "StarterChest") return true;
    }
    return false;
}

std::size_t StarterChestsOnField(const fs::path& folder) {
    constexpr int kStarterChestBox = 6;
    const Json save = ReadSave(folder / "saves.json");
    std::size_t chests = 0;
    if (save.contains("rootData") && save["rootData"].contains("currentWorld")) {
        for (const Json& room : save["rootData"]["currentWorld"]["rooms"]) {
            if (!room.contains("units")) continue;
            for (const Json& unit : room["units"]) chests += unit.value("boxType", 0) == kStarterChestBox ? 1 : 0;
        }
    }
    return chests;
}

TEST(SaveKillInGameTest, AStarterChestKilledRightAfterItsPurchaseGrantsOnceAndIsNeverOfferedAgain) {
    if (PoppetBinary().empty()) GTEST_SKIP() << "the poppet binary is not built";
    engine::io::testing::TempFolder root("poppet-starter-chest-kill");
    const fs::path before = root / "before";
    const fs::path work = root / "work";
    const fs::path setup = root / "setup.txt";
    const fs::path action = root / "action.txt";
    const fs::path answer = root / "answer.txt";
    const fs::path log = root / "game.log";
    // The chest stands on the field before the purchase.
    WriteText(setup, "1 tutor.all.end\n100 offer.call StarterChestOffer\n");
    WriteText(action, "100 unit.tapBox STARTER_CHEST_OFFER\n130 iap.buy starter_chest\n160 store.answer pay\n");
    WriteText(answer, "100 store.answer pay\n");
    fs::create_directories(before);
    ASSERT_EQ(RunGame(before, kFrames, setup, {}, log), 0) << ReadText(log);
    const int levelBefore = MagicBallLevel(before);
    ASSERT_GE(levelBefore, 0);
    ASSERT_EQ(StarterChestsOnField(before), 1u);

    for (const char* killAt : kStarterChestKills) {
        SCOPED_TRACE(killAt);
        CopyFolder(before, work);
        ASSERT_EQ(RunGame(work, kFrames, action, std::string(killAt), log), kKilledAtCommit) << ReadText(log);
        ASSERT_EQ(RunGame(work, kFrames, answer, {}, log), 0) << ReadText(log);
        ExpectWholeFolder(work);
        EXPECT_EQ(MagicBallLevel(work), levelBefore + 1) << "granted exactly once";
        EXPECT_TRUE(StarterChestRecorded(work)) << "never offered again";
        EXPECT_EQ(StarterChestsOnField(work), 0u) << "no chest left to sell again";
        const Json iap = ReadSave(work / "IAP data.json");
        EXPECT_EQ(iap.value("inAppBoughtCount", -1), 1) << iap.dump();
        EXPECT_EQ(iap.value("pendingPurchases", Json::array()).size(), 0u) << iap.dump();
    }
}

}  // namespace
}  // namespace game::testing
