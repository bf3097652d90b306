// The layers of the source tree, checked on every build: each top-level
// folder includes only the folders below it, and no two files include each
// other, directly or round a longer loop.

#include "tests/house/ProjectIncludes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up: a folder may include its own files and those of the
// folders before it.
const std::vector<std::string> kLayers = {"engine",     "foundation", "data",     "shell",
                                          "economy",    "field",      "gods",     "loot",
                                          "activities", "tutorial",   "monetization", "app"};

int LayerOf(const std::string& folder) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    return it == kLayers.end() ? -1 : static_cast<int>(it - kLayers.begin());
}

using house::Include;
using house::IncludesOf;

std::string TopFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

// Every production source file, by its path from the source root.
std::map<std::string, std::vector<Include>> ProductionFiles(const fs::path& root) {
    std::map<std::string, std::vector<Include>> files;
    for (const std::string& layer : kLayers) {
        if (!fs::is_directory(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            files[fs::relative(entry.path(), root).generic_string()] = IncludesOf(entry.path());
        }
    }
    return files;
}

TEST(IncludeLayers, NoFolderIncludesAFolderAboveIt) {
    const auto files = ProductionFiles(POPPET_SOURCE_DIR);
    ASSERT_GT(files.size(), 100u);
    std::vector<std::string> wrong;
    for (const auto& [file, includes] : files) {
        const std::string folder = TopFolder(file);
        for (const Include& include : includes) {
            const std::string target = TopFolder(include.target);
            const int layer = LayerOf(target);
            if (layer < 0 || layer <= LayerOf(folder)) continue;
            wrong.push_back(file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\": " +
                            folder + "/ sits below " + target + "/");
        }
    }
    std::string report;
    for (const std::string& w : wrong) report += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << "includes against the layer order:" << report;
}

TEST(IncludeLayers, NoFilesIncludeEachOtherRoundALoop) {
    const auto files = ProductionFiles(POPPET_SOURCE_DIR);
    // Depth-first over the include graph, with an explicit stack; a file met
    // again while it is still open closes a loop.
    enum class Mark { None, Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> loops;
    for (const auto& [start, unused] : files) {
        if (marks[start] != Mark::None) continue;
        struct Frame {
            std::string file;
            std::size_t next = 0;
        };
        std::vector<Frame> stack{{start}};
        marks[start] = Mark::Open;
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto found = files.find(top.file);
            const std::vector<Include>& includes = found->second;
            if (top.next == includes.size()) {
                marks[top.file] = Mark::Done;
                stack.pop_back();
                continue;
            }
            const std::string target = includes[top.next++].target;
            if (!files.contains(target)) continue;
            Mark& mark = marks[target];
            if (mark == Mark::Open) {
                std::string loop;
                bool in = false;
                for (const Frame& f : stack) {
                    in = in || f.file == target;
                    if (in) loop += f.file + " -> ";
                }
                loops.push_back(loop + target);
            } else if (mark == Mark::None) {
                mark = Mark::Open;
                stack.push_back({target});
            }
        }
    }
    std::string report;
    for (const std::string& l : loops) report += "\n  " + l;
    EXPECT_TRUE(loops.empty()) << "files that include each other:" << report;
}

}  // namespace
