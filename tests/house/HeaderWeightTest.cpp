// Headers of the field stay light: what a header pulls in, directly and
// through the headers it includes, stays below a hundred of the project's
// own headers. A header that needs a collaborator only by reference or
// pointer declares it ahead instead of including it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostProjectHeaders = 100;

// The project headers a file names in `#include "..."` lines, by their
// path from the source root.
std::vector<std::string> IncludesOf(const fs::path& file) {
    std::vector<std::string> out;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        const auto hash = text.find_first_not_of(" \t");
        if (hash == std::string::npos || text[hash] != '#') continue;
        const auto word = text.find("include", hash);
        if (word == std::string::npos) continue;
        const auto open = text.find('"', word);
        const auto close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos) continue;
        out.push_back(text.substr(open + 1, close - open - 1));
    }
    return out;
}

// Every project header reached from the file, itself left out.
std::set<std::string> Closure(const fs::path& root, const std::string& header,
                              std::map<std::string, std::vector<std::string>>& cache) {
    std::set<std::string> seen;
    std::vector<std::string> pending{header};
    while (!pending.empty()) {
        const std::string file = pending.back();
        pending.pop_back();
        auto found = cache.find(file);
        if (found == cache.end()) found = cache.emplace(file, IncludesOf(root / file)).first;
        for (const std::string& target : found->second) {
            if (!fs::is_regular_file(root / target) || !seen.insert(target).second) continue;
            pending.push_back(target);
        }
    }
    seen.erase(header);
    return seen;
}

TEST(HeaderWeight, NoFieldHeaderPullsInAHundredProjectHeaders) {
    const fs::path root = POPPET_SOURCE_DIR;
    std::map<std::string, std::vector<std::string>> cache;
    std::size_t headers = 0;
    std::string heavy;
    for (const auto& entry : fs::recursive_directory_iterator(root / "field")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        ++headers;
        const std::string header = fs::relative(entry.path(), root).generic_string();
        const std::size_t count = Closure(root, header, cache).size();
        if (count >= kMostProjectHeaders) heavy += "\n  " + header + " pulls in " + std::to_string(count);
    }
    ASSERT_GT(headers, 50u);
    EXPECT_TRUE(heavy.empty()) << "headers of the field that pull in " << kMostProjectHeaders
                               << " or more project headers:" << heavy;
}

}  // namespace
