#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/random/ScriptedRandom.h"
#include "engine/random/SystemRandom.h"
#include "tests/support/GameSession.h"

namespace game::testing {

// A test with its own data folder, clock, random source and remote values.
class GameSessionTest : public ::testing::Test {
protected:
    void TearDown() override { session.reset(); }

    GameSession& Start(GameSession::PreBuild preBuild = {}) {
        session.reset();
        session = std::make_unique<GameSession>(clock, random, remote, std::move(preBuild));
        return *session;
    }
    // A new game: the saves of the one before are gone.
    GameSession& FreshStart(GameSession::PreBuild preBuild = {}) {
        session.reset();
        dataFolder.Clear();
        return Start(std::move(preBuild));
    }

    TempDataFolder dataFolder{"poppet-session"};
    const fs::path& folder = dataFolder.Path();
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::ScriptedRandom random{std::make_shared<engine::SystemRandom>(7)};
    SessionRemote remote;
    std::unique_ptr<GameSession> session;
};

}  // namespace game::testing
