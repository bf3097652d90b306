#include "engine/audio/ClipSynth.h"
#include "foundation/sound/GameSoundsOnWorker.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace game {
namespace {

// Whether every clip of the sounds holds samples, and each clip's length.
struct Made {
    bool allHeld = true;
    bool noneHeld = true;
    std::map<std::string, double> durations;
};

Made Inspect(const GameSounds& sounds) {
    Made made;
    for (const auto& source : sounds.Sources()) {
        for (const auto& clip : source->variants) {
            made.allHeld = made.allHeld && !clip->samples.empty();
            made.noneHeld = made.noneHeld && clip->samples.empty();
            made.durations[clip->name] = clip->Duration();
        }
    }
    return made;
}

// The sounds are synthesised only where they can be heard; where they
// cannot, every clip keeps its length and no sample; taken before they
// were started they are made as the clips are made at that moment.
TEST(GameSoundsOnWorkerTest, ClipsAreSynthesisedOnlyWhereSoundIsHeard) {
    GameSoundsOnWorker heardWorker;
    heardWorker.Start(true);
    const Made heard = Inspect(heardWorker.Take());
    ASSERT_FALSE(heard.durations.empty());
    EXPECT_TRUE(heard.allHeld);

    struct Case {
        const char* name;
        bool start;       // started before it is taken
        bool audible;     // what the start was told
        bool flag;        // the clips' switch when nothing was told
        bool synthesised;
    };
    const Case cases[] = {
        {"silent output", true, false, true, false},
        {"heard output", true, true, false, true},
        {"taken unstarted, switch on", false, false, true, true},
        {"taken unstarted, switch off", false, false, false, false},
    };
    for (const Case& c : cases) {
        engine::audio::SetClipSynthesis(c.flag);
        GameSoundsOnWorker worker;
        if (c.start) {
            worker.Start(c.audible);
            worker.Start(!c.audible);  // a second start changes nothing
        }
        const Made made = Inspect(worker.Take());
        EXPECT_TRUE(worker.Started()) << c.name;
        EXPECT_EQ(engine::audio::ClipSynthesis(), c.synthesised) << c.name << ": later clips follow";
        engine::audio::SetClipSynthesis(true);
        EXPECT_EQ(made.allHeld, c.synthesised) << c.name;
        EXPECT_EQ(made.noneHeld, !c.synthesised) << c.name;
        ASSERT_EQ(made.durations.size(), heard.durations.size()) << c.name;
        for (const auto& [name, seconds] : heard.durations) {
            EXPECT_DOUBLE_EQ(made.durations.at(name), seconds) << c.name << ": " << name;
        }
    }
}

}  // namespace
}  // namespace game
