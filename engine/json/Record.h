#pragma once

#include "engine/json/Json.h"
#include "engine/json/ReadPath.h"
#include "engine/json/TextWriter.h"
#include "engine/json/ValueText.h"
#include "engine/json/Values.h"

#include <cstddef>
#include <string_view>

// Stored records declare their fields once, in order, right after the type and
// in the same namespace:
//
//     struct Cell { int x = 0; int y = 0; };
//     POPPET_RECORD(Cell, x, y)
//
//     struct TimedCell : Cell { float timer = 0; };
//     POPPET_RECORD_DERIVED(TimedCell, Cell, timer) // writes x, y, timer
//
// This defines to_json and from_json for nlohmann::ordered_json (and the
// field writers behind AssignJson and WriteText). Fields are
// written in the declared order under their own names. On reading, a missing
// field keeps its value (the default of a new record), an unknown field is
// ignored, and a field of the wrong type keeps its value and logs a warning
// naming it. Up to 256 fields.

namespace engine::json::detail {

// Finds a record's fields in a stored object. Fields usually come in the order
// they are asked for, so each look-up tries the next one before searching.
class FieldCursor {
public:
    explicit FieldCursor(const Json& object) : fields_(object.get_ref<const Json::object_t&>()) {}

    // The stored value of the field, or null when the object lacks it.
    const Json* Find(std::string_view name) {
        auto next = fields_.begin() + static_cast<std::ptrdiff_t>(next_);
        if (next_ < fields_.size() && next->first == name) {
            ++next_;
            return &next->second;
        }
        for (auto it = fields_.begin(); it != fields_.end(); ++it) {
            if (it->first == name) {
                next_ = static_cast<std::size_t>(it - fields_.begin()) + 1;
                return &it->second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t& fields_;
    std::size_t next_ = 0;
};

// The value of a record's field in its object, which holds the fields before
// it at their places: the one at `index` when it has the name, else a new
// one there, with every field after it dropped. No key is built to find it.
inline Json& FieldSlot(Json& object, std::size_t index, std::string_view name) {
    Json::object_t& fields = object.get_ref<Json::object_t&>();
    if (index < fields.size()) {
        auto& field = *(fields.begin() + static_cast<std::ptrdiff_t>(index));
        if (field.first == name) return field.second;
    }
    while (fields.size() > index) fields.pop_back();
    // Appended past the last field, so no key can repeat.
    fields.std::vector<Json::object_t::value_type>::emplace_back(std::string(name), nullptr);
    return fields.back().second;
}

template <class T>
void WriteField(Json& object, const char* name, const T& value) {
    object[name] = ToJson(value);
}

template <class T>
void ReadField(FieldCursor& cursor, std::string_view name, T& value) {
    const Json* stored = cursor.Find(name);
    if (stored == nullptr) return;
    PathScope scope(name);
    FromJson(*stored, value);
}

}  // namespace engine::json::detail

#define POPPET_JSON_PARENS ()
#define POPPET_JSON_EXPAND(...) POPPET_JSON_EXPAND4(POPPET_JSON_EXPAND4(POPPET_JSON_EXPAND4(POPPET_JSON_EXPAND4(__VA_ARGS__))))
#define POPPET_JSON_EXPAND4(...) POPPET_JSON_EXPAND3(POPPET_JSON_EXPAND3(POPPET_JSON_EXPAND3(POPPET_JSON_EXPAND3(__VA_ARGS__))))
#define POPPET_JSON_EXPAND3(...) POPPET_JSON_EXPAND2(POPPET_JSON_EXPAND2(POPPET_JSON_EXPAND2(POPPET_JSON_EXPAND2(__VA_ARGS__))))
#define POPPET_JSON_EXPAND2(...) POPPET_JSON_EXPAND1(POPPET_JSON_EXPAND1(POPPET_JSON_EXPAND1(POPPET_JSON_EXPAND1(__VA_ARGS__))))
#define POPPET_JSON_EXPAND1(...) __VA_ARGS__

// Applies `macro` to each further argument in turn.
#define POPPET_JSON_FOR_EACH(macro, ...) __VA_OPT__(POPPET_JSON_EXPAND(POPPET_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define POPPET_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(POPPET_JSON_FOR_EACH_AGAIN POPPET_JSON_PARENS(macro, __VA_ARGS__))
#define POPPET_JSON_FOR_EACH_AGAIN() POPPET_JSON_FOR_EACH_STEP

#define POPPET_JSON_WRITE_FIELD(field) ::engine::json::detail::WriteField(poppetJson, #field, poppetRecord.field);
#define POPPET_JSON_TEXT_FIELD(field) \
    poppetWriter.Key(#field);         \
    ::engine::json::WriteText(poppetWriter, poppetRecord.field);
#define POPPET_JSON_READ_FIELD(field) ::engine::json::detail::ReadField(poppetCursor, #field, poppetRecord.field);
#define POPPET_JSON_ASSIGN_FIELD(field) \
    ::engine::json::AssignJson(::engine::json::detail::FieldSlot(poppetJson, poppetNext++, #field), poppetRecord.field);

#define POPPET_JSON_RECORD_NAME(Type) \
    [[maybe_unused]] constexpr ::std::string_view PoppetRecordName(const Type*) { return #Type; }

// Declares the stored fields of a record, in order (see above).
#define POPPET_RECORD(Type, ...)                                                            \
    POPPET_JSON_RECORD_NAME(Type)                                                           \
    [[maybe_unused]] inline void to_json(::nlohmann::ordered_json& poppetJson,              \
                                         [[maybe_unused]] const Type& poppetRecord) {       \
        poppetJson = ::nlohmann::ordered_json::object();                                    \
        POPPET_JSON_FOR_EACH(POPPET_JSON_WRITE_FIELD, __VA_ARGS__)                          \
    }                                                                                       \
    [[maybe_unused]] inline void from_json(const ::nlohmann::ordered_json& poppetJson,      \
                                           [[maybe_unused]] Type& poppetRecord) {           \
        ::engine::json::detail::RootScope poppetRoot(#Type);                                \
        if (!::engine::json::detail::ExpectObject(poppetJson)) return;                      \
        [[maybe_unused]] ::engine::json::detail::FieldCursor poppetCursor(poppetJson);      \
        POPPET_JSON_FOR_EACH(POPPET_JSON_READ_FIELD, __VA_ARGS__)                           \
    }                                                                                       \
    [[maybe_unused]] inline void PoppetAssignFields(                                        \
        [[maybe_unused]] ::nlohmann::ordered_json& poppetJson,                              \
        [[maybe_unused]] const Type& poppetRecord, [[maybe_unused]] ::std::size_t& poppetNext) { \
        POPPET_JSON_FOR_EACH(POPPET_JSON_ASSIGN_FIELD, __VA_ARGS__)                         \
    }                                                                                       \
    [[maybe_unused]] inline void PoppetWriteFieldsText(                                     \
        [[maybe_unused]] ::engine::json::TextWriter& poppetWriter,                          \
        [[maybe_unused]] const Type& poppetRecord) {                                        \
        POPPET_JSON_FOR_EACH(POPPET_JSON_TEXT_FIELD, __VA_ARGS__)                           \
    }

// Declares the stored fields of a record that extends another record: the
// base's fields are written first, then these.
#define POPPET_RECORD_DERIVED(Type, Base, ...)                                              \
    POPPET_JSON_RECORD_NAME(Type)                                                           \
    [[maybe_unused]] inline void to_json(::nlohmann::ordered_json& poppetJson,              \
                                         [[maybe_unused]] const Type& poppetRecord) {       \
        poppetJson = ::engine::json::ToJson(static_cast<const Base&>(poppetRecord));        \
        POPPET_JSON_FOR_EACH(POPPET_JSON_WRITE_FIELD, __VA_ARGS__)                          \
    }                                                                                       \
    [[maybe_unused]] inline void from_json(const ::nlohmann::ordered_json& poppetJson,      \
                                           [[maybe_unused]] Type& poppetRecord) {           \
        ::engine::json::detail::RootScope poppetRoot(#Type);                                \
        if (!::engine::json::detail::ExpectObject(poppetJson)) return;                      \
        ::engine::json::FromJson(poppetJson, static_cast<Base&>(poppetRecord));             \
        [[maybe_unused]] ::engine::json::detail::FieldCursor poppetCursor(poppetJson);      \
        POPPET_JSON_FOR_EACH(POPPET_JSON_READ_FIELD, __VA_ARGS__)                           \
    }                                                                                       \
    [[maybe_unused]] inline void PoppetAssignFields(::nlohmann::ordered_json& poppetJson,   \
                                                    [[maybe_unused]] const Type& poppetRecord, \
                                                    ::std::size_t& poppetNext) {            \
        PoppetAssignFields(poppetJson, static_cast<const Base&>(poppetRecord), poppetNext); \
        POPPET_JSON_FOR_EACH(POPPET_JSON_ASSIGN_FIELD, __VA_ARGS__)                         \
    }                                                                                       \
    [[maybe_unused]] inline void PoppetWriteFieldsText(::engine::json::TextWriter& poppetWriter, \
                                                       [[maybe_unused]] const Type& poppetRecord) { \
        PoppetWriteFieldsText(poppetWriter, static_cast<const Base&>(poppetRecord));        \
        POPPET_JSON_FOR_EACH(POPPET_JSON_TEXT_FIELD, __VA_ARGS__)                           \
    }
