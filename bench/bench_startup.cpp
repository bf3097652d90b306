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

// The bare SDL program that shows one text, beside the benchmark.
std::filesystem::path BareBinary() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return self.parent_path() / "bench_bare_sdl_text";
}

// Starts a program and answers the seconds from the process's start to the
// first output line that holds the marker; the program is then stopped.
// Negative when the line never came.
double SecondsToLine(std::vector<std::string> args, const std::string& marker) {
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
        if (seen.find(marker) != std::string::npos) {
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

// The lines the game logs: on the game scene's first frame, and once its
// first frame (the loading screen's) is drawn.
constexpr const char* kFirstGameFrame = "First game-scene frame";
constexpr const char* kFirstDrawnFrame = "First frame drawn";

// Starts the game and answers the seconds from the process's start to the
// line with the marker. Negative when it never came.
double SecondsToGameLine(bool headless, const std::filesystem::path& dataDir, const std::string& marker) {
    std::filesystem::remove_all(dataDir);
    std::vector<std::string> args = {GameBinary().string(), "--data-dir", dataDir.string(), "--frames", "100000"};
    if (headless) args.insert(args.begin() + 1, "--headless");
    return SecondsToLine(std::move(args), marker);
}

// Times the game's start up to the marker, then the bare SDL program's as
// many times, in the same run: x_bare is the game's mean over the bare
// program's.
void Run(benchmark::State& state, bool headless, const std::string& marker) {
    if (!headless && std::getenv("DISPLAY") == nullptr) setenv("SDL_VIDEODRIVER", "dummy", 0);
    const auto dataDir = std::filesystem::temp_directory_path() /
                         (headless ? "poppet-bench-startup-headless" : "poppet-bench-startup-window");
    double gameSeconds = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const double seconds = SecondsToGameLine(headless, dataDir, marker);
        if (seconds < 0) {
            state.SkipWithError("the game never logged the line it is timed to");
            break;
        }
        state.SetIterationTime(seconds);
        gameSeconds += seconds;
        ++runs;
    }
    double bareSeconds = 0.0;
    int bareRuns = 0;
    for (int i = 0; i < runs; ++i) {
        std::vector<std::string> args = {BareBinary().string()};
        if (headless) args.push_back("--headless");
        const double seconds = SecondsToLine(std::move(args), "Drew one text");
        if (seconds < 0) break;
        bareSeconds += seconds;
        ++bareRuns;
    }
    if (runs > 0 && bareRuns > 0) {
        const double bareMean = bareSeconds / bareRuns;
        state.counters["bare_ms"] = bareMean * 1000.0;
        state.counters["x_bare"] = gameSeconds / runs / bareMean;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

// Process start to the first game-scene frame without a window: the real
// game with the null renderer, unpaced frames.
void BM_StartupHeadless(benchmark::State& state) { Run(state, true, kFirstGameFrame); }
BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The same with the window (SDL's dummy video driver when there is no
// display): frames are paced to real time, so the loading screen's one-second
// bar and the services' start-up are part of it.
void BM_StartupWindowed(benchmark::State& state) { Run(state, false, kFirstGameFrame); }
BENCHMARK(BM_StartupWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Process start to the window's first drawn frame (the loading screen's),
// beside the bare SDL window drawing one text.
void BM_FirstFrameWindowed(benchmark::State& state) { Run(state, false, kFirstDrawnFrame); }
BENCHMARK(BM_FirstFrameWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
