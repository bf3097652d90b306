/*
 * Lets tests run the offer scheduler without the game around it. The text builders nest, offers
 * into types into a screen, and Start puts the document under the remote key "offer_dataset", then
 * binds, registers and loads a new manager. Seconds moves the clock and runs the passes, which ask
 * the fake surroundings and the counting offers. Saves go to the data folder, which outlives a
 * restart together with the clock and the surroundings.
 */
#pragma once

#include "data/remote/IRemoteValues.h"
#include "data/remote/RemoteRead.h"
#include "engine/time/Clock.h"
#include "monetization/offers/OfferBase.h"
#include "monetization/offers/OfferManager.h"
#include "tests/support/TempDataFolder.h"

#include <map>
#include <memory>
#include <string>

namespace game::testing {

// Remote values with some keys set; the rest are the built-in defaults.
class TableRemoteValues final : public IRemoteValues {
public:
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;

    std::int64_t GetLongValue(std::string_view key) const override {
        const auto it = values.find(key);
        // A set value must be numeric text, as stoll throws when it finds no number or one out of
        // range.
        return it != values.end() ? std::stoll(it->second) : BuiltInRemoteValues().GetLongValue(key);
    }
    double GetDoubleValue(std::string_view key) const override {
        const auto it = values.find(key);
        return it != values.end() ? std::stod(it->second) : BuiltInRemoteValues().GetDoubleValue(key);
    }
    std::string GetStringValue(std::string_view key) const override {
        const auto it = values.find(key);
        return it != values.end() ? it->second : BuiltInRemoteValues().GetStringValue(key);
    }
};

// The game around the scheduler, set by hand.
class FakeSurroundings final : public IOfferSurroundings {
public:
    bool windowOpen = false;
    bool godBookOpen = false;
    bool tutorial = false;
    float idleSeconds = 0.0f;

    // An open god book counts as an open window too, so setting godBookOpen alone changes both
    // answers.
    bool IsAnyWindowOpened() const override { return windowOpen || godBookOpen; }
    bool IsGodBookOpened() const override { return godBookOpen; }
    bool SomeTutorialIsLaunched() const override { return tutorial; }
    float PlayerInactivityTime() const override { return idleSeconds; }
};

// An offer that counts its openings and answers readiness as told.
class CountingOffer final : public OfferBase {
public:
    explicit CountingOffer(std::string name) : OfferBase(std::move(name)) {}

    bool ready = true;
    bool automatic = true;
    int opened = 0;
    int closed = 0;
    int applied = 0;

    bool IsReady() const override { return ready; }
    bool IsAuto() const override { return automatic; }

protected:
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    void Apply() override { ++applied; }
};

// One offer entry of a document.
inline std::string OfferEntry(const std::string& name, int priority, int showCooldown = 100, int capping = 10,
                              int skipCounter = 3, int skipTimer = 1000, int useCooldown = 500,
                              const char* status = "true") {
    // The name goes in unescaped, so it must hold no quotes or backslashes. The status goes in
    // bare, which makes "true" a JSON boolean and not a string. The parameters do not follow the
    // order of the keys: useCooldown comes after skipTimer but is written before the show
    // interval.
    return R"({"name": ")" + name + R"(", "offer_priority": )" + std::to_string(priority) +
           R"(, "use_min_interval": )" + std::to_string(useCooldown) + R"(, "show_min_interval": )" +
           std::to_string(showCooldown) + R"(, "offer_24h_capping": )" + std::to_string(capping) +
           R"(, "offer_skip_counter": )" + std::to_string(skipCounter) + R"(, "offer_skip_timer": )" +
           std::to_string(skipTimer) + R"(, "status": )" + status + "}";
}

// One type entry.
inline std::string TypeEntry(const std::string& type, int priority, int interval, const std::string& offers) {
    // The offers are entries already joined with commas; an empty string gives an empty list.
    return R"({"name": ")" + type + R"(", "type_priority": )" + std::to_string(priority) +
           R"(, "type_min_interval": )" + std::to_string(interval) + R"(, "offers": [)" + offers + "]}";
}

// A document of one screen.
inline std::string ScreenDocument(const std::string& screen, const std::string& types, int global = 10,
                                  int inactivity = 30) {
    return R"({"global_offer_min_interval": )" + std::to_string(global) + R"(, "offers_inactivity_interval": )" +
           std::to_string(inactivity) + R"(, "screens": [{"name": ")" + screen + R"(", "types": [)" + types + "]}]}";
}

// The scheduler over a hand clock, a document and a temporary data folder.
class SchedulerFixture {
public:
    SchedulerFixture() : surroundings(std::make_shared<FakeSurroundings>()) {}

    // A new scheduler with the offers (made once, reused across restarts).
    void Start(const std::string& document, const std::vector<std::string>& names) {
        remote.values["offer_dataset"] = document;
        // Offers are built anew at each Start, so their counters begin at zero and references from
        // Offer to earlier ones no longer hold.
        offers.clear();
        manager = std::make_shared<OfferManager>();
        manager->Bind(clock, surroundings, &remote);
        // Registration follows the order of the names, which settles ties between equal
        // priorities.
        for (const std::string& name : names) {
            auto offer = std::make_shared<CountingOffer>(name);
            offer->Construct(*manager);
            manager->AddOffer(*offer);
            offers[name] = offer;
        }
        saves = 0;
        // Subscribed before Load, so a save made during loading is counted and written as well.
        saveConnection = manager->OnSaveData.Subscribe([this](ISavedData<OfferData>&) {
            ++saves;
            Write();
        });
        manager->Load();
    }

    // Writes "Offer data" as the save service would.
    void Write() const {
        std::ofstream(folder.Path() / "Offer data.json") << engine::json::ToJson(manager->GetData()).dump(4);
    }

    // Passes whole seconds, one scheduling pass each.
    void Seconds(int count) {
        // The clock moves first, so the last pass of Seconds(11) runs 11 s after the call. A
        // single longer Advance would skip the passes between.
        for (int i = 0; i < count; ++i) {
            clock.Advance(1.0);
            manager->RunPass();
        }
    }

    // Throws for a name that was not given to the last Start.
    CountingOffer& Offer(const std::string& name) { return *offers.at(name); }
    int Opened(const std::string& name) { return offers.at(name)->opened; }

    // Members are destroyed in reverse order, so the connection and the manager go before the
    // clock, the remote values and the folder they work with.
    TempDataFolder folder{"poppet-offers"};
    engine::ManualClock clock;
    TableRemoteValues remote;
    std::shared_ptr<FakeSurroundings> surroundings;
    std::shared_ptr<OfferManager> manager;
    std::map<std::string, std::shared_ptr<CountingOffer>> offers;
    int saves = 0;
    engine::Connection saveConnection;
};

}  // namespace game::testing
