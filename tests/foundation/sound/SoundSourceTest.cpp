/*
 * Plays a SoundSource through a real SoundManager whose backend keeps a list of the voices it was
 * given, so a test can read back clip name, pitch and loop. The fixture passes the backend to the
 * manager, binds the manager and a scripted random in a container, and injects both into the
 * source. Each test queues the draws it expects, plays, then checks the voices, the manager's
 * audio by id and, where draws matter, that the script is used up. The last test needs no fixture
 * and checks the game's own set of sounds.
 */
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/random/ScriptedRandom.h"
#include "foundation/sound/GameSounds.h"
#include "foundation/sound/SoundSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace game {
namespace {

using engine::audio::AudioClip;
using engine::audio::RecordingAudioBackend;
using engine::audio::SoundManager;

// Fills the clip with a constant 0.1 at 1000 samples per second, so the default of 1.0 second is
// 1000 samples.
SoundSource::Clip Clip(std::string name, double seconds = 1.0) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = 1000;
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.1f);
    return std::make_shared<const AudioClip>(std::move(clip));
}

struct SoundSourceFixture : ::testing::Test {
    // Not owned: SetUp moves the backend into the manager, so this pointer is good only while the
    // manager lives.
    RecordingAudioBackend* backend = nullptr;
    std::unique_ptr<SoundManager> manager;
    engine::ScriptedRandom random;
    engine::di::Container container;
    SoundSource source{"Test"};

    void SetUp() override {
        auto owned = std::make_unique<RecordingAudioBackend>();
        // Taken before the move, because owned is null afterwards.
        backend = owned.get();
        manager = std::make_unique<SoundManager>(std::move(owned));
        container.BindInstance<SoundManager>(*manager);
        container.BindInstance<engine::IRandom>(random);
        source.variants = {Clip("a"), Clip("b"), Clip("c")};
        source.pitchRange = {0.9f, 1.1f};
        source.baseVolume = 0.5f;
        source.fadeIn = 0.25f;
        source.fadeOut = 0.75f;
        // Runs after both bindings, so the container can already resolve the manager and the
        // random.
        container.Inject(source);
    }
};

TEST_F(SoundSourceFixture, PlaysTheDrawnVariantAtTheDrawnPitchOnSoundAndUIChannels) {
    for (int channel : {1, 2}) {
        source.audioType = channel;
        // Each Play uses one integer for the variant and one float for the pitch: index 2 picks
        // "c" at 0.9, index 0 picks "a" at 1.1.
        random.PushInt(2).PushFloat(0.9f).PushInt(0).PushFloat(1.1f);
        const int first = source.Play();
        const int second = source.Play();
        const auto& voices = backend->Voices();
        ASSERT_GE(voices.size(), 2u);
        // Both rounds share one backend, so the two newest voices are read from the end of the
        // list.
        EXPECT_EQ(voices[voices.size() - 2].clipName, "c");
        EXPECT_FLOAT_EQ(voices[voices.size() - 2].pitch, 0.9f);
        EXPECT_EQ(voices.back().clipName, "a");
        EXPECT_FLOAT_EQ(voices.back().pitch, 1.1f);
        EXPECT_TRUE(source.IsHasAudioWithId(first));
        EXPECT_TRUE(source.IsHasAudioWithId(second));
        const engine::audio::Audio* audio = manager->GetAudio(static_cast<engine::audio::AudioChannel>(channel), first);
        ASSERT_NE(audio, nullptr);
        EXPECT_FLOAT_EQ(audio->Volume(), 0.5f);
        EXPECT_DOUBLE_EQ(audio->FadeInSeconds(), 0.25);
        EXPECT_DOUBLE_EQ(audio->FadeOutSeconds(), 0.75);
        // SetUp gives no 3D distance, so 100 is what a sound gets without being configured here.
        EXPECT_FLOAT_EQ(audio->Min3DDistance(), 100.0f);
    }
    EXPECT_TRUE(random.Exhausted());
}

