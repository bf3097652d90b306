// Headers of the field stay light: what a header pulls in, directly and
// through the headers it includes, stays below a hundred of the project's
// own headers. A header that needs a collaborator only by reference or
// pointer declares it ahead instead of including it.

#include "tests/house/ProjectIncludes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostProjectHeaders = 100;

// Every project header reached from the file, itself left out.
std::set<std::string> Closure(const fs::path& root, const std::string& header,
                              std::map<std::string, std::vector<house::Include>>& cache) {
    std::set<std::string> seen;
    std::vector<std::string> pending{header};
    while (!pending.empty()) {
        const std::string file = pending.back();
        pending.pop_back();
        auto found = cache.find(file);
        if (found == cache.end()) found = cache.emplace(file, house::IncludesOf(root / file)).first;
        for (const house::Include& include : found->second) {
            if (!fs::is_regular_file(root / include.target) || !seen.insert(include.target).second) continue;
            pending.push_back(include.target);
        }
    }
    seen.erase(header);
    return seen;
}

TEST(HeaderWeight, NoFieldHeaderPullsInAHundredProjectHeaders) {
    const fs::path root = POPPET_SOURCE_DIR;
    std::map<std::string, std::vector<house::Include>> cache;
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
