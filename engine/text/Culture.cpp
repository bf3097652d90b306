/*
 * Keeps the built-in cultures, a registry searched by lower-cased name, and the current culture,
 * each in a function-local static built on first use. That makes them usable from other static
 * initialisers whatever the order of the source files. The registry and the current culture hold
 * copies, so registering a replacement changes neither the built-in constants nor the culture in
 * use.
 */
#include "engine/text/Culture.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace engine::text {
namespace {

Culture MakeInvariant() { return Culture{.name = ""}; }

// Fields not named here keep the defaults of Culture, such as "," between groups.
Culture MakeEnUs() {
    return Culture{
        .name = "en-US",
        .percentPositivePattern = "n%",
        .percentNegativePattern = "-n%",
        .currencySymbol = "$",
        .positiveInfinitySymbol = "\u221E",
        .negativeInfinitySymbol = "-\u221E",
    };
}

Culture MakeRuRu() {
    return Culture{
        .name = "ru-RU",
        .decimalSeparator = ",",
        .groupSeparator = "\u00A0",
        .percentPositivePattern = "n\u00A0%",
        .percentNegativePattern = "-n\u00A0%",
        .currencySymbol = "\u20BD",
        .positiveInfinitySymbol = "\u221E",
        .negativeInfinitySymbol = "-\u221E",
    };
}

std::string Key(std::string_view name) {
    std::string key(name);
    // tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return key;
}

std::map<std::string, Culture>& Registry() {
    static std::map<std::string, Culture> registry = [] {
        std::map<std::string, Culture> cultures;
        for (const Culture* c : {&Culture::Invariant(), &Culture::EnUs(), &Culture::RuRu()}) {
            cultures.emplace(Key(c->name), *c);
        }
        return cultures;
    }();
    return registry;
}

Culture& CurrentStorage() {
    static Culture current = Culture::Invariant();
    return current;
}

}  // namespace

const Culture& Culture::Invariant() {
    static const Culture culture = MakeInvariant();
    return culture;
}

const Culture& Culture::EnUs() {
    static const Culture culture = MakeEnUs();
    return culture;
}

const Culture& Culture::RuRu() {
    static const Culture culture = MakeRuRu();
    return culture;
}

std::optional<Culture> Culture::Find(std::string_view name) {
    const auto& registry = Registry();
    auto it = registry.find(Key(name));
    if (it == registry.end()) {
        return std::nullopt;
    }
    return it->second;
}

void Culture::Register(const Culture& culture) {
    // emplace would keep the old entry when the key exists, so a replacement needs
    // insert_or_assign.
    Registry().insert_or_assign(Key(culture.name), culture);
}

const Culture& Culture::Current() {
    return CurrentStorage();
}

void Culture::SetCurrent(const Culture& culture) {
    CurrentStorage() = culture;
}

}  // namespace engine::text
