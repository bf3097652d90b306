#pragma once

#include "engine/json/Json.h"
#include "engine/json/Text.h"
#include "tests/support/PoppetRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Runs the built game binary in child processes over one data folder, ends
// it on purpose, and reads back what it left: for the kill tests of saving.
namespace game::testing::kill {

namespace fs = std::filesystem;

// The exit code of a game that the commit hook (POPPET_KILL_AT) ended.
inline constexpr int kKilledAtCommit = 86;

using game::testing::PoppetBinary;

// One run of the game in a child process.
class GameProcess {
public:
    // Starts `poppet --headless --frames N --data-dir folder [--script script]`
    // with the environment variable POPPET_KILL_AT set when `killAt` is not
    // empty; its output goes to `log`.
    GameProcess(const fs::path& folder, int frames, const std::optional<fs::path>& script,
                const std::string& killAt, const fs::path& log) {
        std::vector<std::string> args = {PoppetBinary().string(), "--headless", "--frames", std::to_string(frames),
                                         "--data-dir", folder.string(), "--seed", "7"};
        if (script) {
            args.push_back("--script");
            args.push_back(script->string());
        }
        pid_ = ::fork();
        if (pid_ != 0) return;
        // The child: the game alone, never back into the test program.
        if (killAt.empty()) {
            ::unsetenv("POPPET_KILL_AT");
        } else {
            ::setenv("POPPET_KILL_AT", killAt.c_str(), 1);
        }
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        if (in >= 0) ::dup2(in, 0);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }

    // The exit code, or -signal for a process ended by a signal.
    int Wait() {
        if (waited_) return code_;
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        waited_ = true;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
        return code_;
    }
    // Ends it as a power button or the system's killer would.
    // Asks the game to quit, as the system does at shutdown (SIGTERM): it
    // saves and ends as at the end of its frames.
    void AskToQuit() {
        if (!waited_) ::kill(pid_, SIGTERM);
    }
    void KillNow() {
        if (!waited_) ::kill(pid_, SIGKILL);
    }
    // True while it runs.
    bool Running() {
        if (waited_) return false;
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == 0) return true;
        waited_ = true;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
        return false;
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
    int code_ = -1;
};

// Runs the game to its end; answers the exit code.
inline int RunGame(const fs::path& folder, int frames, const std::optional<fs::path>& script = std::nullopt,
                   const std::string& killAt = {}, const fs::path& log = "/dev/null") {
    GameProcess game(folder, frames, script, killAt, log);
    return game.Wait();
}

inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The JSON a save file holds (after its byte-order mark), or null.
inline engine::json::Json ReadSave(const fs::path& path) {
    std::string text = ReadText(path);
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const std::optional<engine::json::Json> json = engine::json::Parse(text);
    return json ? *json : engine::json::Json();
}

// A copy of a folder's files into a fresh folder.
inline void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) fs::copy(entry.path(), to / entry.path().filename());
}

// Checks that every file of a folder reads back whole: each JSON file is an
// object, and nothing a write leaves on its way (a temporary file, a commit
// record, a kept-aside damaged file) is there.
inline void ExpectWholeFolder(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find(".tmp."), std::string::npos) << name << " is left";
        EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name << " was kept aside as damaged";
        EXPECT_NE(name, "poppet.commit") << "a commit record is left";
        if (name.ends_with(".json")) {
            EXPECT_TRUE(ReadSave(entry.path()).is_object()) << name << " does not read back";
        }
    }
}

}  // namespace game::testing::kill
