/*
 * Drives the sound manager over a recording back end, whose voices expose their volume and playing
 * state, so that fades, channel volumes and clip endings can be checked as plain numbers. Time
 * moves only by the seconds passed to Update, which makes the results independent of the real
 * clock. The clip builder tests need no manager; they compare generated samples and lengths. Some
 * of them flip the global SetClipSynthesis switch and must turn it back on for whatever builds a
 * clip next.
 */
#include "engine/audio/ClipSynth.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace engine::audio {
namespace {

std::shared_ptr<const AudioClip> Clip(double seconds, std::string name = "clip") {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = 1000;
    // One sample stands for a millisecond: Clip(0.5) holds 500 samples, and even a 60-second track
    // needs only 60000.
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.1f);
    return std::make_shared<const AudioClip>(std::move(clip));
}

struct ManagerFixture : ::testing::Test {
    // Not owned: it points into the back end that the manager holds, and is valid only as long as
    // the manager lives.
    RecordingAudioBackend* backend = nullptr;
    std::unique_ptr<SoundManager> manager;

    void SetUp() override {
        auto owned = std::make_unique<RecordingAudioBackend>();
        // The pointer has to be taken before the move, which leaves the unique_ptr null.
        backend = owned.get();
        manager = std::make_unique<SoundManager>(std::move(owned));
    }

    // Needs at least one started voice, because back() on an empty container is undefined.
    const RecordingAudioBackend::Voice& LastVoice() const { return backend->Voices().back(); }
};

TEST_F(ManagerFixture, FadesInFromSilenceAndOutToTheEnd) {
    const int id = manager->PrepareSound(Clip(10), 0.8f, false, nullptr);
    Audio* audio = manager->GetSoundAudio(id);
    ASSERT_NE(audio, nullptr);
    audio->SetFadeInSeconds(1.0);
    audio->SetFadeOutSeconds(0.5);
    audio->Play();
    EXPECT_FLOAT_EQ(LastVoice().volume, 0.0f);
    // Half of the one-second fade gives half of the 0.8 volume, 0.4. The next update goes to 1.5
    // s, past the end of the fade, and the volume holds at 0.8 instead of growing on.
    manager->Update(0.5);
    EXPECT_NEAR(LastVoice().volume, 0.4f, 1e-4);
    manager->Update(1.0);
    EXPECT_NEAR(LastVoice().volume, 0.8f, 1e-4);

    manager->GetSoundAudio(id)->Stop();
    // 0.25 s into a 0.5 s fade-out leaves half the volume. The audio still exists and counts as
    // stopping until the fade has run out.
    manager->Update(0.25);
    EXPECT_NEAR(LastVoice().volume, 0.4f, 1e-4);
    EXPECT_TRUE(manager->GetSoundAudio(id)->IsStopping());
    // The fade time is now 0.55 s, over the 0.5 s set, so the voice stops and the id no longer
    // finds an audio.
    manager->Update(0.3);
    EXPECT_FALSE(LastVoice().playing);
    EXPECT_EQ(manager->GetSoundAudio(id), nullptr);
}

