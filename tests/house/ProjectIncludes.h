#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace house {

struct Include {
    std::string target;  // as written, from the source root
    int line = 0;
};

// The project includes of a file: its `#include "..."` lines.
inline std::vector<Include> IncludesOf(const std::filesystem::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        const auto hash = text.find_first_not_of(" \t");
        if (hash == std::string::npos || text[hash] != '#') continue;
        const auto word = text.find("include", hash);
        if (word == std::string::npos) continue;
        const auto open = text.find('"', word);
        const auto close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos) continue;
        out.push_back({text.substr(open + 1, close - open - 1), number});
    }
    return out;
}

}  // namespace house
