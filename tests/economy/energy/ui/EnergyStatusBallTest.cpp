#include <cstdint>
#include <memory>

#include "economy/energy/PlayerEnergy.h"
#include "economy/energy/ui/EnergyStatusBall.h"
#include "tests/support/EconomyWindowsSession.h"

namespace game::testing {
namespace {

class EnergyStatusBallTest : public EconomyWindowsTest {
protected:
    EnergyStatusBall& Mark() const { return *Find<EnergyStatusBall>(); }
    PlayerEnergy& Energy() const { return *session->energy; }
};

// The mark follows the energy as the game wires it: on exactly while it is 0.
TEST_F(EnergyStatusBallTest, ShowsWhileTheEnergyIsZeroAndHidesOnAnyGain) {
    Open();
    ASSERT_NE(Find<EnergyStatusBall>(), nullptr);
    struct Step {
        const char* what;
        std::int32_t spend;
        std::int32_t add;
        bool shown;
    };
    const Step steps[] = {
        {"full", 0, 0, false},
        {"all but one spent", Energy().Energy() - 1, 0, false},
        {"the last one spent", 1, 0, true},
        {"spending more at 0", 5, 0, true},
        {"one gained", 0, 1, false},
        {"spent again", 1, 0, true},
        {"a big gain", 0, 50, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.spend > 0) Energy().SpendEnergy(step.spend);
        if (step.add > 0) Energy().AddEnergyNoRestrictions(step.add);
        EXPECT_EQ(Mark().IsShown(), step.shown);
    }
}

// A repeated set-up neither doubles the subscription nor loses it, and a
// refresh looks at the energy now, as the spawn button asks after a spirit.
TEST_F(EnergyStatusBallTest, InitializeAgainAndUpdateStateFollowTheEnergyNow) {
    Open();
    EnergyStatusBall& mark = Mark();
    mark.Initialize();
    mark.Initialize();
    Energy().SpendEnergy(Energy().Energy());
    EXPECT_TRUE(mark.IsShown());
    // The animator is changed behind the mark's back; a refresh puts it right.
    mark.animator->SetBool(EnergyStatusBall::kShowParameter, false);
    mark.UpdateState();
    EXPECT_TRUE(mark.IsShown());
    Energy().AddEnergy(3);
    mark.animator->SetBool(EnergyStatusBall::kShowParameter, true);
    mark.UpdateState();
    EXPECT_FALSE(mark.IsShown());
}

}  // namespace
}  // namespace game::testing
