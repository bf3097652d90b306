#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <string>
#include <string_view>

// Where a read of stored JSON currently is ("SaveData.rooms[2].timer"), so
// that a message about a bad value can name the field that holds it.
namespace engine::json::detail {

// Marks that the read has stepped into an object's field or an array's element
// for as long as it lives.
class PathScope {
public:
    explicit PathScope(std::string_view field);
    explicit PathScope(std::size_t index);
    ~PathScope();
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;
};

// Names the record a read starts from, when no read is already under way.
// The name must outlive the scope (records pass their literal name).
class RootScope {
public:
    explicit RootScope(std::string_view recordName);
    ~RootScope();
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;

private:
    bool owns_ = false;
};

// The current place as text, e.g. "TimerData.timerInitRange.min" or "[3].id".
std::string CurrentPath();

// The reports below name the current place and quote the value, which stays
// unread. Inside a read they are warnings (the field keeps its default); at the
// very start of a read nothing at all was read, and they are errors.

// Reports a value of the wrong JSON type; `expected` reads "a number" and so on.
void ReportWrongType(const Json& found, std::string_view expected);
// Reports a number that does not fit the field's type.
void ReportOutOfRange(const Json& found);
// Reports a value that a type's own reader refused, with that reader's reason.
void ReportRefused(const Json& found, std::string_view reason);

// A short quote of a value for a message: scalars in full (long texts cut),
// arrays and objects by their size.
std::string Quote(const Json& value);

}  // namespace engine::json::detail
