#pragma once

#include "engine/log/Log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

// What the fuzz targets share: a quiet log (the game reports every bad
// value, which is what the targets feed it all day), a folder of their own
// for files, and a way to stop on a broken promise so that libFuzzer keeps
// the input.
namespace game::fuzz {

// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Turns the console log off once; the log captures still see everything.
inline void Quiet() {
    static const bool quiet = [] {
        engine::log::SetConsoleOutput(false);
        return true;
    }();
    (void)quiet;
}

// A folder of this process for the files a target writes, made once and
// emptied at every call.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("poppet-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("poppet-fuzz-" + std::to_string(::getpid())),
                                        ignored);
        });
        return path;
    }();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    return folder;
}

// Stops the run: the input broke a promise the code makes.
[[noreturn]] inline void Broken(std::string_view what) {
    std::fprintf(stderr, "broken promise: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

}  // namespace game::fuzz
