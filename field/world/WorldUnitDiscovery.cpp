/*
 * Reacts to a doll made in a room: if its kind is new to the progress, it is opened, then reported
 * to analytics and announced with its chain's rows.
 */
#include "field/world/WorldUnitDiscovery.h"

#include <string>
#include <vector>

#include "data/tables/merge/MergeChainDatabase.h"
#include "data/tables/merge/UnitDatabase.h"
#include "engine/signal/SignalBus.h"
#include "field/analytics/NewMaxMergedSignal.h"
#include "field/progress/ProgressManager.h"
#include "field/signals/RoomSignals.h"
#include "field/signals/UnitOpenedSignal.h"
#include "field/units/UnitData.h"
#include "foundation/analytics/AnalyticsSignal.h"

namespace game {

void WorldUnitDiscovery::Bind(engine::SignalBus& signalBus, const UnitDatabase& units, ProgressManager& progress) {
    bus_ = &signalBus;
    units_ = &units;
    progress_ = &progress;
}

void WorldUnitDiscovery::OnUnitCreated(const UnitCreatedData& created) {
    if (created.data == nullptr || created.chainVo == nullptr) return;
    const UnitData& unit = *created.data;
    // An offer box still closed is passed over without being opened, so its doll can still count
    // as new later.
    if ((created.isBox && unit.isOfferBox) || progress_->IsUnitOpened(unit.data.id)) return;
    std::vector<const UnitVo*> rows;
    for (const std::string& node : created.chainVo->nodes) {
        // Nodes without a unit row are skipped, so the list may be shorter than the chain.
        if (const UnitVo* row = units_->GetNodeByMergeId(node)) rows.push_back(row);
    }
    // Opened before the signals go out, so listeners already see it as opened.
    progress_->OpenUnit(unit.data.id);
    bus_->Fire<AnalyticsSignal>(NewMaxMergedSignal(unit.level, EAnalyticSystem::All));
    bus_->Fire(UnitOpenedSignal(units_->GetNodeById(unit.data.id), std::move(rows)));
}

}  // namespace game
