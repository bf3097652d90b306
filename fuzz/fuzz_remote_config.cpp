#include "data/remote/RemoteValueErrors.h"
#include "data/remote/RemoteConfigConfiguration.h"
#include "data/remote/RemoteConfigDefaults.h"
#include "data/remote/RemoteConfigService.h"
#include "data/remote/packs/GoodRecordReader.h"
#include "data/remote/packs/OfferRemoteData.h"
#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/json/Serialize.h"
#include "engine/sdk/remoteconfig/LocalRemoteConfig.h"
#include "engine/time/Clock.h"
#include "fuzz/FuzzSupport.h"

#include <fstream>

// The remote configuration: the input is the override file that stands in
// for the server's answer. The service fetches and activates it, then every
// key is read as the game reads it (whole number, real, flag, text and JSON
// document), and every text as the offer documents built from it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::fuzz::Quiet();
    const std::filesystem::path file = game::fuzz::ScratchFolder() / "remote_config.json";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    game::ForgetRemoteValueErrors();
    {
        engine::ManualClock clock;
        engine::Engine engine;
        auto& platform = engine.AddSystem<engine::sdk::LocalRemoteConfig>(&clock, file);
        game::RemoteConfigConfiguration configuration;
        game::RemoteConfigValues values;
        engine.ProjectContainer().BindInstance(values);
        engine.ProjectContainer().BindInstance<engine::sdk::IRemoteConfigPlatform>(platform);
        engine.ProjectContainer().BindInstance(configuration);
        engine.Scenes().Register(0, engine::SceneDefinition{"Initial", nullptr, {}});
        engine.Scenes().LoadScene(0);
        engine.Step(0.1);
        engine.Scenes().ActiveScene()->Create<game::RemoteConfigService>().Initialize();
        for (int frame = 0; frame < 3; ++frame) engine.Step(0.5);

        for (const auto& [key, value] : game::RemoteConfigDefaults::CreateDefaultData().CreateDictionary()) {
            values.GetLongValue(key);
            values.GetDoubleValue(key);
            values.GetFlagValue(key);
            values.GetJsonValue(key);
            const std::string text = values.GetStringValue(key);
            game::GoodRecordReader::ReadPaidOffer(text);
            engine::json::Deserialize<game::OfferRemoteData>(text);
        }
    }
    game::ForgetRemoteValueErrors();
    return 0;
}
