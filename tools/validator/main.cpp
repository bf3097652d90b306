// Checks the game's worksheets: poppet_validate [assets folder]
// Prints every issue with its file and cell and exits with 1 when there is
// any, else prints a summary and exits with 0.
#include <cstdio>
#include <filesystem>

#include "data/assets/AssetsPath.h"
#include "engine/log/Log.h"
#include "tools/validator/GameDataValidator.h"

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? std::filesystem::path(argv[1]) : game::AssetsPath();
    engine::log::SetConsoleOutput(false);
    const game::ValidationReport report = game::ValidateGameData(assets);
    for (const std::string& issue : report.issues) std::printf("%s\n", issue.c_str());
    if (!report.Ok()) {
        std::printf("%zu issue(s) in the game data of %s\n", report.issues.size(), assets.string().c_str());
        return 1;
    }
    std::printf("The game data of %s is valid: %d worksheets loaded in %.1f ms\n", assets.string().c_str(),
                report.worksheetCount, report.loadMilliseconds);
    return 0;
}
