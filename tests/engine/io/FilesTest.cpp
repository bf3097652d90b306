/*
 * Checks the plain file helpers and the choice of the folder for the program's data, against real
 * files in a temporary folder. Captured logs separate outcomes that are quiet, such as a missing
 * file, from those that count as errors. The data folder tests change state of the whole process,
 * namely the environment, the current folder and the chosen path, and put it back so that later
 * tests do not depend on it.
 */
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace engine::io::testing {
namespace {

TEST(Files, ReadAllTextGivesTheRawBytes) {
    TempFolder folder;
    // The explicit length keeps the NUL in the text. With the byte order mark and the CR LF it
    // shows that nothing is stripped or converted.
    const std::string bytes("\xEF\xBB\xBF{}\r\n\0end", 10);
    WriteFile(folder / "a.json", bytes);
    EXPECT_EQ(ReadAllText(folder / "a.json"), bytes);
    // 307207 bytes, so a read made in blocks of a round size would end on a partial one.
    const std::string large(300 * 1024 + 7, 'z');
    WriteFile(folder / "large.json", large);
    EXPECT_EQ(ReadAllText(folder / "large.json"), large);
}

TEST(Files, MissingFilesAreQuietAndUnreadableOnesAreLogged) {
    TempFolder folder;
    WriteFile(folder / "plain", "x");
    log::Capture capture;
    EXPECT_FALSE(ReadAllText(folder / "missing.json").has_value());
    // A path below a plain file cannot exist, so it counts as missing and is not logged.
    EXPECT_FALSE(ReadAllText(folder / "plain" / "below.json").has_value());
    EXPECT_TRUE(capture.Entries().empty());

    // The folder does exist but has no text to read, which is an error and names the path.
    EXPECT_FALSE(ReadAllText(folder.Path()).has_value());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find(folder.Path().string()), std::string::npos);
}

// A file past the limit is refused whole, however it is read; a pipe given
// as a file is not touched by the check made before it is read.
TEST(Files, ReadsAreBoundedAndAPipeIsLeftForTheRealRead) {
    TempFolder folder;
    WriteFile(folder / "nine", "123456789");
    log::Capture capture;
    // The limit is inclusive: nine bytes pass a limit of 9 and are refused at 8, with no shortened
    // text returned.
    EXPECT_EQ(ReadAllText(folder / "nine", 9), "123456789");
    EXPECT_FALSE(ReadAllText(folder / "nine", 8).has_value());
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("nine"), std::string::npos);

    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // Eight bytes fit in the pipe's buffer, so the write returns although nobody is reading yet.
    ASSERT_EQ(::write(ends[1], "10 help\n", 8), 8);
    ::close(ends[1]);
    // On Linux this path opens the pipe by name. With the write end closed, a read gets the eight
    // bytes and then the end of the file.
    const std::filesystem::path pipe = "/proc/self/fd/" + std::to_string(ends[0]);
    EXPECT_FALSE(ReadProblem(pipe).has_value());
    // Bytes taken from a pipe are gone, so a check that had read any would leave less than the
    // full text here.
    EXPECT_EQ(ReadAllText(pipe), "10 help\n") << "nothing was taken by the check";
    ::close(ends[0]);
    EXPECT_TRUE(ReadProblem(folder.Path()).has_value());
}

