#pragma once

#include "engine/json/Json.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::log {
enum class Level;
}

namespace engine::json {

// Names the file a read takes its values from for as long as it lives, and
// counts the values of it that the read, or the owner of the data, had to
// repair (a wrong type, a number out of range, a record that does not match
// the game's data). Every report about a bad value made while it lives names
// the file. Scopes nest; reports go to the innermost one.
class DocumentScope {
public:
    explicit DocumentScope(std::string name);
    ~DocumentScope();
    DocumentScope(const DocumentScope&) = delete;
    DocumentScope& operator=(const DocumentScope&) = delete;

    const std::string& Name() const { return name_; }
    // Values repaired while the scope was the innermost one.
    std::size_t Repairs() const { return repairs_; }

private:
    friend void ReportRepair(log::Level level, std::string_view message);

    std::string name_;
    std::size_t repairs_ = 0;
    DocumentScope* outer_ = nullptr;
};

// The name of the file being read (the innermost scope), or empty.
std::string CurrentDocument();

// Logs a message about a value of the file being read that was repaired,
// naming the file, and counts the repair. Outside any scope it only logs.
void ReportRepair(log::Level level, std::string_view message);

}  // namespace engine::json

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

// The reports below name the current place (and the file being read, see
// DocumentScope) and quote the value, which stays unread; each counts as a
// repair of the file. Inside a read they are warnings (the field keeps its default); at the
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
