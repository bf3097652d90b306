#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// The number conventions of one culture: how numbers are written and read.
// The current culture is a setting of the game; the host locale is never read.
struct Culture {
    std::string name;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    // Digits per group from the decimal mark leftwards; the last size repeats,
    // and a last size of 0 leaves the remaining digits ungrouped.
    std::vector<int> groupSizes = {3};
    // Decimals of the "N" and "F" formats when no precision is given.
    int numberDecimalDigits = 2;
    // Decimals of the "P" format when no precision is given.
    int percentDecimalDigits = 2;
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    // Layout of the "P" format: 'n' is the number, '%' the percent symbol,
    // '-' the negative sign; every other character is copied.
    std::string percentPositivePattern = "n %";
    std::string percentNegativePattern = "-n %";
    std::string currencySymbol = "\u00A4";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    // The culture that does not depend on any language (name "").
    static const Culture& Invariant();
    // English, United States ("en-US").
    static const Culture& EnUs();
    // Russian, Russia ("ru-RU"): decimal comma, no-break space between groups.
    static const Culture& RuRu();

    // The registered culture of that name (ASCII case ignored), if any.
    static std::optional<Culture> Find(std::string_view name);
    // Adds a culture to the registry, replacing one of the same name.
    static void Register(const Culture& culture);

    // The culture that formatting and parsing use when given none.
    // The reference stays valid; its content changes with SetCurrent.
    static const Culture& Current();
    // Makes a copy of the culture the current one.
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine::text
