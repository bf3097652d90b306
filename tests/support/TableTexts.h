#pragma once

#include "data/localization/LocalizationDatabase.h"
#include "engine/bignum/LargeNumber.h"

#include <cctype>
#include <cstring>
#include <regex>
#include <sstream>
#include <string>

namespace game::testing {

// What the tests that read the game's texts share: whether a shown text is
// one of the localization table's, its numbers and placeholders aside.

inline std::string PlainText(const std::string& text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// A text the player reads as words: letters once tags are gone, and not a
// number such as "1.5K", "x50" or "+2".
inline bool HoldsWords(const std::string& text) {
    std::string plain = PlainText(text);
    if (!plain.empty() && (plain[0] == 'x' || plain[0] == '+')) plain.erase(0, 1);
    bool letters = false;
    for (unsigned char c : plain) letters = letters || std::isalpha(c) != 0 || c >= 0x80;
    return letters && !engine::LargeNumber::Parse(plain);
}

// True when the text is the table's text, its placeholders ("{level}")
// standing for any value.
inline bool IsTableText(const std::string& text, const std::string& translated) {
    if (translated.find('{') == std::string::npos) return text == translated;
    std::string pattern;
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const char c = translated[i];
        const std::size_t close = c == '{' ? translated.find('}', i) : std::string::npos;
        if (close != std::string::npos) {
            pattern += "[^]*";
            i = close;
        } else {
            if (std::strchr("\\^$.|?*+()[]{}", c) != nullptr) pattern += '\\';
            pattern += c;
        }
    }
    return std::regex_match(text, std::regex(pattern, std::regex::ECMAScript));
}

inline bool IsTableText(const std::string& text, const LocalizationDatabase& table, const std::string& language) {
    for (const LocalizeModel& row : table.GetData()) {
        const std::string* translated = row.Find(language);
        if (translated != nullptr && IsTableText(text, *translated)) return true;
    }
    return false;
}

// A word of a value rather than of language: a number ("0.1", "105%", "x2"),
// an arrow or a separator.
inline bool IsValueWord(const std::string& word) {
    if (word.find_first_of("0123456789") != std::string::npos) return true;
    return word.find_first_not_of(">-+:/x") == std::string::npos;
}

// True when every line of the text is a text of the table, the numbers a
// line shows beside it aside ("Gift chance 0.1", "Lv 3" from "Lv {level}").
inline bool FromTable(const std::string& text, const LocalizationDatabase& table, const std::string& language) {
    if (IsTableText(text, table, language)) return true;
    std::istringstream lines(PlainText(text));
    for (std::string line; std::getline(lines, line);) {
        if (IsTableText(line, table, language)) continue;
        std::istringstream words(line);
        std::string kept;
        for (std::string word; words >> word;) {
            if (IsValueWord(word)) continue;
            if (word.size() > 1 && word.back() == ':') word.pop_back();
            kept += kept.empty() ? word : " " + word;
        }
        if (!kept.empty() && !IsTableText(kept, table, language)) return false;
    }
    return true;
}

}  // namespace game::testing
