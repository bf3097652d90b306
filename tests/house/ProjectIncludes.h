#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace house {

struct Include {
    std::string target;  // from the source root when it names a project file, else as written
    int line = 0;
};

// The project's source root, as the include lines are written from it.
inline std::filesystem::path SourceRoot() { return std::filesystem::path(POPPET_SOURCE_DIR); }

// The file an include names, from the source root: written from the root,
// or relative to the including file's folder ("Local.h", "../x/y.h"), in
// quotes or in angle brackets. Empty when it names no project file (a
// system or library header).
inline std::string ResolveInclude(const std::filesystem::path& file, const std::string& written) {
    namespace fs = std::filesystem;
    const fs::path root = fs::weakly_canonical(SourceRoot());
    for (const fs::path& candidate : {root / written, file.parent_path() / written}) {
        std::error_code error;
        if (!fs::is_regular_file(candidate, error)) continue;
        const fs::path canonical = fs::weakly_canonical(candidate, error);
        if (error) continue;
        const fs::path relative = canonical.lexically_relative(root);
        if (relative.empty() || *relative.begin() == "..") continue;
        return relative.generic_string();
    }
    return {};
}

// The includes of a file: every `#include "..."` and `#include <...>` line,
// each project file named from the source root however it is written.
inline std::vector<Include> IncludesOf(const std::filesystem::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const auto hash = text.find_first_not_of(" \t");
        if (hash == std::string::npos || text[hash] != '#') continue;
        const auto word = text.find_first_not_of(" \t", hash + 1);
        if (word == std::string::npos || text.compare(word, 7, "include") != 0) continue;
        const auto open = text.find_first_of("\"<", word + 7);
        if (open == std::string::npos) continue;
        const auto close = text.find(text[open] == '<' ? '>' : '"', open + 1);
        if (close == std::string::npos) continue;
        const std::string written = text.substr(open + 1, close - open - 1);
        const std::string resolved = ResolveInclude(file, written);
        // An angle-bracketed name that is no project file is a system header.
        if (resolved.empty() && text[open] == '<') continue;
        out.push_back({resolved.empty() ? written : resolved, number});
    }
    return out;
}

}  // namespace house
