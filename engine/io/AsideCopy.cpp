/*
 * Finds a free name for a copy of damaged bytes, stopping without a write when a copy met on the
 * way already holds them.
 */
#include "engine/io/AsideCopy.h"

#include "engine/io/Files.h"

#include <string>

namespace engine::io {

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path aside = file;
    aside += ".corrupt";
    for (int number = 2; Exists(aside); ++number) {
        const std::optional<std::string> kept = ReadAllText(aside);
        if (kept && *kept == bytes) return std::nullopt;
        // At number 101 the name is ".corrupt.100", which exists without being known to hold these
        // bytes; leaving the loop here overwrites it.
        if (number > kAsideNames) break;
        aside = file;
        aside += ".corrupt." + std::to_string(number);
    }
    if (!AtomicWrite(aside, bytes)) return std::nullopt;
    return aside;
}

}  // namespace engine::io
