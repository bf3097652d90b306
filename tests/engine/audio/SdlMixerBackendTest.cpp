/*
 * Runs the SDL back end with its driver picked through the SDL_AUDIODRIVER environment variable: a
 * driver that does not exist forces the silent path, and "dummy" opens a device without hardware.
 * Each test sets the variable before the back end opens anything and keeps the back end in an
 * inner block, so that its teardown is over before warnings are counted or the variable is
 * removed. A test that skips removes the variable first, since the setting is shared by the whole
 * process.
 */
#include "engine/audio/SdlMixerBackend.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <memory>

namespace engine::audio {
namespace {

std::shared_ptr<const AudioClip> Beep() {
    AudioClip clip;
    clip.name = "beep";
    clip.sampleRate = 22050;
    // 22050 samples at 22050 Hz make exactly one second of sound.
    clip.samples.assign(22050, 0.2f);
    return std::make_shared<const AudioClip>(std::move(clip));
}

// Whether the mixer library is mapped into this process.
bool MixerMapped() {
    // Linux lists the mapped libraries here. Where the file cannot be opened, the loop reads
    // nothing and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("libSDL2_mixer") != std::string::npos) return true;
    }
    return false;
}

TEST(SdlMixerBackendTest, WithoutADeviceItWarnsOnceAndGoesOnSilently) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    log::Capture capture;
    {
        SdlMixerBackend backend;
        EXPECT_FALSE(backend.IsOpen());
        EXPECT_FALSE(backend.IsSilent());  // nothing is opened before the first sound
        const int first = backend.StartVoice(Beep(), 1.0f, 1.0f, false);
        const int second = backend.StartVoice(Beep(), 1.0f, 1.5f, true);
        EXPECT_TRUE(backend.IsSilent());
        EXPECT_GE(first, 0);
        EXPECT_TRUE(backend.IsVoicePlaying(second));
        backend.StopVoice(second);
        EXPECT_FALSE(backend.IsVoicePlaying(second));
        // Two seconds outlast the one-second clip, so the first voice ends by the clock although
        // no device plays it.
        backend.Update(2.0);
        EXPECT_FALSE(backend.IsVoicePlaying(first));
    }
    // Two voices were started, yet the failed open is reported once.
    EXPECT_EQ(capture.Warnings().size(), 1u);
    EXPECT_TRUE(capture.Contains(log::Level::Warning, "Sound is off"));
    unsetenv("SDL_AUDIODRIVER");
}

// Opening the output ahead of the first voice tells whether sound can be
// heard, and is done once.
TEST(SdlMixerBackendTest, OpeningTheOutputTellsWhetherSoundIsHeard) {
    struct Case {
        const char* driver;
        bool heard;
    };
    // The silent case has to come first: the dummy case may load the mixer library, and it could
    // then stay mapped in this process.
    for (const Case c : {Case{"no_such_driver", false}, Case{"dummy", true}}) {
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        log::Capture capture;
        {
            SdlMixerBackend backend;
            const bool heard = backend.OpenOutput();
            if (c.heard && !heard) {
                unsetenv("SDL_AUDIODRIVER");
                GTEST_SKIP() << "no dummy audio driver in this SDL build";
            }
            EXPECT_EQ(heard, c.heard) << c.driver;
            // A second call must repeat the answer, and the warning count below shows that it does
            // not warn again.
            EXPECT_EQ(backend.OpenOutput(), c.heard) << c.driver;
            EXPECT_EQ(backend.IsSilent(), !c.heard) << c.driver;
            EXPECT_GE(backend.StartVoice(Beep(), 1.0f, 1.0f, false), 0) << c.driver;
        }
        EXPECT_EQ(capture.Warnings().size(), c.heard ? 0u : 1u) << c.driver;
        if (!c.heard) {
            EXPECT_FALSE(MixerMapped()) << "the mixer is loaded only for a device that opens";
        }
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST(SdlMixerBackendTest, PlaysAndStopsVoicesOnARealDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlMixerBackend backend;
        if (!backend.EnsureOpen()) {
            unsetenv("SDL_AUDIODRIVER");
            GTEST_SKIP() << "no dummy audio driver in this SDL build";
        }
        const int voice = backend.StartVoice(Beep(), 0.5f, 1.2f, true);
        ASSERT_GE(voice, 0);
        EXPECT_TRUE(backend.IsVoicePlaying(voice));
        backend.SetVoiceVolume(voice, 0.1f);
        backend.StopVoice(voice);
        EXPECT_FALSE(backend.IsVoicePlaying(voice));

        // More voices than mixer channels: the back end makes room.
        for (int i = 0; i < 40; ++i) EXPECT_GE(backend.StartVoice(Beep(), 0.1f, 1.0f, true), 0);
        // These voices loop, so they are stopped explicitly.
        backend.StopAllVoices();
        backend.Update(0.0);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine::audio
