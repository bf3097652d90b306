/*
 * Watches the jobs that open boxes and merge equal dolls while an AutoMerge booster runs, and
 * checks which dolls they pick and when. StartStill has to come first: it builds a session in
 * which nothing else spawns or opens a window, and it records merges in a list. Put then adds
 * dolls to the first room and AutoMerge starts the booster. The jobs act once a second, so the
 * tests run the game for times that end just before or just after a whole second.
 */
#include <gtest/gtest.h>

#include "economy/boosters/BoosterInitParams.h"
#include "field/merge/MergedData.h"
#include "field/rooms/SpawnUnitContext.h"
#include "field/signals/UnitSignals.h"
#include "shell/windows/Window.h"
#include "tests/support/GameSessionTest.h"

namespace game::testing {
namespace {

class TestWindowPopup final : public Window<TestWindowPopup> {
public:
    // ShowCreatedWindow finds the window by this text, so the string in the test has to match it.
    static constexpr std::string_view ClassName = "TestWindowPopup";
};

// One merge as it started: the dolls' handles.
struct SeenMerge {
    // Handles, not pointers, so that a doll can still be compared after its merge has used it up.
    engine::Handle<UnitController> source;
    engine::Handle<UnitController> destination;
};

class AutoGameTest : public GameSessionTest {
protected:
    GameSession& StartStill() {
        // The callback runs while the scene is being built, so popup is set by the time it is
        // registered on the next line.
        GameSession& game = Start([this](engine::Scene& scene) { popup = &scene.Create<TestWindowPopup>(); });
        game.windows->RegisterCreatedWindow(*popup);
        // No energy: nothing spawns by itself while the jobs are watched.
        game.energy->SpendEnergy(game.energy->Energy());
        // Every doll of the room was seen before: no panel of a new doll
        // opens over the field and holds the jobs.
        ProgressManager& progress = game.root->GetWorldController()->GetProgressManager();
        for (const std::string& id : game.Room(0).Chain()->nodes) progress.OpenUnit(id);
        // Its last doll opens the next room, which the world shows: the jobs
        // are watched in the first.
        game.World().SetCurrentRoom(game.Room(0));
        merges = game.signals->Subscribe<MergedSignal>(std::function<void(const MergedSignal&)>(
            [this](const MergedSignal& s) { seen.push_back({s.Value().source, s.Value().destination}); }));
        return game;
    }
    // The empty cell handle lets the room choose the cell. The check is an EXPECT because a
    // googletest ASSERT cannot be used in a function that returns a value.
    engine::Handle<UnitController> Put(int level, EBoxType box = EBoxType::None) {
        engine::Handle<UnitController> unit =
            session->Room(0).SpawnUnit(SpawnUnitContext(level, {}, box, false));
        EXPECT_TRUE(unit.Alive());
        return unit;
    }
    // A failed ASSERT in here leaves this helper alone; the test that called it goes on.
    void AutoMerge() {
        BoosterInitParams params;
        params.type = EBoosterType::AutoMerge;
        params.value = 1.0f;
        boosterId = session->boosters->AddBooster(params);
        ASSERT_FALSE(boosterId.empty());
    }

