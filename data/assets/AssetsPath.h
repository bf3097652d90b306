#pragma once

#include <filesystem>

namespace game {

// The folder the game reads its assets from: the one given to SetAssetsPath,
// or else "<folder of the executable>/../assets" when that folder exists,
// or else "./assets".
std::filesystem::path AssetsPath();

// Makes the game read its assets from another folder; an empty path brings
// back the default.
void SetAssetsPath(std::filesystem::path path);

// The folder of the game-data worksheets: "<assets>/worksheets".
std::filesystem::path WorksheetsPath();
// The folder of the asset-registry worksheets: "<assets>/worksheets/registries".
std::filesystem::path RegistryWorksheetsPath();
// The folder of the localization worksheet: "<assets>/worksheets/localization".
std::filesystem::path LocalizationWorksheetsPath();

}  // namespace game
