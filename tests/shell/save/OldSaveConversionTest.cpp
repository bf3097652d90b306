/*
 * Starts sessions over a save in the old single-file format and checks how it is split into
 * component files and a new main file. SetUp puts the old save in place before a session exists; a
 * session's first Step then loads it, converting on the way. Owners are registered before that
 * Step, since it is what hands them their data. The tests cover the converted content, the flag
 * that prevents a second conversion, and an interrupted conversion that has to be repeated. The
 * last test calls the converter directly with a recording writer and needs no folder.
 */
#include "tests/shell/save/SaveTestSupport.h"

#include "engine/io/FileCommit.h"
#include "engine/log/Log.h"
#include "shell/save/SaveVersionPatch.h"

namespace game::testing {
namespace {

using engine::io::AtomicWriteStep;

class OldSaveConversionTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        oldText = ReadBytes(fs::path(POPPET_TEST_DATA_DIR) / "old_saves.json");
        ASSERT_FALSE(oldText.empty());
        old = Json::parse(oldText);
        WriteBytes(PathOf("saves"), oldText);
    }

    // The exact bytes, for proving that a failed conversion left the file untouched; the parsed
    // form below supplies the expected sections.
    std::string oldText;
    Json old;
};

TEST_F(OldSaveConversionTest, TheOldSaveIsSplitIntoItsComponentFiles) {
    auto session = NewSession();
    session->Step();

    // A null wrapperList means the old section becomes the whole file as it stands. Otherwise the
    // section is placed under that name: an old boosterData of [x] is expected as
    // {"boosterDataset": [x]}.
    const struct {
        const char* file;
        const char* oldField;
        const char* wrapperList;
    } moved[] = {
        {"Loot saved data", "lootSaveData", nullptr},
        {"Offer data", "offerData", nullptr},
        {"Energy saved data", "energySaveData", nullptr},
        {"Skulls saved data", "skullsData", nullptr},
        {"Wallet data", "walletData", nullptr},
        {"Rewarded ads data", "rewardedAdsData", nullptr},
        {"Interstitial data", "interstitialData", nullptr},
        {"Booster data", "boosterData", "boosterDataset"},
        {"Game event saved data", "eventData", "eventDataset"},
        {"Booster offer saved data", "boosterOfferData", "boosterOfferDataset"},
    };
    for (const auto& m : moved) {
        SCOPED_TRACE(m.file);
        const Json written = ReadJson(PathOf(m.file));
        const Json expected = m.wrapperList ? Json{{m.wrapperList, old[m.oldField]}} : old[m.oldField];
        EXPECT_EQ(written.dump(), expected.dump());
    }
    // Pins the file format down to the byte: a UTF-8 byte-order mark, four-space indents and no
    // newline at the end. The parsed comparison above would not notice a change in any of these.
    EXPECT_EQ(ReadBytes(PathOf("Booster offer saved data")),
              "\xEF\xBB\xBF{\n    \"boosterOfferDataset\": [\n        {\n            \"type\": 2,\n"
              "            \"isAccepted\": true\n        }\n    ]\n}");
    EXPECT_FALSE(fs::exists(PathOf("IAP data"))) << "the old purchase data is not carried over";
}

TEST_F(OldSaveConversionTest, TheMainFileIsRewrittenInTheNewFormatRightAway) {
    auto session = NewSession();
    FakeSectionOwner& root = session->cast.Section(ELoadStep::RootController);
    FakeSectionOwner& settings = session->cast.Section(ELoadStep::SettingsService);
    session->cast.Register(*session->save, ELoadStep::RootController);
    session->cast.Register(*session->save, ELoadStep::SettingsService);
    session->Step();

    // This is the old save's time, not the clock's present. If conversion stamped the current
    // time, the time the player was away would be lost.
    EXPECT_EQ(session->save->LastSaveTimestamp(), 638500000000000000);
    EXPECT_EQ(root.handed, old["rootData"]);
    EXPECT_EQ(settings.handed, old["settingsData"]);

    const Json main = ReadJson(PathOf("saves"));
    EXPECT_EQ(main["IsNewSaveDataFormat"], true);
    EXPECT_EQ(main["saveTimestamp"], 638500000000000000) << "the time away is still measured from the old save";
    // Only two owners are registered, yet all these sections must survive. The conversion carries
    // over sections that nobody has claimed in this session.
    for (const char* section : {"rootData", "tutorialData", "iapOfferSaveData", "progressData", "settingsData",
                                "playerProgressData", "metaGameData", "gridCellsData", "dailyTasksServiceData",
                                "tableUpgradeServiceData", "polaroidSavedDataset", "ritualAltarData",
                                "evilSpiritData", "feedbackData"}) {
        EXPECT_EQ(main[section].dump(), old[section].dump()) << section;
    }
    for (const char* gone : {"walletData", "boosterData", "eventData", "skullsData", "lootSaveData", "saveDateTime"}) {
        EXPECT_FALSE(main.contains(gone)) << gone;
    }
    // Unlike the moved sections above, which must be absent, this key stays in the main file with
    // a null value.
    EXPECT_TRUE(main["iapData"].is_null());
}

