#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "tests/support/FieldSession.h"

namespace game::testing {

// A test with its own data folder, clock and random source.
class FieldTest : public ::testing::Test {
protected:
    // Deletes every save file: the next session is a new game.
    void ForgetSaves() { dataFolder.Clear(); }

    std::unique_ptr<FieldSession> NewSession(FieldSession::Options options = {}) {
        return std::make_unique<FieldSession>(clock, random, options);
    }

    TempDataFolder dataFolder{"poppet-field"};
    const fs::path& folder = dataFolder.Path();
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::ScriptedRandom random{std::make_shared<engine::SystemRandom>(7)};
};

}  // namespace game::testing
