#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// One key of the localization with its text per language (a worksheet
// column name: "Ru", "En", "Default"), in the order the texts were added.
struct LocalizeModel {
    std::string fieldName;
    std::vector<std::pair<std::string, std::string>> values;

    // The text of a language, or null.
    const std::string* Find(std::string_view language) const {
        for (const auto& [name, text] : values) {
            if (name == language) return &text;
        }
        return nullptr;
    }
    // Adds the text of a language unless the language has one: the first text wins.
    bool Add(std::string language, std::string text) {
        if (Find(language) != nullptr) return false;
        values.emplace_back(std::move(language), std::move(text));
        return true;
    }
};

}  // namespace game
