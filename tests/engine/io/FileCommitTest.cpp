#include "engine/io/FileCommit.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace engine::io::testing {
namespace {

std::vector<std::string> SortedNames(const TempFolder& folder) {
    std::vector<std::string> names = folder.Names();
    std::sort(names.begin(), names.end());
    return names;
}

namespace fs = std::filesystem;

// Three files replaced together, as a frame of the game replaces its save
// files: old texts "old a" .. and new texts "new a" ...
struct ThreeFiles {
    explicit ThreeFiles(TempFolder& folder) : paths{folder / "a.json", folder / "b.json", folder / "c.json"} {
        for (std::size_t i = 0; i < paths.size(); ++i) WriteFile(paths[i], "old " + Name(i));
    }
    static std::string Name(std::size_t i) { return std::string(1, static_cast<char>('a' + i)); }
    std::vector<CommitEntry> Entries() {
        texts.clear();
        for (std::size_t i = 0; i < paths.size(); ++i) texts.push_back("new " + Name(i) + std::string(100 * i, '.'));
        std::vector<CommitEntry> entries;
        for (std::size_t i = 0; i < paths.size(); ++i) entries.push_back({&paths[i], texts[i]});
        return entries;
    }
    // "old" or "new" when every file holds that text, else "mixed".
    std::string State() const {
        int fresh = 0;
        for (std::size_t i = 0; i < paths.size(); ++i) fresh += FileContent(paths[i]).starts_with("new ") ? 1 : 0;
        return fresh == 0 ? "old" : fresh == static_cast<int>(paths.size()) ? "new" : "mixed";
    }
    std::vector<fs::path> paths;
    std::vector<std::string> texts;
};

// Stopped after every step a commit passes, as a kill would stop it, the
// next start finds the files all old (before the record is in place) or all
// new (after), and nothing else is left in the folder.
TEST(FileCommit, AStartAfterAKillAtAnyStepFindsTheOldOrTheNewFilesWhole) {
    const struct {
        CommitStep step;
        int count;
        const char* after;
    } stops[] = {
        {CommitStep::TempWritten, 1, "old"}, {CommitStep::TempWritten, 2, "old"}, {CommitStep::TempWritten, 3, "old"},
        {CommitStep::RecordWritten, 1, "new"}, {CommitStep::Renamed, 1, "new"},  {CommitStep::Renamed, 2, "new"},
        {CommitStep::Renamed, 3, "new"},       {CommitStep::RecordRemoved, 1, "new"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(std::to_string(static_cast<int>(stop.step)) + "/" + std::to_string(stop.count));
        TempFolder folder;
        ThreeFiles files(folder);
        int seen = 0;
        SetCommitStepHook([&](CommitStep step) { return step != stop.step || ++seen < stop.count; });
        FileCommit commit;
        WriteFailure failure;
        const std::vector<CommitEntry> entries = files.Entries();
        EXPECT_FALSE(commit.Run(entries, DiskFlush::Later, failure));
        SetCommitStepHook({});
        RecoverFolder(folder.Path());
        EXPECT_EQ(files.State(), stop.after);
        EXPECT_EQ(SortedNames(folder), (std::vector<std::string>{"a.json", "b.json", "c.json"}));
    }
}

// A commit that runs through replaces every file and leaves nothing else; one
// that fails replaces none and leaves nothing either.
TEST(FileCommit, AWholeCommitOrAFailedOneLeavesOnlyTheFiles) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "whole");
        TempFolder folder;
        ThreeFiles files(folder);
        if (fails) {
            // A folder where the last file should be: its rename fails.
            fs::remove(files.paths[2]);
            fs::create_directory(files.paths[2]);
            fs::remove(files.paths[0]);
            fs::create_directory(files.paths[0]);
        }
        FileCommit commit;
        WriteFailure failure;
        const std::vector<CommitEntry> entries = files.Entries();
        for (const DiskFlush flush : {DiskFlush::Later, DiskFlush::Now}) {
            EXPECT_EQ(commit.Run(entries, flush, failure), !fails);
            if (!fails) {
                EXPECT_EQ(files.State(), "new");
            }
            if (fails) {
                EXPECT_EQ(failure.step, "renaming");
                EXPECT_EQ(FileContent(files.paths[1]), "old b") << "nothing is replaced";
            }
            EXPECT_EQ(SortedNames(folder), (std::vector<std::string>{"a.json", "b.json", "c.json"}));
        }
    }
}

// What a power cut may leave: a record or a temporary file whose content
// never reached the disk. The start keeps the earlier text of such a file
// and clears the folder; a name that only looks like a temporary one stays.
TEST(FileCommit, AStartDropsWhatDidNotReachTheDiskWhole) {
    const struct {
        const char* name;
        void (*damage)(const fs::path& folder, std::vector<fs::path>& temps);
        const char* b;
    } cases[] = {
        {"a torn record",
         [](const fs::path& folder, std::vector<fs::path>&) {
             std::ofstream(folder / kCommitRecordName, std::ios::trunc) << "poppet commit 1\n";
         },
         "old b"},
        {"an empty temporary file",
         [](const fs::path&, std::vector<fs::path>& temps) { std::ofstream(temps[1], std::ios::trunc); },
         "old b"},
        {"nothing", [](const fs::path&, std::vector<fs::path>&) {}, "new b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ThreeFiles files(folder);
        WriteFile(folder / "notes.tmp.txt", "kept");
        SetCommitStepHook([](CommitStep step) { return step != CommitStep::RecordWritten; });
        FileCommit commit;
        WriteFailure failure;
        const std::vector<CommitEntry> entries = files.Entries();
        EXPECT_FALSE(commit.Run(entries, DiskFlush::Later, failure));
        SetCommitStepHook({});
        std::vector<fs::path> temps;
        for (const std::string& name : folder.Names()) {
            if (name.find(".json.tmp.") != std::string::npos) temps.push_back(folder / name);
        }
        std::sort(temps.begin(), temps.end());
        ASSERT_EQ(temps.size(), 3u);
        c.damage(folder.Path(), temps);
        RecoverFolder(folder.Path());
        EXPECT_EQ(FileContent(files.paths[1]).substr(0, 5), c.b);
        EXPECT_EQ(SortedNames(folder), (std::vector<std::string>{"a.json", "b.json", "c.json", "notes.tmp.txt"}));
    }
}

}  // namespace
}  // namespace engine::io::testing
