#include "fuzz/FuzzSupport.h"
#include "tests/support/ShippedGame.h"

#include <fstream>

// The whole game over one fuzzed file: the first byte picks which of the
// player's files the rest of the input replaces in a played game's folder;
// the shipped game then starts over it, reaches its field, plays a few
// frames and saves as it quits. It must start whatever the file holds.
namespace {

const char* const kFiles[] = {
    "saves.json",          "Energy saved data.json", "Wallet data.json",
    "Skulls saved data.json", "Booster data.json",   "Game event saved data.json",
    "local_notifications.json", "store_transactions.json", "remote_config.json",
    "Loot saved data.json",
};

// The files of a short game, played once per process.
const std::filesystem::path& PlayedFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("poppet-fuzz-played-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        {
            game::testing::ShippedGame game(path, game::testing::ShippedGameClock());
            if (!game.ReachField()) game::fuzz::Broken("the shipped game never reached its field");
            game.Console().Execute("unit.spawn 3 1");
            game.Console().Execute("booster.add Box 1 600");
            game.Frames(30);
            game.Quit();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("poppet-fuzz-played-" + std::to_string(::getpid())),
                                        ignored);
        });
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    if (size == 0) return 0;
    const std::filesystem::path& played = PlayedFolder();
    const std::filesystem::path& folder = game::fuzz::ScratchFolder();
    for (const auto& entry : std::filesystem::directory_iterator(played)) {
        std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
    }
    const char* file = kFiles[data[0] % std::size(kFiles)];
    std::ofstream(folder / file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));

    game::testing::ShippedGame game(folder, game::testing::ShippedGameClock());
    if (!game.ReachField()) game::fuzz::Broken("the game never reached its field over the fuzzed file");
    game.Frames(30);
    game.Quit();
    return 0;
}
