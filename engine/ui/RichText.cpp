/*
 * Turns a string with inline markup into a flat list of text, line break, space and sprite tokens,
 * each carrying the style in force where it was made. One pass runs over the text: opening tags
 * push onto stacks for size, colour and vertical offset or raise a bold count, closing tags undo
 * the latest of these, and a new token copies the top of each. A tag that is not recognised, or
 * whose value can't be read, goes into the output as the characters it was written with. The small
 * helpers above the parser read colours, lengths and attributes as views into the source text, so
 * that text must outlive them.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace engine::ui {
namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// plain char can hold for bytes outside ASCII.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one matching pair of quotes after trimming. The length test keeps a lone quote character
// from counting as both ends of a pair; spaces inside the quotes stay.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) {
        s = s.substr(1, s.size() - 2);
    }
    return s;
}

// Accepts the text only if the whole of it is a number: "12" gives 12, "12abc" and an empty string
// give nothing. The copy is there because strtof needs a terminated string, which a view does not
// promise.
std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    if (s.empty()) return std::nullopt;
    const std::string copy(s);
    char* end = nullptr;
    const float v = std::strtof(copy.c_str(), &end);
    if (end == copy.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// What a length is measured in. Em and Percent mean nothing until ToPixels gets a size to apply
// them to.
enum class Unit { Pixels, Em, Percent };

// A length such as "10", "10px", "0.5em" or "86%".
std::optional<std::pair<float, Unit>> ParseLength(std::string_view s) {
    // Suffixes are matched in lower case only, and a number without one counts as pixels. A bare
    // "px" leaves an empty number and so gives nothing.
    s = Unquote(s);
    Unit unit = Unit::Pixels;
    if (s.ends_with("px")) {
        s.remove_suffix(2);
    } else if (s.ends_with("em")) {
        s.remove_suffix(2);
        unit = Unit::Em;
    } else if (s.ends_with("%")) {
        s.remove_suffix(1);
        unit = Unit::Percent;
    }
    const auto v = ParseFloat(s);
    if (!v) return std::nullopt;
    return std::make_pair(*v, unit);
}

// The caller picks the size that relative units refer to: with size 40, "0.5em" and "50%" both
// come to 20, while "10px" stays 10.
float ToPixels(std::pair<float, Unit> length, float size) {
    switch (length.second) {
        case Unit::Em: return length.first * size;
        case Unit::Percent: return length.first * size / 100.0f;
        default: return length.first;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of a name=value attribute inside a tag body, if present.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view name) {
    std::size_t pos = 0;
    while (pos < body.size()) {
        while (pos < body.size() && std::isspace(static_cast<unsigned char>(body[pos]))) ++pos;
        std::size_t keyEnd = pos;
        // A key ends at '=' or white space, so a word without '=' is a key with an empty value. A
        // leading '=' gives an empty key whose value is stepped over, which is how the sprite tag
        // gets past ="atlas" to the attributes after it.
        while (keyEnd < body.size() && body[keyEnd] != '=' && !std::isspace(static_cast<unsigned char>(body[keyEnd]))) {
            ++keyEnd;
        }
        const std::string key = Lower(body.substr(pos, keyEnd - pos));
        std::size_t valueStart = keyEnd;
        std::size_t valueEnd = keyEnd;
        if (keyEnd < body.size() && body[keyEnd] == '=') {
            valueStart = keyEnd + 1;
            if (valueStart < body.size() && (body[valueStart] == '"' || body[valueStart] == '\'')) {
                const char quote = body[valueStart];
                const std::size_t close = body.find(quote, valueStart + 1);
                // The closing quote is kept in the value so that Unquote finds a pair to strip.
                // With no closing quote the value runs to the end of the body.
                valueEnd = close == std::string_view::npos ? body.size() : close + 1;
            } else {
                valueEnd = valueStart;
                while (valueEnd < body.size() && !std::isspace(static_cast<unsigned char>(body[valueEnd]))) ++valueEnd;
            }
        }
        if (key == name) return Unquote(body.substr(valueStart, valueEnd - valueStart));
        // Moves on by at least one character each round, so the loop ends even when the key is
        // empty.
        pos = std::max(valueEnd, keyEnd + 1);
    }
    return std::nullopt;
}

// Tags that are swallowed without effect, so that they don't show up as text. These match by name
// alone, with or without a value.
constexpr std::array<std::string_view, 24> kDroppedTags = {
    "i", "/i", "u", "/u", "s", "/s", "/align", "/alpha", "mark", "/mark", "nobr", "/nobr",
    "/font", "/material", "lowercase", "/lowercase", "uppercase", "/uppercase", "smallcaps",
    "/smallcaps", "/cspace", "/mspace", "/line-height", "/indent"};
// Names that are swallowed only when no space comes between the name and its '='.
constexpr std::array<std::string_view, 10> kDroppedValueTags = {
    "align", "alpha", "font", "material", "cspace", "mspace", "line-height", "indent", "margin", "pos"};

}  // namespace

// Reads "#" with 3, 4, 6 or 8 hex digits, or one of the names below in any letter case. Anything
// else gives nothing, which the tag parser takes as a sign to show the tag as text.
std::optional<Color> ParseColor(std::string_view text) {
    text = Unquote(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        const std::string_view hex = text.substr(1);
        std::array<int, 8> digits{};
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return std::nullopt;
        }
        // Short forms have one digit per channel, and times 17 repeats it: 8 becomes 136, the same
        // as "88". Long forms take two digits per channel, so channel 1 reads digits 2 and 3.
        auto channel = [&](std::size_t i) {
            if (hex.size() <= 4) return static_cast<float>(digits[i] * 17) / 255.0f;
            return static_cast<float>(digits[i * 2] * 16 + digits[i * 2 + 1]) / 255.0f;
        };
        const bool hasAlpha = hex.size() == 4 || hex.size() == 8;
        return Color{channel(0), channel(1), channel(2), hasAlpha ? channel(3) : 1.0f};
    }
    const std::string name = Lower(text);
    if (name == "red") return Color{1, 0, 0, 1};
    if (name == "green") return Color{0, 1, 0, 1};
    if (name == "blue") return Color{0, 0, 1, 1};
    if (name == "yellow") return Color{1, 0.92f, 0.016f, 1};
    if (name == "white") return Color{1, 1, 1, 1};
    if (name == "black") return Color{0, 0, 0, 1};
    if (name == "orange") return Color{1, 0.5f, 0, 1};
    if (name == "purple") return Color{0.63f, 0.13f, 0.94f, 1};
    if (name == "grey" || name == "gray") return Color{0.5f, 0.5f, 0.5f, 1};
    return std::nullopt;
}

std::vector<RichToken> ParseRichText(std::string_view text, float baseSize, bool baseBold) {
    std::vector<RichToken> tokens;
    // The parser only grows the vector, so it is cut to the returned count here.
    tokens.resize(ParseRichText(text, baseSize, baseBold, tokens));
    return tokens;
}

// Writes over the tokens already in the vector and returns how many belong to this text. The
// vector is never shrunk, so entries past that count may be left from an earlier text and must not
// be read.
std::size_t ParseRichText(std::string_view text, float baseSize, bool baseBold, std::vector<RichToken>& tokens) {
    // The style stacks keep their room from one text to the next.
    static thread_local std::vector<float> sizes;
    static thread_local std::vector<Color> colors;
    static thread_local std::vector<float> voffsets;
    // Sizes and offsets start with a base entry that the closing tags never pop, so back() is
    // valid throughout. Colours start empty, and without one the style keeps its default colour.
    sizes.assign(1, baseSize);
    colors.clear();
    voffsets.assign(1, 0.0f);
    std::size_t count = 0;
    int boldDepth = 0;
    auto style = [&] {
        RichStyle s;
        s.size = sizes.back();
        s.bold = baseBold || boldDepth > 0;
        if (!colors.empty()) s.color = colors.back();
        s.voffset = voffsets.back();
        return s;
    };
    // The next token, made in place (a token already there keeps the room
    // of its strings).
    auto emit = [&](RichToken::Kind kind, const RichStyle& s) -> RichToken& {
        // Growing may move the tokens, so a reference returned from here holds only until the next
        // call. Each field is set anew because the slot may carry an older token's values.
        if (count == tokens.size()) tokens.emplace_back();
        RichToken& t = tokens[count++];
        t.kind = kind;
        t.text.clear();
        t.spriteIndex = -1;
        t.spriteName.clear();
        t.amount = 0.0f;
        t.style = s;
        return t;
    };
    auto appendText = [&](std::string_view piece) {
        if (piece.empty()) return;
        const RichStyle s = style();
        if (count > 0) {
            // Text that continues in the same style joins the token before it, so "a<i>b</i>c"
            // comes out as the single token "abc".
            RichToken& last = tokens[count - 1];
            if (last.kind == RichToken::Kind::Text && last.style.size == s.size && last.style.bold == s.bold &&
                last.style.voffset == s.voffset && last.style.color == s.color) {
                last.text.append(piece);
                return;
            }
        }
        emit(RichToken::Kind::Text, s).text.assign(piece);
    };
    auto lineBreak = [&] { emit(RichToken::Kind::LineBreak, style()); };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            lineBreak();
            ++i;
            continue;
        }
        // Dropping the carriage return makes "\r\n" a single line break.
        if (c == '\r') {
            ++i;
            continue;
        }
        if (c != '<') {
            std::size_t end = i;
            while (end < text.size() && text[end] != '<' && text[end] != '\n' && text[end] != '\r') ++end;
            appendText(text.substr(i, end - i));
            i = end;
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            appendText(text.substr(i));
            break;
        }
        const std::string_view raw = text.substr(i, close - i + 1);
        const std::string_view body = text.substr(i + 1, close - i - 1);
        i = close + 1;
        const std::size_t eq = body.find('=');
        const std::size_t sp = body.find(' ');
        // A missing '=' or space gives npos, the largest value, so min picks whichever comes
        // first, or the whole body when there is neither. A tag with neither, such as <size>, also
        // passes the eq == nameEnd tests below and then fails on its empty value.
        const std::size_t nameEnd = std::min(eq, sp);
        const std::string name = Lower(Trim(body.substr(0, nameEnd)));
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
        bool known = true;
        if (name == "b") {
            ++boldDepth;
        } else if (name == "/b") {
            // A stray closing tag must not push the count below zero, or the next <b> would have
            // no effect.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (name == "br") {
            lineBreak();
        } else if (name == "color" && eq == nameEnd) {
            if (auto color = ParseColor(value)) {
                colors.push_back(*color);
            } else {
                known = false;
            }
        } else if (!name.empty() && name[0] == '#') {
            // The short form <#ff8800> pushes onto the same stack as <color=...> and is closed by
            // </color> too.
            if (auto color = ParseColor(name)) {
                colors.push_back(*color);
            } else {
                known = false;
            }
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "size" && eq == nameEnd) {
            const std::string_view v = Unquote(value);
            const bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
            // Only '+' is cut off; '-' stays so that the number comes out negative.
            auto length = ParseLength(relative ? v.substr(v.front() == '+' ? 1 : 0) : v);
            if (!length) {
                known = false;
            } else if (relative) {
                // A signed value works from the current size: at 80, "-50%" gives 40. Sizes stop
                // at zero.
                sizes.push_back(std::max(0.0f, sizes.back() + ToPixels(*length, sizes.back())));
            } else if (length->second == Unit::Pixels) {
                sizes.push_back(std::max(0.0f, length->first));
            } else {
                // An unsigned em or percent refers to the base size, not the current one: with
                // base 40, "50%" gives 20 even inside <size=80>.
                sizes.push_back(std::max(0.0f, ToPixels(*length, baseSize)));
            }
        } else if (name == "/size") {
            if (sizes.size() > 1) sizes.pop_back();
        } else if (name == "voffset" && eq == nameEnd) {
            if (auto length = ParseLength(value)) {
                // The offset is turned into pixels at the size in force here, so a size tag nested
                // inside does not change it.
                voffsets.push_back(ToPixels(*length, sizes.back()));
            } else {
                known = false;
            }
        } else if (name == "/voffset") {
            if (voffsets.size() > 1) voffsets.pop_back();
        } else if (name == "space" && eq == nameEnd) {
            if (auto length = ParseLength(value)) {
                const float amount = ToPixels(*length, sizes.back());
                emit(RichToken::Kind::Space, style()).amount = amount;
            } else {
                known = false;
            }
        } else if (name == "sprite") {
            RichToken& t = emit(RichToken::Kind::Sprite, style());
            int index = -1;
            auto readIndex = [&](std::string_view v) {
                v = Unquote(v);
                int parsed = -1;
                const auto result = std::from_chars(v.data(), v.data() + v.size(), parsed);
                // The number must fill the whole value, otherwise the index stays -1 and the tag
                // is refused.
                if (result.ec == std::errc{} && result.ptr == v.data() + v.size()) index = parsed;
            };
            // An index attribute wins over a name, and the <sprite=N> form is tried only when
            // neither is there.
            if (auto indexAttr = Attribute(body.substr(nameEnd == std::string_view::npos ? body.size() : nameEnd),
                                           "index")) {
                readIndex(*indexAttr);
                t.spriteIndex = index;
                if (index < 0) known = false;
            } else if (auto nameAttr = Attribute(body.substr(nameEnd == std::string_view::npos ? body.size() : nameEnd),
                                                 "name")) {
                t.spriteName.assign(*nameAttr);
                if (t.spriteName.empty()) known = false;
            } else if (eq == nameEnd) {
                // <sprite=N>
                std::string_view v = value;
                const std::size_t space = v.find(' ');
                readIndex(v.substr(0, space));
                t.spriteIndex = index;
                if (index < 0) known = false;
            } else {
                known = false;
            }
            // Gives back the slot taken above, so the tag's own text can use it or join the text
            // token before it.
            if (!known) --count;
        } else if (std::find(kDroppedTags.begin(), kDroppedTags.end(), name) != kDroppedTags.end()) {
            // changes nothing drawn here
        } else if (eq == nameEnd &&
                   std::find(kDroppedValueTags.begin(), kDroppedValueTags.end(), name) != kDroppedValueTags.end()) {
            // changes nothing drawn here
        } else {
            known = false;
        }
        // The raw tag takes the style in force, since a refused tag has pushed nothing.
        if (!known) appendText(raw);
    }
    return count;
}

}  // namespace engine::ui