TEST_F(ManagerFixture, ChannelAndGlobalVolumesScaleEveryVoiceOfTheirChannel) {
    manager->GetSoundAudio(manager->PrepareSound(Clip(5), 0.5f, true, nullptr))->Play();
    manager->GetUISoundAudio(manager->PrepareUISound(Clip(5), 1.0f, true, nullptr))->Play();
    // Only the first voice is on this channel: 0.5 * 0.5 = 0.25, while the UI voice keeps 1.0. The
    // global volume then halves both, to 0.125 and 0.5.
    manager->SetChannelVolume(AudioChannel::Sound, 0.5f);
    EXPECT_FLOAT_EQ(backend->Voices()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(backend->Voices()[1].volume, 1.0f);
    manager->SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(backend->Voices()[0].volume, 0.125f);
    EXPECT_FLOAT_EQ(backend->Voices()[1].volume, 0.5f);
    // NaN is stored as 0, so the channel falls silent and no NaN reaches the voice volumes.
    manager->SetChannelVolume(AudioChannel::UISound, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(manager->ChannelVolume(AudioChannel::UISound), 0.0f);
    EXPECT_FLOAT_EQ(backend->Voices()[1].volume, 0.0f);
}

TEST_F(ManagerFixture, ASoundEndsWithItsClipAndIsLetGo) {
    const int id = manager->PrepareSound(Clip(0.5), 1.0f, false, nullptr);
    manager->GetSoundAudio(id)->SetPitch(2.0f);
    manager->GetSoundAudio(id)->Play();
    // At double speed 0.2 s covers 0.4 s of the clip, so 0.1 s of it is still left.
    manager->Update(0.2);
    EXPECT_NE(manager->GetSoundAudio(id), nullptr);
    manager->Update(0.1);  // 0.5 s at double speed lasts 0.25 s
    EXPECT_EQ(manager->GetSoundAudio(id), nullptr);
    EXPECT_EQ(manager->AudioCount(AudioChannel::Sound), 0u);
}

TEST_F(ManagerFixture, ANewMusicTrackFadesTheOldOneOut) {
    const int first = manager->PrepareMusic(Clip(60, "a"), 1.0f, true, nullptr);
    manager->GetMusicAudio(first)->SetFadeOutSeconds(1.0);
    manager->GetMusicAudio(first)->Play();
    const int second = manager->PrepareMusic(Clip(60, "b"), 1.0f, true, nullptr);
    // Starting the second track stops the first through its own one-second fade-out, so both are
    // held for a while. The update of 1.1 s takes the first past its fade.
    manager->GetMusicAudio(second)->Play();
    EXPECT_TRUE(manager->GetMusicAudio(first)->IsStopping());
    manager->Update(1.1);
    EXPECT_EQ(manager->GetMusicAudio(first), nullptr);
    ASSERT_NE(manager->GetMusicAudio(second), nullptr);
    EXPECT_TRUE(manager->GetMusicAudio(second)->IsPlaying());
}

TEST_F(ManagerFixture, StopAllSilencesEveryChannelAtOnce) {
    for (AudioChannel channel : {AudioChannel::Music, AudioChannel::Sound, AudioChannel::UISound}) {
        const int id = manager->Prepare(channel, Clip(10), 1.0f, true, nullptr);
        // With an ordinary stop these five-second fades would keep the voices sounding. StopAll
        // skips them, so nothing plays right after the call.
        manager->GetAudio(channel, id)->SetFadeOutSeconds(5.0);
        manager->GetAudio(channel, id)->Play();
    }
    manager->StopAll();
    EXPECT_EQ(backend->PlayingCount(), 0);
    // No time passes, but the update gives the manager its turn to drop the stopped audios before
    // they are counted.
    manager->Update(0.0);
    EXPECT_EQ(manager->AudioCount(AudioChannel::Music) + manager->AudioCount(AudioChannel::Sound) +
                  manager->AudioCount(AudioChannel::UISound),
              0u);
}

TEST_F(ManagerFixture, AnAudioIsHeldOnlyOnItsOwnChannel) {
    const int id = manager->PrepareUISound(Clip(1), 1.0f, false, nullptr);
    EXPECT_EQ(manager->GetSoundAudio(id), nullptr);
    EXPECT_NE(manager->GetUISoundAudio(id), nullptr);
    log::Capture capture;
    EXPECT_EQ(manager->PrepareSound(nullptr, 1.0f, false, nullptr), -1);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST(ClipBuilderTest, BuildsTheSameClipEveryTimeWithinItsPeak) {
    auto build = [] {
        Note noise;
        noise.waveform = Waveform::Noise;
        noise.seconds = 0.1;
        // The loud noise forces Build to scale the mix down to the 0.9 peak it is given.
        noise.volume = 2.0f;
        Note tone;
        tone.seconds = 0.2;
        // The second argument of Add is a start time: the tone runs from 0.05 to 0.25 s, over the
        // end of the noise, and PadTo fills up to 0.5 s. Both builds must agree sample by sample,
        // so the noise has to be repeatable.
        return ClipBuilder("x", 8000).Add(noise).Add(tone, 0.05).PadTo(0.5).Build(0.9f);
    };
    const AudioClip a = build();
    const AudioClip b = build();
    EXPECT_EQ(a.samples, b.samples);
    EXPECT_NEAR(a.Duration(), 0.5, 1e-9);
    float peak = 0.0f;
    for (float s : a.samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.9f, 1e-5);
}

TEST(ClipBuilderTest, ASineNoteFollowsTheSineCurve) {
    Note note;
    // Equal start and end frequencies give no sweep, and zero attack and release give no envelope,
    // which leaves a bare sine.
    note.startHz = note.endHz = 441.0f;
    note.seconds = 0.1;
    note.volume = 0.5f;
    note.attack = 0.0;
    note.release = 0.0;
    // The peak passed to Build is a ceiling only: the note stays at 0.5 and is not raised to 1.0.
    const AudioClip clip = ClipBuilder("sine", 44100).Add(note).Build(1.0f);
    ASSERT_EQ(clip.samples.size(), 4410u);
    double worst = 0.0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // Sample i lies at time (i + 1) / 44100, so the first one is already a step into the
        // curve. A cycle of 441 Hz takes 100 samples.
        const double expected = 0.5 * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i + 1) / 44100.0);
        worst = std::max(worst, std::abs(clip.samples[i] - expected));
    }
    EXPECT_LT(worst, 1e-3);
}