TEST_F(SoundSourceFixture, MusicIgnoresEveryPitch) {
    source.audioType = 0;
    source.loop = true;
    // Play still draws a pitch for music and then drops it, while PlayWithPitch draws only the
    // variant. That makes two integers and one float, and the script must be empty afterwards.
    random.PushInt(1).PushFloat(1.1f).PushInt(1);
    source.Play();
    source.PlayWithPitch(0.5f);
    EXPECT_TRUE(random.Exhausted());
    ASSERT_EQ(backend->Voices().size(), 2u);
    for (const auto& voice : backend->Voices()) {
        EXPECT_FLOAT_EQ(voice.pitch, 1.0f);
        EXPECT_TRUE(voice.loop);
    }
}

TEST_F(SoundSourceFixture, PlayWithPitchUsesTheGivenPitch) {
    // Only a variant is queued, since a given pitch replaces the draw.
    random.PushInt(0);
    source.PlayWithPitch(1.4f);
    ASSERT_EQ(backend->Voices().size(), 1u);
    EXPECT_FLOAT_EQ(backend->Voices()[0].pitch, 1.4f);
}

TEST_F(SoundSourceFixture, WithoutVariantsNothingPlays) {
    source.variants.clear();
    EXPECT_EQ(source.Play(), -1);
    source.PlayWithPitch(1.0f);
    EXPECT_TRUE(backend->Voices().empty());
}

TEST_F(SoundSourceFixture, StopsOnlyAudioItsChannelStillHolds) {
    random.PushInt(0).PushFloat(1.0f);
    const int id = source.Play();
    source.Stop(id);
    // Stop begins the 0.75 s fade-out, so the manager still holds the audio; the update of 1.0 s
    // outlasts the fade and the id is dropped.
    EXPECT_TRUE(manager->GetSoundAudio(id)->IsStopping());
    manager->Update(1.0);
    EXPECT_FALSE(source.IsHasAudioWithId(id));
    source.Stop(id);  // no longer held: nothing happens

    // An id of another channel is not this asset's.
    const int ui = manager->PrepareUISound(Clip("ui"), 1.0f, true, nullptr);
    // It has to be playing, or the last check could not show that Stop left it alone.
    manager->GetUISoundAudio(ui)->Play();
    EXPECT_FALSE(source.IsHasAudioWithId(ui));
    source.Stop(ui);
    EXPECT_TRUE(manager->GetUISoundAudio(ui)->IsPlaying());
}

TEST_F(SoundSourceFixture, AnAssetThatCannotPlayLogsAndPlaysNothing) {
    engine::log::Capture capture;
    source.audioType = 7;
    EXPECT_EQ(source.Play(), -1);
    // Never passed through Inject, so it has no manager to play on.
    SoundSource unconstructed("Loose");
    unconstructed.variants = {Clip("x")};
    EXPECT_EQ(unconstructed.Play(), -1);
    // One error for the unknown channel and one for the source that was not injected.
    EXPECT_EQ(capture.Errors().size(), 2u);
    EXPECT_TRUE(backend->Voices().empty());
}

TEST(GameSoundsTest, EveryAssetHasAudibleClipsOnAKnownChannel) {
    const GameSounds sounds = GameSounds::Create();
    std::set<std::string> names;
    for (const auto& source : sounds.Sources()) {
        // The second member of insert's result is false for a name already seen, so a duplicate
        // name fails here.
        EXPECT_TRUE(names.insert(source->Name()).second) << source->Name();
        ASSERT_FALSE(source->variants.empty()) << source->Name();
        EXPECT_GE(source->audioType, 0);
        EXPECT_LE(source->audioType, 2);
        for (const auto& clip : source->variants) {
            EXPECT_GT(clip->Duration(), 0.01) << clip->name;
            float peak = 0.0f;
            // The peak is the largest sample by absolute value; the bounds refuse near-silent
            // clips and ones close to full scale.
            for (float s : clip->samples) peak = std::max(peak, std::abs(s));
            EXPECT_GT(peak, 0.05f) << clip->name;
            EXPECT_LE(peak, 0.9f) << clip->name;
        }
    }
    for (std::string_view name : {GameSounds::Tap, GameSounds::Merge, GameSounds::Coin, GameSounds::BoxOpen}) {
        EXPECT_NE(sounds.Find(name), nullptr) << name;
    }
    ASSERT_NE(sounds.Find(GameSounds::Music), nullptr);
    EXPECT_TRUE(sounds.Find(GameSounds::Music)->loop);
    EXPECT_EQ(sounds.Find(GameSounds::Music)->audioType, 0);
}

}  // namespace
}  // namespace game
