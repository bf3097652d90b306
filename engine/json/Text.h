#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

// The UTF-8 byte-order mark that starts every save file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Writes a JSON value as text, as TextWriter writes it: pretty-printed with
// four-space indentation, or on one line when `pretty` is false.
std::string ToText(const Json& value, bool pretty = true);

// The text of a save file: ToText with the byte-order mark in front.
std::string ToFileText(const Json& value, bool pretty = true);
// The same text written into `text`, reusing its room.
void ToFileText(const Json& value, std::string& text, bool pretty = true);

class TextWriter;

// The text of a save file that holds one object, written field by field: a
// file made of values kept apart (the main save's sections) is written
// without first gathering them into one value. The text is the same as the
// ToFileText of the gathered object.
class ObjectFileText {
public:
    // Starts the text; the room of `buffer` is reused, its content dropped.
    explicit ObjectFileText(std::string buffer = {});
    ~ObjectFileText();
    ObjectFileText(const ObjectFileText&) = delete;
    ObjectFileText& operator=(const ObjectFileText&) = delete;

    // Writes the next field.
    void Field(std::string_view name, const Json& value);
    // Starts the next field: its value is written next, whole or piece by
    // piece, with the writer handed back.
    TextWriter& FieldWriter(std::string_view name);
    // Closes the object and hands over the whole text; nothing may follow.
    std::string Finish();

private:
    std::unique_ptr<TextWriter> writer_;
};

// The most a JSON document read from outside the program may hold. The game
// itself writes nothing near these: its deepest file nests about a dozen
// levels, its largest is a small fraction of the size, and its longest texts
// are ids and short JSON documents. A document beyond them counts as
// unreadable, so that no later step (copying, comparing, writing back) can
// be made to recurse or allocate without bound by a hostile file.
struct ParseLimits {
    // Bytes of the whole text.
    std::size_t maxBytes = 8 * 1024 * 1024;
    // Levels of arrays and objects; the outermost one is level 1.
    std::size_t maxDepth = 64;
    // Bytes of one text (a string value or a field name) as written, escapes
    // counted as written.
    std::size_t maxTextBytes = 1024 * 1024;
};

// Why the text goes beyond the limits, or nothing when it stays within them.
// One pass over the text without recursion; it does not check that the text
// is valid JSON.
std::optional<std::string> CheckLimits(std::string_view text, const ParseLimits& limits = {});

// How many levels of arrays and objects the value nests: 0 for a scalar, 1
// for an array or object of scalars. Walks the value without recursion.
std::size_t NestingDepth(const Json& value);

// Parses JSON text; a leading byte-order mark is skipped. Empty or malformed
// text, or text beyond the limits, gives nothing, with the reason in `error`
// when one is given. Logs nothing and never throws: the caller reports the
// failure its own way.
std::optional<Json> Parse(std::string_view text, std::string* error = nullptr, const ParseLimits& limits = {});
// Parses text without a byte-order mark that CheckLimits has already passed,
// without going over it a second time.
std::optional<Json> ParseChecked(std::string_view text, std::string* error = nullptr);

}  // namespace engine::json