TEST_F(OldSaveConversionTest, ASecondStartDoesNotConvertAgainOverNewerFiles) {
    {
        auto session = NewSession();
        session->cast.Register(*session->save, ELoadStep::WalletService);
        session->Step();
        // Comes after the Step that converted, so the wallet file now holds something newer than
        // the old save's walletData. A second conversion would put the old section back over 999.
        session->cast.File(ELoadStep::WalletService).Change(999, "newer");
    }
    auto session = NewSession();
    FakeFileOwner& wallet = session->cast.File(ELoadStep::WalletService);
    session->cast.Register(*session->save, ELoadStep::WalletService);
    session->Step();
    EXPECT_EQ(wallet.data.value, 999);
    EXPECT_EQ(ReadJson(PathOf("Wallet data"))["text"], "newer");
}

TEST_F(OldSaveConversionTest, ARegisteredOwnerGetsItsFileInItsOwnRecordForm) {
    auto session = NewSession();
    FakeFileOwner& skulls = session->cast.File(ELoadStep::SkullsService);
    session->cast.Register(*session->save, ELoadStep::SkullsService);
    session->Step();
    // The converted file first holds the old section's own fields. Once its owner has loaded, the
    // file has only the two fields of the owner's record. That foundFile is true shows the
    // conversion wrote the file before the owner looked for it.
    EXPECT_EQ(ReadBytes(PathOf("Skulls saved data")), "\xEF\xBB\xBF{\n    \"value\": 0,\n    \"text\": \"\"\n}");
    EXPECT_TRUE(skulls.foundFile);
}

TEST_F(OldSaveConversionTest, AFailedConversionLeavesTheOldSaveToBeConvertedAgain) {
    // Stopped as a kill would stop it, before the commit's record is in place.
    engine::io::SetCommitStepHook([](engine::io::CommitStep step) { return step != engine::io::CommitStep::TempWritten; });
    {
        engine::log::Capture capture;
        auto session = NewSession();
        session->Step();
        EXPECT_FALSE(capture.Errors().empty());
    }
    // The hook is shared by the whole process and outlives the session, so it must be cleared here
    // or the second conversion would be stopped at the same step.
    engine::io::SetCommitStepHook({});
    EXPECT_EQ(ReadBytes(PathOf("saves")), oldText);

    auto session = NewSession();
    session->Step();
    EXPECT_TRUE(fs::exists(PathOf("Wallet data")));
    EXPECT_EQ(ReadJson(PathOf("saves"))["IsNewSaveDataFormat"], true);
}

TEST_F(OldSaveConversionTest, ACurrentFormatSaveConvertsNothing) {
    Json current = old;
    // The flag alone decides. The old sections, walletData among them, are still in this file, but
    // none is split out and the file itself is not rewritten.
    current["IsNewSaveDataFormat"] = true;
    WriteBytes(PathOf("saves"), current.dump());
    WriteCounter writes;
    auto session = NewSession();
    session->Step();
    EXPECT_EQ(writes.Count(), 0);
    EXPECT_EQ(FolderContent(), (std::vector<std::string>{"saves.json"}));
}

TEST(SaveVersionPatch, WritesOnlyTheSectionsAnOldSaveHolds) {
    std::vector<std::string> written;
    SaveVersionPatch patch([&](std::string_view fileName, const Json&) {
        written.emplace_back(fileName);
        return true;
    });
    // Of the four sections, the null one and the boosterData that is not a list are passed over,
    // while the empty eventData list still gets its file. Passing a section over does not count as
    // a failure: complete stays true.
    const auto result = patch.ConvertDataToNewFormat(
        Json::parse(R"({"walletData": {"gold": 1}, "skullsData": null, "boosterData": {"not": "a list"},
                        "eventData": []})"));
    EXPECT_TRUE(result.converted);
    EXPECT_TRUE(result.complete);
    EXPECT_EQ(written, (std::vector<std::string>{"Wallet data", "Game event saved data"}));
}

}  // namespace
}  // namespace game::testing
