#pragma once

#include <filesystem>
#include <string>

namespace game {

// Where the game's assets were found, and how: the folder and a short
// phrase that names its origin in messages ("--assets", "POPPET_ASSETS", ...).
struct AssetsLocation {
    std::filesystem::path folder;
    std::string origin;
};

// The environment variable that names the assets folder of an installed game.
inline constexpr const char* kAssetsEnvironmentVariable = "POPPET_ASSETS";

// Finds the folder the game reads its assets from, the first of:
// 1. the folder given to SetAssetsPath (the --assets option), as given;
// 2. the folder named by the environment variable POPPET_ASSETS, as given;
// 3. then FindAssetsOf the running executable: an installed game's assets,
//    or the assets of the source tree the game was built from.
AssetsLocation FindAssets();

// Where a game whose executable is at a path finds its assets when neither
// the option nor the environment names them, the first of:
// 1. "../share/poppet" from the executable's folder: the installed game
//    ("<prefix>/bin/poppet" reads "<prefix>/share/poppet");
// 2. "assets" beside the executable;
// 3. the source tree's assets folder, only while the executable lies in the
//    build tree it was built in, so an installed game never reads a clone;
// 4. "assets" in the working folder.
// A folder of steps 1 to 3 counts only when it holds "worksheets". When
// none does, the answer is step 4's folder, which the data load then reports
// as missing.
AssetsLocation FindAssetsOf(const std::filesystem::path& executable, const std::filesystem::path& buildTree,
                            const std::filesystem::path& sourceAssets);


// The folder FindAssets finds.
std::filesystem::path AssetsPath();

// Makes the game read its assets from another folder (a relative path is
// taken from the working folder now); an empty path brings back the search.
void SetAssetsPath(std::filesystem::path path);

// The folder of the game-data worksheets: "<assets>/worksheets".
std::filesystem::path WorksheetsPath();
// The folder of the asset-registry worksheets: "<assets>/worksheets/registries".
std::filesystem::path RegistryWorksheetsPath();
// The folder of the localization worksheet: "<assets>/worksheets/localization".
std::filesystem::path LocalizationWorksheetsPath();

}  // namespace game