// A run without sound builds its clips as silence of the same lengths,
// holding no samples.
TEST(ClipBuilderTest, WithoutSynthesisAClipIsSilenceOfItsFullLength) {
    Note tone;
    tone.seconds = 0.2;
    // The second tone runs from 0.3 to 0.5 s, so padding to 0.4 s changes nothing and the clip
    // lasts 0.5 s, or 4000 samples.
    const auto build = [&] { return ClipBuilder("x", 8000).Add(tone).Add(tone, 0.3).PadTo(0.4).Build(); };
    const AudioClip heard = build();
    SetClipSynthesis(false);
    const AudioClip silent = build();
    SetClipSynthesis(true);
    EXPECT_EQ(silent.Length(), heard.samples.size());
    EXPECT_NEAR(silent.Duration(), 0.5, 1e-9);
    EXPECT_TRUE(silent.samples.empty()) << "silence is not kept as samples";
    EXPECT_EQ(build().samples, heard.samples) << "synthesised again once turned back on";
}

// Cutting or padding a clip keeps what it holds: samples, or only a length.
TEST(ClipBuilderTest, AResizedClipKeepsItsKind) {
    Note tone;
    tone.seconds = 0.1;
    struct Case {
        bool synthesise;
        std::size_t length;
    };
    // A tone of 0.1 s at 8000 Hz has 800 samples, so 400 cuts it and 1200 pads it, for each kind
    // of clip.
    for (const Case c : {Case{true, 400}, Case{true, 1200}, Case{false, 400}, Case{false, 1200}}) {
        SetClipSynthesis(c.synthesise);
        AudioClip clip = ClipBuilder("x", 8000).Add(tone).Build();
        // The switch matters only while building; Resize goes by what the clip itself holds.
        SetClipSynthesis(true);
        const std::vector<float> before = clip.samples;
        clip.Resize(c.length);
        EXPECT_EQ(clip.Length(), c.length) << c.synthesise;
        EXPECT_NEAR(clip.Duration(), static_cast<double>(c.length) / 8000.0, 1e-12);
        EXPECT_EQ(clip.samples.empty(), !c.synthesise);
        for (std::size_t i = 0; i < clip.samples.size(); ++i) {
            // Samples below the old length are unchanged and those added are zero. For a clip
            // without samples the loop does not run.
            EXPECT_EQ(clip.samples[i], i < before.size() ? before[i] : 0.0f) << i;
        }
    }
}

}  // namespace
}  // namespace engine::audio
