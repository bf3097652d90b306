/*
 * Builds a JSON record for each event or purchase and passes it to Write, which appends it to the
 * log once the tracker is started and holds it in waiting_ until then. Start empties that queue
 * into the log in order. Milestones have no start step and are written at once.
 */
#include "engine/sdk/analytics/LocalAttributionTracker.h"

#include "engine/log/Log.h"
#include "engine/time/Calendar.h"

#include <algorithm>

namespace engine::sdk {
namespace {

json::Json ValuesObject(const std::vector<EventParameter>& values) {
    json::Json object = json::Json::object();
    // A repeated key keeps its last value.
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

}  // namespace

// clock_ is set from ownClock_, which must therefore stay declared before it. A clock passed in is
// not owned and must outlive the object.
LocalAttributionTracker::LocalAttributionTracker(const IClock* clock, std::filesystem::path path)
    : ownClock_(clock == nullptr ? std::make_unique<SystemClock>() : nullptr),
      clock_(clock == nullptr ? ownClock_.get() : clock),
      log_(std::string(kFileName), std::move(path)) {}

bool LocalAttributionTracker::IsValidSdkKey(std::string_view key) {
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void LocalAttributionTracker::Start(const std::string& sdkKey) {
    if (started_) return;
    // A refused key leaves waiting_ untouched, so a later call with a valid one still writes those
    // records.
    if (!IsValidSdkKey(sdkKey)) {
        log::Error("Tracker: the SDK key is not valid; the tracker is not started");
        return;
    }
    started_ = true;
    std::vector<json::Json> waiting;
    waiting.swap(waiting_);
    for (json::Json& record : waiting) log_.Append(record);
    log_.Flush();
}

void LocalAttributionTracker::Write(json::Json record) {
    if (started_) {
        // Each record reaches the file at once, so that it can be read while
        // the game runs, as the event-analytics stand-in's records are.
        log_.Append(record);
        log_.Flush();
    } else {
        waiting_.push_back(std::move(record));
    }
}

void LocalAttributionTracker::TrackEvent(const std::string& name, const std::vector<EventParameter>& values) {
    json::Json record = json::Json::object();
    // Stamped before Write, so a record that waits for Start keeps the time of its event.
    record["time"] = FormatIsoUtc(clock_->UtcNowTicks());
    record["event"] = name;
    record["values"] = ValuesObject(values);
    Write(std::move(record));
}

void LocalAttributionTracker::TrackPurchase(const StoreProduct& product) {
    json::Json purchase = json::Json::object();
    purchase["productId"] = product.id;
    purchase["transactionId"] = product.transactionId;
    purchase["price"] = product.price;
    purchase["currency"] = product.isoCurrencyCode;
    json::Json record = json::Json::object();
    record["time"] = FormatIsoUtc(clock_->UtcNowTicks());
    // A purchase record has this key in place of "event" and "values", which tells the two kinds
    // of line apart.
    record["purchase"] = std::move(purchase);
    Write(std::move(record));
}

LocalAttributionMilestones::LocalAttributionMilestones(const IClock* clock, std::filesystem::path path)
    : ownClock_(clock == nullptr ? std::make_unique<SystemClock>() : nullptr),
      clock_(clock == nullptr ? ownClock_.get() : clock),
      log_(std::string(kFileName), std::move(path)) {}

void LocalAttributionMilestones::SendEvent(const std::string& name, const std::vector<EventParameter>& values) {
    json::Json record = json::Json::object();
    record["time"] = FormatIsoUtc(clock_->UtcNowTicks());
    record["event"] = name;
    record["values"] = ValuesObject(values);
    log_.Append(record);
    log_.Flush();
}

}  // namespace engine::sdk
