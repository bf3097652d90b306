#include "data/assets/AssetsPath.h"

#include <system_error>

namespace game {

namespace {

std::filesystem::path& ChosenPath() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path DefaultPath() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path besideExecutable = executable.parent_path() / ".." / "assets";
        if (std::filesystem::is_directory(besideExecutable, error)) return besideExecutable.lexically_normal();
    }
    return std::filesystem::path("assets");
}

}  // namespace

std::filesystem::path AssetsPath() {
    if (!ChosenPath().empty()) return ChosenPath();
    return DefaultPath();
}

void SetAssetsPath(std::filesystem::path path) { ChosenPath() = std::move(path); }

std::filesystem::path WorksheetsPath() { return AssetsPath() / "worksheets"; }

std::filesystem::path RegistryWorksheetsPath() { return WorksheetsPath() / "registries"; }

std::filesystem::path LocalizationWorksheetsPath() { return WorksheetsPath() / "localization"; }

}  // namespace game
