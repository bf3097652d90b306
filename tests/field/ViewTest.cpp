/*
 * Checks that the pictures of dolls, boxes and cells follow the state of the objects they belong
 * to. Each test switches views on in the session's options, spawns units, changes them through
 * their controllers and reads the result from the view found among the object's children. A change
 * reaches the picture when the session next advances, so a Frame or a Run stands between every
 * change and the check of its picture. Sprite names and digits count from 1 while levels count
 * from 0, so a doll of level 11 is drawn as Doll-12 with the digits 1 and 2.
 */
#include "field/view/CellView.h"
#include "field/view/UnitView.h"
#include "tests/field/FieldTestSession.h"

#include <cmath>
#include <functional>

namespace game::testing {
namespace {

// Returns the first direct child that is a T, or null if there is none; it does not look into the
// children's own children. The view stays owned by the object, so the pointer must not be used
// once the object is gone.
template <class T>
T* ViewOf(engine::Object& object) {
    for (const auto& child : object.Children()) {
        if (auto* view = dynamic_cast<T*>(child.get())) return view;
    }
    return nullptr;
}

// A missing renderer or sprite gives an empty name, so a comparison with the expected name fails
// with a message instead of crashing the test.
std::string SpriteName(const engine::render::SpriteRenderer* renderer) {
    return renderer != nullptr && renderer->GetSprite() ? renderer->GetSprite()->name : std::string();
}

TEST_F(FieldTest, DollsAndCellsAreDrawnWithTheGeneratedArt) {
    FieldSession::Options options;
    options.withViews = true;
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    UnitController* doll = room.SpawnUnit(SpawnUnitContext(11, {}, EBoxType::None, false)).Get();
    UnitController* box = room.SpawnUnit(SpawnUnitContext(2, {}, EBoxType::Gift, false)).Get();
    UnitController* offer = room.SpawnUnit(SpawnUnitContext(2, {}, EBoxType::BlueOffer, false)).Get();
    session->Frame();

    const UnitView* dollView = ViewOf<UnitView>(*doll);
    ASSERT_NE(dollView, nullptr);
    EXPECT_EQ(SpriteName(dollView->Body()), "Doll-12");
    EXPECT_EQ(SpriteName(dollView->Digit(0)), "Digit-1");
    EXPECT_EQ(SpriteName(dollView->Digit(1)), "Digit-2");
    EXPECT_FALSE(dollView->DragShadow()->ActiveSelf());
    EXPECT_EQ(dollView->EffectsPlayed(), 1) << "a new doll arrives with a burst";
    EXPECT_EQ(SpriteName(ViewOf<UnitView>(*box)->Body()), "Box-Gift");
    EXPECT_FALSE(ViewOf<UnitView>(*box)->Digit(0)->ActiveSelf()) << "a box hides the level";
    EXPECT_TRUE(ViewOf<UnitView>(*offer)->CountdownRing()->ActiveSelf());
    EXPECT_FALSE(dollView->CountdownRing()->ActiveSelf());

    // Dragging changes two views at once: the doll gains its shadow and is drawn above the others,
    // and the tile of the cell it came from is marked. The room still finds that cell through
    // CellOf during the drag, and FinishMove puts the tile back.
    doll->StartDrag();
    session->Frame();
    EXPECT_TRUE(dollView->DragShadow()->ActiveSelf());
    EXPECT_GT(dollView->Body()->SortingOrder(), ViewOf<UnitView>(*box)->Body()->SortingOrder());
    CellController& cell = *room.CellOf(*doll);
    const CellView* cellView = ViewOf<CellView>(cell);
    ASSERT_NE(cellView, nullptr);
    EXPECT_EQ(SpriteName(cellView->Tile()), "Cell-Base-MainSelect");
    doll->FinishMove();
    session->Frame();
    EXPECT_EQ(SpriteName(cellView->Tile()), "Cell-Base-Main");

    // A doll in shadow is drawn as a black, see-through shape: the red channel falls to 0 and
    // alpha to 0.3.
    doll->SetIsAvailable(false);
    session->Frame();
    EXPECT_FLOAT_EQ(dollView->Body()->GetColor().a, 0.3f);
    EXPECT_FLOAT_EQ(dollView->Body()->GetColor().r, 0.0f);
}

TEST_F(FieldTest, AMergeResultStaysHiddenUntilTheFlightEndsThenBursts) {
    FieldSession::Options options;
    options.withViews = true;
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    UnitController* a = room.SpawnUnit(SpawnUnitContext(4, {}, EBoxType::None, false)).Get();
    UnitController* b = room.SpawnUnit(SpawnUnitContext(4, {}, EBoxType::None, false)).Get();
    session->Run(0.5);
    a->GetMergeable().Merge(b->GetMergeable(), 0.2f, engine::Ease::Linear);
    // The result joins the room's list at its end as soon as Merge returns, well before it is
    // visible. The assert on its level, 4 + 1 = 5, makes sure that the last entry is the result
    // and not some other doll.
    UnitController* result = room.UnitsOnFiled().back();
    ASSERT_EQ(result->GetLevel(), 5);
    session->Frame();
    const UnitView* view = ViewOf<UnitView>(*result);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Body()->ActiveSelf());
    EXPECT_FALSE(result->IsUnitColliderOn()) << "nothing can pick the result before it shows";
    // The flight lasts 0.2 s, so 0.3 s more takes the test past its end; the one effect counted
    // below is the burst of the arrival.
    session->Run(0.3);
    EXPECT_TRUE(view->Body()->ActiveSelf());
    EXPECT_EQ(view->EffectsPlayed(), 1);
    EXPECT_EQ(SpriteName(view->Body()), "Doll-06");
}

// A doll's level shows once: as its label's digits on a badge of its tier,
// centred on it and inside it, following the doll as it bounces; a box
// shows no level at all.
TEST_F(FieldTest, ADollsLevelShowsOnceAsDigitsCentredOnItsBadge) {
    FieldSession::Options options;
    options.withViews = true;
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    UnitController* twelve = room.SpawnUnit(SpawnUnitContext(11, {}, EBoxType::None, false)).Get();
    UnitController* seven = room.SpawnUnit(SpawnUnitContext(6, {}, EBoxType::None, false)).Get();
    UnitController* box = room.SpawnUnit(SpawnUnitContext(6, {}, EBoxType::Gift, false)).Get();
    session->Run(1.0);

    // Level 11 shows as 12, two digits on silver; level 6 shows as 7, one digit on bronze. The
    // pair covers both layouts of the label.
    const struct {
        UnitController* doll;
        const char* badge;
        int digits;
    } cases[] = {{twelve, "LevelBadge-Silver", 2}, {seven, "LevelBadge-Bronze", 1}};
    for (const auto& c : cases) {
        const UnitView* view = ViewOf<UnitView>(*c.doll);
        ASSERT_NE(view, nullptr);
        const engine::render::SpriteRenderer* badge = view->LevelBadge();
        ASSERT_TRUE(badge->ActiveSelf()) << c.badge;
        EXPECT_EQ(SpriteName(badge), c.badge);
        EXPECT_GT(badge->SortingOrder(), view->Body()->SortingOrder());
        const engine::Vec3 centre = badge->LocalPosition();
        const float half = badge->Size().x * 0.5f;
        float meanX = 0.0f;
        for (int i = 0; i < c.digits; ++i) {
            const engine::render::SpriteRenderer* digit = view->Digit(i);
            ASSERT_TRUE(digit->ActiveSelf()) << c.badge << " digit " << i;
            EXPECT_GT(digit->SortingOrder(), badge->SortingOrder());
            EXPECT_FLOAT_EQ(digit->LocalPosition().y, centre.y);
            // The digit's distance from the badge's centre plus a quarter of its own width must
            // fit in half the badge. This counts only the middle half of the digit's sprite.
            EXPECT_LE(std::abs(digit->LocalPosition().x - centre.x) + digit->Size().x * 0.25f, half)
                << c.badge << " digit " << i << " stays on its badge";
            EXPECT_LE(digit->Size().y, badge->Size().y);
            // Each digit adds its share of the average: two digits at equal distances left and
            // right of the centre cancel out, and a single one must sit on the centre itself.
            meanX += digit->LocalPosition().x / static_cast<float>(c.digits);
        }
        EXPECT_NEAR(meanX, centre.x, 1e-5f) << c.badge << ": the digits are centred on the badge";
        if (c.digits < 2) {
            EXPECT_FALSE(view->Digit(1)->ActiveSelf());
        }
    }

    const UnitView* boxView = ViewOf<UnitView>(*box);
    EXPECT_FALSE(boxView->LevelBadge()->ActiveSelf()) << "a box hides the level";
    EXPECT_FALSE(boxView->Digit(0)->ActiveSelf());

    // The label grows and shrinks with the doll's bounce.
    const UnitView* view = ViewOf<UnitView>(*seven);
    // Both sizes are taken before the tap, so that the badge and the body can be compared by how
    // much each has grown rather than by their sizes. 0.1 s later the doll is still in its bounce,
    // and the two ratios must agree.
    const float restingBody = view->Body()->Size().x;
    const float restingBadge = view->LevelBadge()->Size().x;
    seven->Tap();
    session->Run(0.1);
    const float bounce = view->Body()->Size().x / restingBody;
    ASSERT_GT(bounce, 1.0f) << "a tapped doll bounces";
    EXPECT_NEAR(view->LevelBadge()->Size().x / restingBadge, bounce, 1e-4f);
}

// An idle doll's pictures are left as they are from frame to frame; each
// change of the doll after a long rest still shows on the next frame.
TEST_F(FieldTest, ADollAtRestStillShowsEachChangeOnTheNextFrame) {
    FieldSession::Options options;
    options.withViews = true;
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    UnitController* doll = room.SpawnUnit(SpawnUnitContext(6, {}, EBoxType::None, false)).Get();
    session->Run(1.0);
    const UnitView* view = ViewOf<UnitView>(*doll);
    ASSERT_NE(view, nullptr);
    const float resting = view->Body()->Size().x;

    // The rows run in order on one doll, each starting from the state the row before it left: the
    // doll can be put down only because it was picked up. A new row has to fit into that sequence.
    const struct {
        const char* change;
        std::function<void()> make;
        bool shadow;
        float alpha;
        bool lifted;
        bool atRest;  // drawn at its resting size
    } steps[] = {
        {"picked up", [&] { doll->StartDrag(); }, true, 1.0f, true, false},
        {"put down", [&] { doll->FinishMove(); }, false, 1.0f, false, true},
        {"in shadow", [&] { doll->SetIsAvailable(false); }, false, 0.3f, false, true},
        {"out of shadow", [&] { doll->SetIsAvailable(true); }, false, 1.0f, false, true},
        {"tapped", [&] { doll->Tap(); }, false, 1.0f, false, false},
    };
    // A row takes 1.05 s after the first second of rest, so the doll is in shadow from about 4.1 s
    // to 5.15 s. The idle wave at 5 s falls into that span, and a doll in shadow ignores taps, so
    // no stray bounce disturbs the sizes. Adding rows or changing the times moves this.
    for (const auto& step : steps) {
        session->Run(1.0);
        step.make();
        session->Run(0.05);
        EXPECT_EQ(view->DragShadow()->ActiveSelf(), step.shadow) << step.change;
        EXPECT_FLOAT_EQ(view->Body()->GetColor().a, step.alpha) << step.change;
        EXPECT_EQ(view->Body()->SortingOrder() >= 40, step.lifted) << step.change;
        // This is an exact comparison on purpose of the flag: a doll at rest has to be drawn at
        // the very size it had before, while a doll picked up or in its bounce must differ from
        // it.
        EXPECT_EQ(view->Body()->Size().x == resting, step.atRest) << step.change;
    }
    session->Run(1.0);
    EXPECT_FLOAT_EQ(view->Body()->Size().x, resting) << "the bounce ends at the resting size";
}

// At rest the views of a doll and of its cell sleep; every change of the
// doll or cell after a long rest wakes them and shows on the next frame.
TEST_F(FieldTest, ViewsAsleepAtRestFollowEachChangeOfTheirDollAndCell) {
    FieldSession::Options options;
    options.withViews = true;
    auto session = NewSession(options);
    GridRoomController& room = session->Room(0);
    UnitController* box = room.SpawnUnit(SpawnUnitContext(6, {}, EBoxType::Gift, false)).Get();
    UnitController* doll = room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::None, false)).Get();
    UnitController* twin = room.SpawnUnit(SpawnUnitContext(3, {}, EBoxType::None, false)).Get();
    session->Run(1.0);
    const UnitView* boxView = ViewOf<UnitView>(*box);
    const UnitView* dollView = ViewOf<UnitView>(*doll);
    CellController& cell = *room.CellOf(*doll);
    const CellView* cellView = ViewOf<CellView>(cell);
    ASSERT_NE(boxView, nullptr);
    ASSERT_NE(dollView, nullptr);
    ASSERT_NE(cellView, nullptr);

    // Each row pairs a change with a test of the picture it must produce. The rows share one doll,
    // box and cell and undo one another in pairs, such as hidden and shown again. The countdown
    // comes last, so the loop never waits for the doll's view to sleep while a countdown runs.
    const struct {
        const char* change;
        std::function<void()> make;
        std::function<bool()> shown;
    } steps[] = {
        {"a box opened", [&] { box->Unbox(); },
         [&] { return SpriteName(boxView->Body()) == "Doll-07" && SpriteName(boxView->Digit(0)) == "Digit-7"; }},
        {"a doll hidden", [&] { doll->SetRevealed(false); }, [&] { return !dollView->Body()->ActiveSelf(); }},
        {"a doll shown again", [&] { doll->SetRevealed(true); }, [&] { return dollView->Body()->ActiveSelf(); }},
        {"a doll in flight", [&] { doll->SetInFlight(true); }, [&] { return dollView->Body()->SortingOrder() >= 40; }},
        {"a doll landed", [&] { doll->SetInFlight(false); }, [&] { return dollView->Body()->SortingOrder() < 40; }},
        {"a cell marked as a merge target", [&] { cell.SetMergeable(true); },
         [&] { return SpriteName(cellView->Tile()) == "Cell-Base-SubSelect"; }},
        {"a cell unmarked", [&] { cell.SetMergeable(false); },
         [&] { return SpriteName(cellView->Tile()) == "Cell-Base-Main"; }},
        {"a countdown started", [&] { doll->StartUnitTimer(30.0f); },
         [&] { return dollView->CountdownRing()->ActiveSelf(); }},
    };
    // The idle income's taps bounce a doll now and then; a bounce ends in a fraction of a second.
    auto allAsleep = [&] { return dollView->IsAsleep() && boxView->IsAsleep() && cellView->IsAsleep(); };
    for (const auto& step : steps) {
        session->Run(1.0);
        // Waits up to 120 more frames if a bounce keeps a view awake. The limit ends the loop when
        // a view never sleeps, and the checks below then tell which one it was.
        for (int frame = 0; frame < 120 && !allAsleep(); ++frame) session->Frame();
        EXPECT_TRUE(dollView->IsAsleep()) << "at rest before: " << step.change;
        EXPECT_TRUE(boxView->IsAsleep()) << "at rest before: " << step.change;
        EXPECT_TRUE(cellView->IsAsleep()) << "at rest before: " << step.change;
        step.make();
        // Exactly one frame runs between the change and the check, so a view that wakes a frame
        // late fails here.
        session->Frame();
        EXPECT_TRUE(step.shown()) << step.change;
    }

    // Merged at rest: the result, hidden during the flight, shows at its end.
    session->Run(1.0);
    // A merge takes both source dolls out of the room, so from here on the test looks only at the
    // result and fetches that doll's own view. Two dolls of level 3 give level 4, drawn as Doll-05
    // with the digit 5.
    twin->GetMergeable().Merge(doll->GetMergeable(), 0.2f, engine::Ease::Linear);
    UnitController* result = room.UnitsOnFiled().back();
    ASSERT_EQ(result->GetLevel(), 4);
    session->Run(0.5);
    const UnitView* resultView = ViewOf<UnitView>(*result);
    ASSERT_NE(resultView, nullptr);
    EXPECT_TRUE(resultView->Body()->ActiveSelf()) << "a merge result shows";
    EXPECT_EQ(SpriteName(resultView->Body()), "Doll-05");
    EXPECT_EQ(SpriteName(resultView->Digit(0)), "Digit-5");
}

}  // namespace
}  // namespace game::testing
