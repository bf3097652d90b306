// Two rules of the house checked on every build: a member's name ends in an
// underscore (`wallet_`), never starts with one; and no production file grows
// past five hundred lines (split it by job instead). The fields of a saved
// record keep the names they are saved under, whatever their spelling.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Both rules scan just these folders under the source root, so a new top-level folder stays
// unchecked until it is added here.
const std::vector<std::string> kProductionFolders = {"engine",     "foundation", "data",         "shell",
                                                     "economy",    "field",      "gods",         "loot",
                                                     "activities", "tutorial",   "monetization", "app"};

// The greatest length that passes: a file of 500 lines is accepted, one of 501 is reported.
constexpr std::size_t kMostLines = 500;

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments, string literals and character literals blanked
// out, lines kept where they were.
std::string CodeOnly(const std::string& text) {
    // The scan reads text and overwrites characters only in this copy, so the length never changes
    // and every offset and line number still agrees with the source.
    std::string out = text;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // Blanks from up to but not including to. The test against n lets callers pass npos or an end
    // past the text.
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k) {
            if (out[k] != '\n') out[k] = ' ';
        }
    };
    while (i < n) {
        if (text.compare(i, 2, "//") == 0) {
            const std::size_t end = text.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? n : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            // Searching from i + 2 keeps the star of the opener from counting as part of the
            // closer. An unclosed comment blanks the rest of the text.
            const std::size_t end = text.find("*/", i + 2);
            blank(i, end == std::string::npos ? n : end + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (text[i] == '"' || (text[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
            // An apostrophe right after a letter or digit is no opening quote: the separator in
            // 1'000 would otherwise blank the code after it.
            const char quote = text[i];
            // A backslash moves k on by two, so an escaped quote does not end the literal. An
            // unescaped newline does end it, which keeps a stray quote from blanking the following
            // lines.
            std::size_t k = i + 1;
            while (k < n && text[k] != quote && text[k] != '\n') k += text[k] == '\\' ? 2 : 1;
            blank(i, k + 1);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The names of the fields of the saved records: the lists of every
// POPPET_RECORD in the text.
void CollectRecordFields(const std::string& text, std::set<std::string>& fields) {
    // The list runs to the first closing parenthesis and may span several lines, since [^)]
    // matches newlines too.
    static const std::regex record(R"(POPPET_RECORD(?:_DERIVED)?\(([^)]*)\))");
    static const std::regex name(R"(\w+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), record); it != std::sregex_iterator(); ++it) {
        // A named copy, because the inner iterators point into it and would dangle on a temporary.
        const std::string list = (*it)[1];
        for (auto n = std::sregex_iterator(list.begin(), list.end(), name); n != std::sregex_iterator(); ++n) {
            // The record's type name lands in the set as well: POPPET_RECORD(Saved, _count) gives
            // Saved and _count.
            fields.insert((*n)[0]);
        }
    }
}

// Every name in the code that starts with an underscore and a lower-case
// letter, saved record fields aside, as "line: name".
std::vector<std::string> LeadingUnderscoreNames(const std::string& text, const std::set<std::string>& recordFields) {
    // The character before the underscore must not be a word character, so wallet_count is passed
    // over. A double underscore or an underscore before a capital does not match either.
    static const std::regex leading(R"((^|[^\w])(_[a-z]\w*))");
    std::vector<std::string> found;
    std::istringstream lines(CodeOnly(text));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), leading); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[2];
            // The exemption goes by name alone: a name saved by one record is accepted wherever it
            // appears, even as an ordinary member of another class.
            if (!recordFields.contains(name)) found.push_back(std::to_string(number) + ": " + name);
        }
    }
    return found;
}

// Extensions are given with their dot and compared exactly. The order of the result is whatever
// the directory iterator yields.
std::vector<fs::path> ProductionFiles(const std::vector<std::string>& extensions) {
    std::vector<fs::path> files;
    const fs::path root = POPPET_SOURCE_DIR;
    for (const std::string& folder : kProductionFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = entry.path().extension().string();
            for (const std::string& wanted : extensions) {
                if (ext == wanted) files.push_back(entry.path());
            }
        }
    }
    return files;
}

TEST(HouseNames, TheCheckSeesMembersAndNotTextsOrComments) {
    // _wallet sits in a comment, _price in a string, and _count is a saved field, which leaves
    // _stock on the sixth line as the one name to report.
    const std::string header =
        "// the old _wallet is gone\n"
        "struct Saved { int _count = 0; };\n"
        "POPPET_RECORD(Saved, _count)\n"
        "class Shop {\n"
        "    const char* key_ = \"_price\";\n"
        "    int _stock = 0;\n"
        "    char mark_ = '_';\n"
        "};\n";
    std::set<std::string> fields;
    CollectRecordFields(header, fields);
    EXPECT_EQ(fields.count("_count"), 1u);
    EXPECT_EQ(LeadingUnderscoreNames(header, fields), std::vector<std::string>{"6: _stock"});
}

TEST(HouseNames, NoProductionHeaderNamesAMemberWithALeadingUnderscore) {
    const std::vector<fs::path> headers = ProductionFiles({".h"});
    // Guards against a wrong root or missing folders, where an empty scan would let the rule pass
    // unnoticed.
    ASSERT_GT(headers.size(), 100u);
    std::set<std::string> recordFields;
    // Fields are gathered from all headers before any is judged, so the outcome does not depend on
    // the order in which they are visited.
    for (const fs::path& header : headers) CollectRecordFields(ReadText(header), recordFields);
    std::string report;
    for (const fs::path& header : headers) {
        for (const std::string& name : LeadingUnderscoreNames(ReadText(header), recordFields)) {
            report += "\n  " + fs::relative(header, POPPET_SOURCE_DIR).generic_string() + ":" + name;
        }
    }
    EXPECT_TRUE(report.empty()) << "names with a leading underscore (end them in one instead):" << report;
}

TEST(HouseLengths, NoProductionFileIsOverFiveHundredLines) {
    const std::vector<fs::path> files = ProductionFiles({".h", ".cpp"});
    ASSERT_GT(files.size(), 100u);
    std::string report;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::size_t lines = 0;
        // A last line without a newline still counts, while a final newline adds no extra line.
        for (std::string line; std::getline(in, line);) ++lines;
        if (lines > kMostLines) {
            report += "\n  " + fs::relative(file, POPPET_SOURCE_DIR).generic_string() + ": " + std::to_string(lines);
        }
    }
    EXPECT_TRUE(report.empty()) << "production files over " << kMostLines << " lines (split them by job):" << report;
}

}  // namespace