    TestWindowPopup* popup = nullptr;
    std::vector<SeenMerge> seen;
    // Declared after the list its handler writes to, so it is destroyed before that list.
    engine::Connection merges;
    std::string boosterId;
};

TEST_F(AutoGameTest, FourEqualDollsMergeInTwoSecondsTheNewerOntoTheOlder) {
    GameSession& game = StartStill();
    std::vector<engine::Handle<UnitController>> dolls;
    for (int i = 0; i < 4; ++i) dolls.push_back(Put(2));
    EXPECT_FALSE(game.autoGame->IsActive());
    game.Run(3.0);
    EXPECT_TRUE(seen.empty()) << "the jobs wait for the booster";

    AutoMerge();
    EXPECT_TRUE(game.autoGame->IsActive());
    // 0.9 and then 0.2 seconds put the first merge between 0.9 and 1.1 seconds after the booster
    // started.
    game.Run(0.9);
    EXPECT_TRUE(seen.empty());
    game.Run(0.2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].source, dolls[1]) << "the newer doll flies";
    EXPECT_EQ(seen[0].destination, dolls[0]) << "onto the older";
    game.Run(1.0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].source, dolls[3]);
    EXPECT_EQ(seen[1].destination, dolls[2]);
    // The total is now 3.6 seconds. Merges at one and two seconds each made a level 3 doll, and
    // these two merged at three seconds into one of level 4, which has no partner left.
    game.Run(1.5);
    ASSERT_EQ(seen.size(), 3u) << "the two new level-3 dolls merge the second after";
    game.Run(3.0);
    EXPECT_EQ(seen.size(), 3u);
    ASSERT_EQ(game.Room(0).UnitsOnFiled().size(), 1u);
    EXPECT_EQ(game.Room(0).UnitsOnFiled().front()->GetLevel(), 4);

    game.boosters->RemoveBooster(boosterId, true);
    EXPECT_FALSE(game.autoGame->IsActive());
}

TEST_F(AutoGameTest, AnOpenWindowHoldsTheJobsAndItsCloseRestartsTheirWait) {
    GameSession& game = StartStill();
    Put(1);
    Put(1);
    // Its level differs from the other two, so opening it adds no second pair and one merge stays
    // the right count.
    const engine::Handle<UnitController> box = Put(0, EBoxType::Common);
    AutoMerge();
    game.windows->ShowCreatedWindow("TestWindowPopup", false, false);
    ASSERT_TRUE(game.windows->IsAnyWindowOpened());
    game.Run(3.0);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(box->IsState(ECharacterState::InBox));

    // Moves the close to 3.5 seconds, between two whole seconds. A wait that had merely gone on
    // would end half a second later and fail the check at 0.9.
    game.Run(0.5);
    popup->Close(false);
    ASSERT_FALSE(game.windows->IsAnyWindowOpened());
    game.Run(0.9);
    EXPECT_TRUE(seen.empty()) << "a full period after the close";
    game.Run(0.2);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(box->IsState(ECharacterState::Idle));
}

TEST_F(AutoGameTest, BoxedHeldAndFlyingDollsAreNeverPicked) {
    GameSession& game = StartStill();
    // The order of these three matters: the gift is the oldest, so it would be picked as the
    // destination if closed boxes were not passed over.
    const engine::Handle<UnitController> gift = Put(2, EBoxType::Gift);
    const engine::Handle<UnitController> common = Put(2, EBoxType::Common);
    const engine::Handle<UnitController> open = Put(2);
    AutoMerge();
    game.Run(1.1);
    // The box job acts first in the step: the merge job then finds the
    // opened doll; the gift, first in the room, is passed over.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].source, open);
    EXPECT_EQ(seen[0].destination, common);
    EXPECT_TRUE(gift->IsState(ECharacterState::InBox)) << "no gift is opened";
    game.Run(2.0);
    EXPECT_EQ(seen.size(), 1u) << "a closed gift has no partner";

    // The merge above made a level 3 doll, so this one has a partner as soon as it is let go.
    const engine::Handle<UnitController> held = Put(3);
    game.Run(0.2);
    held->StartDrag();
    game.Run(2.0);
    EXPECT_EQ(seen.size(), 1u) << "nothing merges while a doll of the room is dragged";
    held->FinishMove();
    game.Run(1.0);
    EXPECT_EQ(seen.size(), 2u);

    const engine::Handle<UnitController> a = Put(1);
    const engine::Handle<UnitController> b = Put(1);
    // With b in flight a has no partner: the other dolls are the closed gift and one of level 4.
    b->SetInFlight(true);
    game.Run(2.0);
    EXPECT_EQ(seen.size(), 2u) << "a doll on its way to a cell is not picked";
    b->SetInFlight(false);
    game.Run(1.0);
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace game::testing
