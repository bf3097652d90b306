#pragma once

#include "economy/skulls/SkullsData.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/signal/Event.h"
#include "shell/save/ILoadedData.h"
#include "shell/save/ISavedData.h"

#include <cstdint>
#include <string>

namespace game {

class SaveDataService;

// Keeps the skulls, the currency paid into the altar's orders. Grants fill
// up to the cap unless they are marked as going over it. Every change raises
// OnSaveData (the file "Skulls saved data" is rewritten at once) and then
// OnDataChanged. A first start holds 0 skulls and writes nothing until the
// first change.
class SkullsService : public engine::Object, public ISavedData<SkullsData>, public ILoadedData {
public:
    static constexpr const char* SAVE_FILE_NAME = "Skulls saved data";
    // The cap when the scene sets none.
    static constexpr std::int32_t kDefaultMaxSkullsNumber = 50;

    SkullsService();

    // Hands the object its collaborators from the container (see Construct).
    void InjectDependencies(engine::di::Container& container) override;
    // Takes the save service that loads the skulls and writes their file
    // (none: the owner calls Load).
    void Construct(SaveDataService* saveDataService);

    // Reads the file, or starts from no skulls.
    void Load() override;

    // The save file's base name, and below it the record written to that file.
    std::string FileName() const override { return SAVE_FILE_NAME; }
    const SkullsData& GetData() const override { return data_; }

    // The skulls owned.
    std::int32_t GetSkullsNumber() const { return data_.number; }
    // The cap of grants that do not go over the limit.
    std::int32_t GetMaxSkullNumber() const { return maxSkullsNumber_; }
    // Sets the cap (the scene's setting).
    void SetMaxSkullNumber(std::int32_t maxSkullsNumber) { maxSkullsNumber_ = maxSkullsNumber; }
    // True when the skulls cover the number.
    bool HasSkulls(std::int32_t number) const { return data_.number >= number; }
    // Grants skulls: up to the cap, or all of them when isOverLimit.
    void AddSkulls(std::int32_t number, bool isOverLimit);
    // Takes skulls when there are enough.
    bool TrySpendSkulls(std::int32_t number);

    // The skulls changed.
    engine::Event<> OnDataChanged;
    // The skulls were loaded.
    engine::Event<> OnLoadingFinished;

private:
    void DataChanged();

    std::int32_t maxSkullsNumber_ = kDefaultMaxSkullsNumber;
    SkullsData data_;
};

}  // namespace game
