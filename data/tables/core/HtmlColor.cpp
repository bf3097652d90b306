/*
 * Turns an HTML colour text into a colour with channels from 0 to 1. A text that starts with '#'
 * is read as hexadecimal digits and never falls back to the names; other texts are looked up in a
 * fixed list without regard to case.
 */
#include "data/tables/core/HtmlColor.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace game {

namespace {

// Returns 0 to 15, or -1 for a character that is not a hexadecimal digit.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects channels from 0 to 255 and scales them, so that 255 becomes exactly 1.
engine::Color FromBytes(int r, int g, int b, int a) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace

std::optional<engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.starts_with('#')) {
        const std::string_view hex = text.substr(1);
        int values[8] = {};
        // The limit of 8 keeps a long text from writing past the array; the switch below then
        // refuses it by its length.
        for (std::size_t i = 0; i < hex.size() && i < 8; ++i) {
            values[i] = HexValue(hex[i]);
            if (values[i] < 0) return std::nullopt;
        }
        switch (hex.size()) {
            case 3:
            case 4: {
                // A short digit stands for itself doubled, and d * 16 + d is d * 17. So "#F80"
                // gives 255, 136 and 0, the same as "#FF8800". Without an alpha digit the colour
                // is opaque.
                const int alpha = hex.size() == 4 ? values[3] * 17 : 255;
                return FromBytes(values[0] * 17, values[1] * 17, values[2] * 17, alpha);
            }
            case 6:
            case 8: {
                const int alpha = hex.size() == 8 ? values[6] * 16 + values[7] : 255;
                // Two digits make one byte, the high one first: "#FF8000" gives 15 * 16 + 15 =
                // 255, then 8 * 16 + 0 = 128, then 0.
                return FromBytes(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5],
                                 alpha);
            }
            default:
                return std::nullopt;
        }
    }
    // The names must be in lower case, since the text is lowered before it is compared. The array
    // size is fixed, so a new name needs a higher count too.
    static const std::array<std::pair<std::string_view, engine::Color>, 23> kNames = {{
        {"red", {1, 0, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"blue", {0, 0, 1, 1}},
        {"darkblue", {0, 0, 160.0f / 255.0f, 1}},
        {"lightblue", {173.0f / 255.0f, 216.0f / 255.0f, 230.0f / 255.0f, 1}},
        {"purple", {128.0f / 255.0f, 0, 128.0f / 255.0f, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},
        {"silver", {192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f, 1}},
        {"grey", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"gray", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"black", {0, 0, 0, 1}},
        {"orange", {1, 165.0f / 255.0f, 0, 1}},
        {"brown", {165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f, 1}},
        {"maroon", {128.0f / 255.0f, 0, 0, 1}},
        {"green", {0, 128.0f / 255.0f, 0, 1}},
        {"olive", {128.0f / 255.0f, 128.0f / 255.0f, 0, 1}},
        {"navy", {0, 0, 128.0f / 255.0f, 1}},
        {"teal", {0, 128.0f / 255.0f, 128.0f / 255.0f, 1}},
        {"aqua", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    }};
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : kNames) {
        if (name == lower) return color;
    }
    return std::nullopt;
}

}  // namespace game
