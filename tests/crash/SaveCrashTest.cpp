#include "tests/shell/save/SaveTestSupport.h"

#include "engine/log/Log.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

// A game that saves without pause is killed at random moments; after every
// kill the saved game must load whole, and never go back in time.
namespace game::testing {
namespace {

constexpr int kKills = 16;
constexpr int kMaxKillDelayMs = 60;
constexpr int kPayloadItems = 1500;

// The owners the crash test saves through: a main-save section and two
// component files.
void RegisterOwners(Session& session) {
    for (ELoadStep step : {ELoadStep::RootController, ELoadStep::WalletService, ELoadStep::SkullsService}) {
        session.cast.Register(*session.save, step);
    }
}

int CounterOf(const std::optional<Json>& section) {
    if (!section || !section->contains("counter")) return 0;
    return (*section)["counter"].get<int>();
}

// The child's loop: loads, then saves every frame until it is killed (or
// until the test program that started it is gone). It writes one byte to
// `ready` once it has saved at least once.
void SaveUntilKilled(int ready, pid_t parent) {
    engine::log::SetConsoleOutput(false);
    engine::SystemClock clock;
    engine::SignalBus bus;
    DeclareGameSignals(bus);
    Session session(clock, bus);
    RegisterOwners(session);
    session.Step();

    Json payload = Json::array();
    for (int i = 0; i < kPayloadItems; ++i) {
        payload.push_back(Json{{"id", "unit-" + std::to_string(i)}, {"cell", {{"x", i % 7}, {"y", i % 9}}}});
    }
    int counter = CounterOf(session.cast.Section(ELoadStep::RootController).handed);
    bool announced = false;
    while (::getppid() == parent) {
        ++counter;
        session.cast.Section(ELoadStep::RootController).live = Json{{"counter", counter}, {"payload", payload}};
        session.cast.File(ELoadStep::WalletService).Change(counter, std::string(4096, 'g'));
        session.cast.File(ELoadStep::SkullsService).Change(counter);
        session.save->CallSaveData();
        session.Step();
        if (!announced) {
            announced = ::write(ready, "r", 1) == 1;
        }
    }
}

// The child's whole life: it never returns into the test program.
[[noreturn]] void SaveInALoop(int ready, pid_t parent) {
    try {
        SaveUntilKilled(ready, parent);
    } catch (...) {
        ::_exit(2);
    }
    ::_exit(0);
}

// What the last reload found.
struct Progress {
    int main = 0;
    int wallet = 0;
    int skulls = 0;
};

class SaveCrashTest : public SaveTest {
protected:
    // Loads the saved game as a start would, checking that it is whole.
    Progress Reload() {
        engine::log::Capture capture;
        auto session = NewSession();
        RegisterOwners(*session);
        session->Step();
        EXPECT_TRUE(capture.Errors().empty()) << ::testing::PrintToString(capture.Errors());
        EXPECT_TRUE(session->cast.File(ELoadStep::WalletService).foundFile);
        EXPECT_TRUE(session->cast.File(ELoadStep::SkullsService).foundFile);
        const std::optional<Json>& root = session->cast.Section(ELoadStep::RootController).handed;
        EXPECT_TRUE(root.has_value() && (*root)["payload"].size() == kPayloadItems) << "the main save is whole";
        for (const std::string& name : FolderContent()) {
            EXPECT_EQ(name.find(".corrupt"), std::string::npos) << name;
            EXPECT_EQ(name.find(".tmp."), std::string::npos) << name << " left after the reload";
        }
        return {CounterOf(root), session->cast.File(ELoadStep::WalletService).data.value,
                session->cast.File(ELoadStep::SkullsService).data.value};
    }
};

TEST_F(SaveCrashTest, EveryReloadAfterAKillFindsAWholeSave) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelay(0, kMaxKillDelayMs);

    const pid_t parent = ::getpid();
    Progress last;
    for (int kills = 1; kills <= kKills; ++kills) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            SaveInALoop(pipeEnds[1], parent);
        }
        ::close(pipeEnds[1]);
        // The child writes its byte after its first save, or closes the pipe
        // by ending.
        pollfd ready{pipeEnds[0], POLLIN, 0};
        char byte = 0;
        const bool saved = ::poll(&ready, 1, -1) == 1 && ::read(pipeEnds[0], &byte, 1) == 1;
        ::close(pipeEnds[0]);
        if (saved) std::this_thread::sleep_for(std::chrono::milliseconds(killDelay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(saved) << "the child never saved";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended before it was killed";

        const Progress now = Reload();
        EXPECT_GE(now.main, last.main);
        EXPECT_GE(now.wallet, last.wallet);
        EXPECT_GE(now.skulls, last.skulls);
        EXPECT_GT(now.main, 0);
        if (::testing::Test::HasFailure()) break;
        last = now;
    }
}

}  // namespace
}  // namespace game::testing
