#include "data/assets/AssetsPath.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace game {

namespace {

std::filesystem::path& ChosenPath() {
    static std::filesystem::path path;
    return path;
}

// A folder that holds the game's worksheets.
bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "worksheets", error);
}

// The nearest assets folder beside the executable or one of its parents.
std::optional<std::filesystem::path> BesideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    for (std::filesystem::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
        for (const std::filesystem::path& candidate : {folder / "assets", folder / "share" / "poppet" / "assets"}) {
            if (HoldsAssets(candidate)) return candidate.lexically_normal();
        }
        if (folder == folder.root_path()) break;
    }
    return std::nullopt;
}

}  // namespace

AssetsLocation FindAssets() {
    if (!ChosenPath().empty()) return {ChosenPath(), "--assets"};
    if (const char* named = std::getenv(kAssetsEnvironmentVariable); named != nullptr && *named != '\0') {
        return {std::filesystem::path(named), kAssetsEnvironmentVariable};
    }
    if (auto found = BesideExecutable()) return {*found, "the executable's folder"};
#ifdef POPPET_SOURCE_ASSETS_DIR
    if (const std::filesystem::path source(POPPET_SOURCE_ASSETS_DIR); HoldsAssets(source)) {
        return {source, "the source tree"};
    }
#endif
    return {std::filesystem::path("assets"), "the working folder"};
}

std::filesystem::path AssetsPath() { return FindAssets().folder; }

void SetAssetsPath(std::filesystem::path path) {
    if (!path.empty() && path.is_relative()) {
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(path, error);
        if (!error) path = std::move(absolute);
    }
    ChosenPath() = std::move(path);
}

std::filesystem::path WorksheetsPath() { return AssetsPath() / "worksheets"; }

std::filesystem::path RegistryWorksheetsPath() { return WorksheetsPath() / "registries"; }

std::filesystem::path LocalizationWorksheetsPath() { return WorksheetsPath() / "localization"; }

}  // namespace game
