#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/json/Text.h"
#include "shell/save/SaveFiles.h"
#include "tests/support/FullScene.h"

namespace game::testing {
namespace {

// The main save is written straight from the owners' live records, without
// their JSON form: the file of the full world, at the first frame of a game
// started over it and at a pause in play, has the very bytes the JSON form
// would be written as, so every save file stays as it always was.
TEST(MainSaveTextInGame, WrittenStraightFromTheRecordsIsTheTextOfItsJsonForm) {
    const bool quiet = SilenceConsoleLog();
    static_cast<void>(quiet);
    TempDataFolder folder("poppet-main-save-text");
    engine::ManualClock clock{engine::ManualClock::DefaultUtcTicks, 0, 0.0};
    engine::SystemRandom random{11};
    SessionRemote remote;
    auto session = std::make_unique<GameSession>(clock, random, remote, GameSession::PreBuild{}, true);
    FullScene::Fill(*session);
    session->Run(5.0);

    const std::filesystem::path mainFile = SaveFilePath("saves");
    const auto expectCanonical = [&](const char* when) {
        SCOPED_TRACE(when);
        session->save->WaitForWrites();
        const std::optional<std::string> text = engine::io::ReadAllText(mainFile);
        ASSERT_TRUE(text.has_value());
        const std::optional<engine::json::Json> parsed = engine::json::Parse(*text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_GT(text->size(), 100'000u) << "the full world's save";
        EXPECT_EQ(*text, engine::json::ToFileText(*parsed) + "\n");
    };
    clock.Advance(1.0);
    session->save->OnApplicationPause(true);
    expectCanonical("at a pause");

    const int dolls = session->DollCount();
    session->Quit();
    session.reset();
    session = std::make_unique<GameSession>(clock, random, remote, GameSession::PreBuild{}, true);
    expectCanonical("at the first frame after a start");
    EXPECT_EQ(session->DollCount(), dolls);
}

}  // namespace
}  // namespace game::testing
