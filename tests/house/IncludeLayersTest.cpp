// The layers of the source tree, checked on every build: each top-level
// folder includes only the folders below it (however an include is written:
// from the root, relative to the file, in quotes or angle brackets), declares
// ahead no type that only a folder above it defines, and no two files include
// each other, directly or round a longer loop.

#include "tests/house/ProjectIncludes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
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

// An include is read as the compiler finds it: from the root or from the
// including file's folder, in quotes or in angle brackets; a system header
// is no project include.
TEST(IncludeLayers, IncludesAreReadHoweverTheyAreWritten) {
    const fs::path file = fs::path(POPPET_SOURCE_DIR) / "gods/altar/RitualAltarService.cpp";
    struct Case {
        const char* written;
        const char* resolved;
    };
    for (const Case& c : {Case{"../MetaGameService.h", "gods/MetaGameService.h"},
                          Case{"RitualAltarService.h", "gods/altar/RitualAltarService.h"},
                          Case{"gods/MetaGameService.h", "gods/MetaGameService.h"}, Case{"vector", ""},
                          Case{"../../../etc/hostname", ""}}) {
        EXPECT_EQ(house::ResolveInclude(file, c.written), c.resolved) << c.written;
    }
    const fs::path lines = fs::temp_directory_path() / "poppet-house-includes.cpp";
    std::ofstream(lines) << "# include <gods/MetaGameService.h>\n#include <vector>\n#include \"engine/log/Log.h\"\n";
    std::vector<std::string> targets;
    for (const Include& include : IncludesOf(lines)) targets.push_back(include.target);
    fs::remove(lines);
    EXPECT_EQ(targets, (std::vector<std::string>{"gods/MetaGameService.h", "engine/log/Log.h"}));
}

// The folders a type is defined in, by its name: every class, struct and
// enum defined (not only declared) in a production file.
std::map<std::string, std::set<int>> DefiningLayers(const fs::path& root) {
    static const std::regex definition(R"(^\s*(?:class|struct|enum\s+class|enum)\s+(\w+)(?:\s+final)?\s*(?::[^;]*)?\{?\s*$)");
    std::map<std::string, std::set<int>> layers;
    for (const std::string& layer : kLayers) {
        if (!fs::is_directory(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                std::smatch match;
                if (std::regex_match(line, match, definition)) layers[match[1]].insert(LayerOf(layer));
            }
        }
    }
    return layers;
}

// A type declared ahead ("class X;") is one the file's own folder or one
// below it defines: a folder that names a type of a folder above it depends
// on that folder as much as an include would.
TEST(IncludeLayers, NoFolderDeclaresAheadATypeOfAFolderAboveIt) {
    const fs::path root = POPPET_SOURCE_DIR;
    const std::map<std::string, std::set<int>> defined = DefiningLayers(root);
    ASSERT_GT(defined.size(), 200u);
    static const std::regex ahead(R"(^\s*(?:class|struct|enum\s+class)\s+(\w+)\s*(?::\s*[\w:]+\s*)?;)");
    std::vector<std::string> wrong;
    int examined = 0;
    for (const auto& [file, includes] : ProductionFiles(root)) {
        const int layer = LayerOf(TopFolder(file));
        std::ifstream in(root / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, ahead)) continue;
            ++examined;
            const auto found = defined.find(match[1]);
            if (found == defined.end() || *found->second.begin() <= layer) continue;
            wrong.push_back(file + ":" + std::to_string(number) + " declares " + std::string(match[1]) + ", which " +
                            kLayers[static_cast<std::size_t>(*found->second.begin())] + "/ defines");
        }
    }
    EXPECT_GT(examined, 100) << "the declarations ahead are found";
    std::string report;
    for (const std::string& w : wrong) report += "\n  " + w;
    EXPECT_TRUE(wrong.empty()) << "types of a folder above, declared ahead:" << report;
}

}  // namespace
