#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

// The style a piece of rich text is drawn in.
struct RichStyle {
    float size = 0.0f;  // pixels
    bool bold = false;
    std::optional<Color> color;  // none: the text element's colour
    float voffset = 0.0f;        // pixels upwards
};

// One piece of a parsed rich text.
struct RichToken {
    enum class Kind {
        Text,       // characters (no line breaks)
        Sprite,     // an inline sprite by index or name
        Space,      // a horizontal gap of `amount` pixels
        LineBreak
    };
    Kind kind = Kind::Text;
    std::string text;
    int spriteIndex = -1;    // Sprite: its index, or -1 when named
    std::string spriteName;  // Sprite: its name, when not by index
    float amount = 0.0f;     // Space
    RichStyle style;
};

// Splits a rich text into tokens, resolving the tags the game's texts use:
// <color=#RRGGBB[AA]> or <color=name> .. </color>, <#RRGGBB>, <size=N>,
// <size=N%>, <size=Npx>, <size=+N>, <size=Nem> .. </size>, <b> .. </b>,
// <space=N[px|em|%]>, <voffset=N[px|em|%]> .. </voffset>,
// <sprite index=N>, <sprite=N>, <sprite name=X>, <br> and line breaks.
// Tags that change nothing drawn here (<i>, <u>, <align=..>, ...) are
// dropped; anything else in angle brackets is kept as text.
std::vector<RichToken> ParseRichText(std::string_view text, float baseSize, bool baseBold = false);
// The same into a list kept from one text to the next: the tokens are its
// first elements (the answer says how many), and tokens already there keep
// the room of their strings.
std::size_t ParseRichText(std::string_view text, float baseSize, bool baseBold, std::vector<RichToken>& tokens);

// Reads a colour written as "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or one
// of the names red, green, blue, yellow, white, black, orange, purple, grey.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine::ui
