/*
 * Feeds arbitrary input to the script reader, the line splitter and the command registry. The
 * registry is built on first use and shared by later inputs, and its handlers do nothing, so a run
 * exercises the reading of lines and arguments rather than the effect of a command.
 */
#include "field/units/EBoxType.h"
#include "fuzz/FuzzSupport.h"
#include "shell/debug/CommandScript.h"
#include "shell/debug/DebugCommandRegistry.h"

#include <cstdint>
#include <string>

// The console's command lines and the --script files: the input is read as
// a script, and each of its lines is run as a console line against commands
// of every argument type the game's commands take.
namespace {

game::DebugCommandRegistry& Registry() {
    // Held by a pointer that is never deleted, so its destructor does not run at exit.
    static game::DebugCommandRegistry* registry = [] {
        auto* commands = new game::DebugCommandRegistry();
        commands->AddCommand<int, int>("unit.spawn", "x y", std::function<void(int, int)>([](int, int) {}));
        commands->AddCommand<int, game::EBoxType, int>("unit.spawnBox", "x y z",
                                                      std::function<void(int, game::EBoxType, int)>(
                                                          [](int, game::EBoxType, int) {}));
        commands->AddCommand<int>("grid.upgrade", "x", std::function<void(int)>([](int) {}));
        // The same name again without arguments, so that one command has two forms to choose
        // between.
        commands->AddCommand<>("grid.upgrade", "", std::function<void()>([] {}));
        commands->AddCommand<unsigned int, std::int64_t>(
            "numbers", "x y", std::function<void(unsigned int, std::int64_t)>([](unsigned int, std::int64_t) {}));
        commands->AddCommand<float, double, bool>("reals", "x y z",
                                                 std::function<void(float, double, bool)>([](float, double, bool) {}));
        commands->AddCommand<std::string>("text", "x", std::function<void(std::string)>([](std::string) {}));
        commands->Add("words", "any", [](const std::vector<std::string>&) {});
        return commands;
    }();
    return *registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    const std::string_view text = game::fuzz::Text(data, size);
    for (const game::ScriptLine& line : game::ParseCommandScript(text, "fuzz.txt")) {
        // The result is dropped: the split only has to get through the line.
        game::SplitCommandLine(line.command);
        Registry().Execute(line.command);
    }
    // The raw input also runs as a single command line, without the script reader in front of it.
    Registry().Execute(text);
    return 0;
}
