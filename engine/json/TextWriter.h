#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {

// Writes JSON text: pretty-printed with four-space indentation, or on one line
// when `pretty` is false. Fields keep their order, non-ASCII text stays as
// UTF-8, and numbers take their shortest exact form. Invalid UTF-8 in a text
// is written as U+FFFD (with a warning), so the result always parses.
//
// A value is written whole (Write), or piece by piece: objects and arrays
// opened and closed around their fields (Key) and elements (Element), each
// followed by its value. Both give the same bytes for the same value.
class TextWriter {
public:
    // The room of `buffer` is reused, its content dropped.
    explicit TextWriter(bool pretty, std::string buffer = {});

    // A whole value; without recursion, so any depth the parser accepted can
    // be written back.
    void Write(const Json& value);

    void BeginObject();
    // The next field's name; its value follows.
    void Key(std::string_view name);
    void EndObject();
    void BeginArray();
    // Comes before each element's value.
    void Element();
    void EndArray();
    void String(std::string_view text);
    void Null();

    // Text added as it is (a byte-order mark).
    void Append(std::string_view text) { out_ += text; }
    // The text so far; the writer is spent.
    std::string Take();

private:
    struct Frame {
        Json::const_iterator next;
        Json::const_iterator end;
        bool object = false;
        bool first = true;
    };

    void NewLine();
    // Writes a scalar or an empty container whole; opens any other container.
    void Open(const Json& value);
    template <class Integer>
    void Number(Integer number);
    void Real(double number);
    void Escape(unsigned char byte);
    // Before a field or element of the container opened last: its comma and line.
    void NextInOpen();

    // The containers a whole value has open on the way down, in one list per
    // thread kept for every writer: a writer finishes each value before the
    // next one can start, so they never share it at once, and its room is
    // reused.
    static std::vector<Frame>& OpenContainers();

    bool pretty_;
    std::string out_;
    std::vector<Frame>& stack_ = OpenContainers();
    // The containers opened piece by piece: whether each is still empty.
    std::vector<bool> opened_;
    std::size_t replacedBytes_ = 0;
};

}  // namespace engine::json
