#pragma once

#include "engine/json/Json.h"
#include "engine/json/Values.h"
#include "shell/save/ISavedData.h"

#include <functional>
#include <string_view>

namespace game {

// Turns a main save of the old single-file format into the component files
// of the current format, before the normal load reads anything.
class SaveVersionPatch {
public:
    // Writes one component file (base name, record); true when it was written.
    using FileWriter = std::function<bool(std::string_view fileName, const engine::json::Json& data)>;

    // What a conversion did.
    struct Result {
        // The save was of the old format and its sections were moved out.
        bool converted = false;
        // Every file that had to be written was written.
        bool complete = true;
    };

    explicit SaveVersionPatch(FileWriter writer);

    // Splits an old main save into the ten component files; a save of the
    // current format (its flag true) is left alone. A section the old save
    // does not hold writes no file, so no newer file is replaced by nothing.
    Result ConvertDataToNewFormat(const engine::json::Json& mainSave);

    // Writes a record to the file of the given owner; only the owner's file
    // name is used.
    template <class T>
    bool CreateNewFormatSavedDataFile(const ISavedData<T>& owner, const T& data) {
        return writer_(owner.FileName(), engine::json::ToJson(data));
    }

private:
    FileWriter writer_;
};

}  // namespace game
