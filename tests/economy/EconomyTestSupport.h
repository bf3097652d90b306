#pragma once

#include "data/remote/IRemoteValues.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/io/DataFolder.h"
#include "engine/json/Json.h"
#include "engine/json/Text.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/SignalBus.h"
#include "engine/time/Clock.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/ranges/ParseUtil.h"
#include "app/GameSignals.h"
#include "shell/save/SaveDataService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/SaveServiceRun.h"

#include "tests/support/TempDataFolder.h"

namespace game::testing {

namespace fs = std::filesystem;
using engine::json::Json;

// Remote tunables for tests: the built-in defaults of the keys the economy
// reads, which a test may change.
class FakeRemote final : public IRemoteValues {
public:
    FakeRemote() {
        longs = {{"start_crystals_amount", 20}, {"exp_base", 13},           {"minimum_energy_mode", 0},
                 {"offline_bonus_min_interval", 2592000}, {"max_energy_value", 50}, {"regeneration_value", 1}};
        texts = {{"exp_a", "0,58"}, {"exp_b", "10"}, {"player_energy_is_enabled", "true"}};
    }

    std::int64_t GetLongValue(std::string_view key) const override {
        const auto found = longs.find(std::string(key));
        return found == longs.end() ? 0 : found->second;
    }
    double GetDoubleValue(std::string_view key) const override { return ParseUtil::Parse(GetStringValue(key)); }
    std::string GetStringValue(std::string_view key) const override {
        if (const auto found = texts.find(std::string(key)); found != texts.end()) return found->second;
        if (const auto found = longs.find(std::string(key)); found != longs.end()) return std::to_string(found->second);
        return {};
    }

    std::map<std::string, std::int64_t> longs;
    std::map<std::string, std::string> texts;
};

// One analytics event as it was fired.
struct SentEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

// One run of the game: an engine whose scene holds the save service.
using GameRun = SaveServiceRun;

// A fresh persistent data folder per test, a hand-set clock, the game's
// signals, a scripted random source and the analytics events fired.
class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeclareGameSignals(bus);
        connections += bus.Subscribe<AnalyticsSignal>([this](const AnalyticsSignal& signal) {
            analytics.push_back({signal.eventName(), signal.parameters()});
        });
    }
    // A save file of the current persistent data folder.
    fs::path PathOf(std::string_view baseName) const {
        return engine::io::PersistentDataPath() / (std::string(baseName) + ".json");
    }
    bool FileExists(std::string_view baseName) const { return fs::exists(PathOf(baseName)); }
    Json ReadJson(std::string_view baseName) const {
        std::ifstream in(PathOf(baseName), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::optional<Json> json = engine::json::Parse(bytes.str());
        EXPECT_TRUE(json.has_value()) << baseName;
        return json.value_or(Json());
    }
    void WriteJson(std::string_view baseName, const Json& json) const {
        std::ofstream out(PathOf(baseName), std::ios::binary | std::ios::trunc);
        out << json.dump(2);
    }
    // The keys of an object, in stored order.
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
        return keys;
    }
    // The names of the analytics events fired so far.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const SentEvent& event : analytics) names.push_back(event.name);
        return names;
    }
    std::unique_ptr<GameRun> NewRun() { return std::make_unique<GameRun>(clock, bus); }

    TempDataFolder dataFolder{"poppet-economy"};
    const fs::path& folder = dataFolder.Path();
    engine::ManualClock clock;
    engine::SignalBus bus;
    engine::ScriptedRandom random;
    FakeRemote remote;
    std::vector<SentEvent> analytics;
    engine::ConnectionGroup connections;
};

}  // namespace game::testing
