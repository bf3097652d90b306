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
// 3. an "assets" (or "share/poppet/assets") folder beside the executable or
//    beside one of the folders above it, the nearest first;
// 4. the source tree's assets folder, when the game was built from one;
// 5. "assets" in the working folder.
// A folder of steps 3 to 5 counts only when it holds "worksheets". When
// none does, the answer is step 5's folder, which the data load then reports
// as missing.
AssetsLocation FindAssets();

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