TEST(Files, ExistsDeleteAndRename) {
    TempFolder folder;
    const auto file = folder / "Booster data.json";
    EXPECT_FALSE(Exists(file));
    WriteFile(file, "b");
    EXPECT_TRUE(Exists(file));

    const auto aside = folder / "Booster data.json.bad";
    EXPECT_TRUE(Rename(file, aside));
    EXPECT_FALSE(Exists(file));
    EXPECT_EQ(FileContent(aside), "b");

    log::Capture capture;
    EXPECT_TRUE(Delete(aside));
    EXPECT_FALSE(Exists(aside));
    // Deleting a file that is already gone succeeds and logs nothing, unlike the rename of a
    // missing file below.
    EXPECT_TRUE(Delete(aside));
    EXPECT_TRUE(capture.Entries().empty());

    EXPECT_FALSE(Rename(folder / "missing", folder / "other"));
    EXPECT_EQ(capture.Errors().size(), 1u);

    std::filesystem::create_directory(folder / "folder");
    WriteFile(folder / "folder" / "inside", "i");
    // A folder with something in it is not deleted. Its error is the second in the same capture,
    // after that of the rename.
    EXPECT_FALSE(Delete(folder / "folder"));
    EXPECT_EQ(capture.Errors().size(), 2u);
    EXPECT_TRUE(Exists(folder / "folder" / "inside"));
}

// Sets or clears an environment variable for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        // The value is copied, as the pointer from getenv may not hold once the variable is
        // changed. If the variable was not set, saved_ stays empty and the destructor unsets it
        // again.
        if (const char* old = std::getenv(name)) saved_ = old;
        // Null removes the variable, while an empty string sets it to nothing; the cases below
        // need both.
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentVariable() {
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(DataFolder, DefaultFollowsTheUsersDataFolder) {
    // A relative or empty XDG_DATA_HOME is passed over in favour of the home folder. With neither
    // variable set, the path falls back to one below the current folder.
    const struct {
        const char* xdg;
        const char* home;
        std::filesystem::path expected;
    } cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/poppet"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/poppet"},
        {"", "/home/player", "/home/player/.local/share/poppet"},
        {nullptr, nullptr, std::filesystem::current_path() / "poppet-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EnvironmentVariable xdg("XDG_DATA_HOME", c.xdg);
        EnvironmentVariable home("HOME", c.home);
        EXPECT_EQ(DefaultPersistentDataPath(), c.expected);
    }
}

TEST(DataFolder, TheChosenFolderIsCreatedOnFirstUse) {
    TempFolder folder;
    const auto chosen = folder / "profiles" / "one";
    SetPersistentDataPath(chosen);
    EXPECT_FALSE(Exists(chosen));
    // Asking for the path is what creates the folder, its missing parent included; choosing it
    // above created nothing.
    EXPECT_EQ(PersistentDataPath(), chosen);
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_EQ(PersistentFilePath("saves.json"), chosen / "saves.json");

    EnvironmentVariable xdg("XDG_DATA_HOME", (folder.Path() / "xdg").c_str());
    // An empty path drops the choice, and the default is worked out from the environment as it is
    // now, so the variable has to be set first.
    SetPersistentDataPath({});
    EXPECT_EQ(PersistentDataPath(), folder / "xdg" / "poppet");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "xdg" / "poppet"));
}

TEST(DataFolder, AFolderThatCannotBeCreatedIsLoggedOnce) {
    TempFolder folder;
    WriteFile(folder / "plain", "x");
    SetPersistentDataPath(folder / "plain" / "data");
    log::Capture capture;
    // The path is returned although the folder could not be made, and the second call adds no
    // further error.
    EXPECT_EQ(PersistentDataPath(), folder / "plain" / "data");
    EXPECT_EQ(PersistentDataPath(), folder / "plain" / "data");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find((folder / "plain" / "data").string()), std::string::npos);
    // The choice lasts beyond this test, so it is dropped before the temporary folder goes.
    SetPersistentDataPath({});
}

TEST(DataFolder, ARelativeChoiceIsFixedToTheCurrentFolder) {
    TempFolder folder;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    SetPersistentDataPath("runs/data");
    // The current folder changes back before the path is asked for, so the result shows that it
    // was fixed when chosen. It also leaves the temporary folder before that is removed.
    std::filesystem::current_path(previous);
    EXPECT_EQ(PersistentDataPath(), folder / "runs" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "runs" / "data"));
    SetPersistentDataPath({});
}

}  // namespace
}  // namespace engine::io::testing
