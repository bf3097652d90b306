#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The game's binary beside the benchmark's folder.
std::filesystem::path GameBinary() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path().parent_path() / "poppet";
}

// Starts the game and answers the seconds from the process's start to the
// line it logs on the game scene's first frame; the game is then stopped.
// Negative when the line never came.
double SecondsToFirstGameFrame(bool headless, const std::filesystem::path& dataDir) {
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args = {GameBinary().string(), "--data-dir", dataDir.string(), "--frames", "100000"};
    if (headless) args.insert(args.begin() + 1, "--headless");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return -1;
    }
    std::string seen;
    double seconds = -1;
    char buffer[4096];
    while (true) {
        const ssize_t count = ::read(out[0], buffer, sizeof buffer);
        if (count <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(count));
        if (seen.find("First game-scene frame") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            break;
        }
        if (seen.size() > (1u << 20)) seen.erase(0, seen.size() - 4096);
    }
    ::kill(pid, SIGTERM);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return seconds;
}

void Run(benchmark::State& state, bool headless) {
    if (!headless && std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto dataDir = std::filesystem::temp_directory_path() /
                         (headless ? "poppet-bench-startup-headless" : "poppet-bench-startup-window");
    for (auto _ : state) {
        const double seconds = SecondsToFirstGameFrame(headless, dataDir);
        if (seconds < 0) {
            state.SkipWithError("the game never showed its game scene");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

// Process start to the first game-scene frame without a window: the real
// game with the null renderer, unpaced frames.
void BM_StartupHeadless(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with the window (SDL's dummy video driver when there is no
// display): frames are paced to real time, so the loading screen's one-second
// bar and the services' start-up are part of it.
void BM_StartupWindowed(benchmark::State& state) { Run(state, false); }
BENCHMARK(BM_StartupWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
