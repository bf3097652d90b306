/*
 * Decides which folder the game reads its assets from and derives the worksheet folders from it.
 * An explicitly chosen folder wins over the environment variable, which wins over a search around
 * the running executable. The choice is one process-wide value, and the search runs again on each
 * request, so a new choice counts from the next call.
 */
#include "data/assets/AssetsPath.h"

#include <cstdlib>
#include <system_error>

namespace game {

namespace {

// An empty path means that no folder was chosen. The local static is built on first use, so
// callers do not depend on the order in which globals start.
std::filesystem::path& ChosenPath() {
    static std::filesystem::path path;
    return path;
}

// A folder that holds the game's worksheets.
bool HoldsAssets(const std::filesystem::path& folder) {
    std::error_code error;
    // With the error overload, a missing or unreadable folder answers false instead of throwing.
    return std::filesystem::is_directory(folder / "worksheets", error);
}

// Resolves links in the part of the path that exists; when that fails, it only tidies the text of
// the path.
std::filesystem::path Canonical(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path.lexically_normal() : canonical;
}

// Whether a path lies inside a folder (or is the folder).
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (folder.empty()) return false;
    const std::filesystem::path relative = Canonical(path).lexically_relative(Canonical(folder));
    // For the folder /b, /b/bin/poppet gives "bin/poppet" and is inside, while /c/poppet gives
    // "../c/poppet" and is not. The result is empty when no relative path can be formed.
    return !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path RunningExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable;
}

// Empty when the build does not define the folder; IsWithin then answers false and the source tree
// is never used.
std::filesystem::path BuildTree() {
#ifdef POPPET_BUILD_TREE_DIR
    return POPPET_BUILD_TREE_DIR;
#else
    return {};
#endif
}

std::filesystem::path SourceTreeAssets() {
#ifdef POPPET_SOURCE_ASSETS_DIR
    return POPPET_SOURCE_ASSETS_DIR;
#else
    return {};
#endif
}

}  // namespace

AssetsLocation FindAssetsOf(const std::filesystem::path& executable, const std::filesystem::path& buildTree,
                            const std::filesystem::path& sourceAssets) {
    if (!executable.empty()) {
        const std::filesystem::path folder = executable.parent_path();
        // For /usr/bin/poppet this is /usr/share/poppet.
        if (const std::filesystem::path installed = folder.parent_path() / "share" / "poppet"; HoldsAssets(installed)) {
            return {installed.lexically_normal(), "the installed game"};
        }
        if (const std::filesystem::path beside = folder / "assets"; HoldsAssets(beside)) {
            return {beside.lexically_normal(), "the executable's folder"};
        }
        if (IsWithin(executable, buildTree) && !sourceAssets.empty() && HoldsAssets(sourceAssets)) {
            return {sourceAssets, "the source tree"};
        }
    }
    return {std::filesystem::path("assets"), "the working folder"};
}

AssetsLocation FindAssets() {
    if (!ChosenPath().empty()) return {ChosenPath(), "--assets"};
    // A variable that is set but empty counts as not set.
    if (const char* named = std::getenv(kAssetsEnvironmentVariable); named != nullptr && *named != '\0') {
        return {std::filesystem::path(named), kAssetsEnvironmentVariable};
    }
    return FindAssetsOf(RunningExecutable(), BuildTree(), SourceTreeAssets());
}

std::filesystem::path AssetsPath() { return FindAssets().folder; }

void SetAssetsPath(std::filesystem::path path) {
    // Fixed to an absolute path now, so a later change of working folder does not move it. An
    // empty path skips this and stays empty, which clears the choice.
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
