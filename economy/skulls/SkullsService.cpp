/*
 * Loads, grants and spends a single skull count that is kept at 0 or more. Load replaces the count
 * from the save file and announces it through OnLoadingFinished alone, while AddSkulls and
 * TrySpendSkulls validate first, change data_ and then finish in DataChanged. A refused grant or
 * payment returns before the count or the events are touched.
 */
#include "economy/skulls/SkullsService.h"

#include "engine/json/ReadPath.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "shell/save/SaveDataService.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace game {

SkullsService::SkullsService() : engine::Object("SkullsService") {}

void SkullsService::InjectDependencies(engine::di::Container& container) { container.Inject(*this); }

void SkullsService::Construct(SaveDataService* saveDataService) {
    if (saveDataService != nullptr) saveDataService->AddComponent(ELoadStep::SkullsService, *this);
}

void SkullsService::Load() {
    std::optional<SkullsData> stored;
    SaveDataService::TryGetData(SaveDataService::GetLocalPath(FileName()), stored);
    data_ = stored.value_or(SkullsData{});
    if (data_.number < 0) {
        engine::json::ReportRepair(engine::log::Level::Error,
                                   engine::text::Format("The saved skulls {0} (field number) are not a count; the "
                                                        "player holds none",
                                                        data_.number));
        // Reset only after the report, which quotes the bad value.
        data_.number = 0;
    }
    OnLoadingFinished.Invoke();
}

void SkullsService::DataChanged() {
    OnSaveData.Invoke(*this);
    OnDataChanged.Invoke();
}

void SkullsService::AddSkulls(std::int32_t number, bool isOverLimit) {
    if (number < 0) {
        engine::log::Error("The number of added skulls cannot be less than 0");
        return;
    }
    std::int64_t added = number;
    if (!isOverLimit) {
        // The room below the cap, kept between 0 and the grant: at 48 of 50 a grant of 5 adds 2,
        // and at 60 of 50 it adds 0 instead of taking 10 away.
        added = std::clamp<std::int64_t>(static_cast<std::int64_t>(maxSkullsNumber_) - data_.number, 0, number);
    }
    if (static_cast<std::int64_t>(data_.number) + added > std::numeric_limits<std::int32_t>::max()) {
        engine::log::Error(engine::text::Format("The skulls count cannot hold {0} more skulls over {1}", number,
                                                data_.number));
        return;
    }
    data_.number += static_cast<std::int32_t>(added);
    DataChanged();
}

bool SkullsService::TrySpendSkulls(std::int32_t number) {
    if (number < 0) {
        engine::log::Error("The number of spended skulls cannot be less than 0");
        return false;
    }
    // The number is at least 0 here, so the count cannot drop below 0; paying 0 succeeds and still
    // raises the events.
    if (data_.number >= number) {
        data_.number -= number;
        DataChanged();
        return true;
    }
    engine::log::Error("Not enough skulls");
    return false;
}

}  // namespace game
