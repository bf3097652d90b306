/*
 * Plays the game at random, one action per call of Act, for tests that need long stretches of
 * varied play. Act draws a number to choose the action, and the gesture methods find their targets
 * in the current room and turn world positions into screen points for the game's MoveManager.
 * Within a gesture they run the game's frames themselves, so a caller steps only the time between
 * actions. Random draws, the frame step and the current touch's id are shared by all gestures.
 */
#pragma once

#include <random>
#include <vector>

#include "economy/boosters/BoosterInitParams.h"
#include "economy/boosters/BoosterService.h"
#include "field/input/MoveManager.h"
#include "field/rooms/GridRoomController.h"
#include "field/spawning/SpawnButton.h"
#include "field/units/UnitController.h"
#include "field/world/WorldController.h"
#include "foundation/camera/OrthographicCamera.h"
#include "foundation/gestures/GestureInputs.h"

namespace game::testing {

using engine::Vec2;

// A player with a finger: taps, swipes, drags equal dolls together, taps
// the spawn button, changes rooms and now and then takes a booster. Every
// gesture goes through the touch router with screen points. The game it
// plays (a test session or the shipped game) offers camera, moves,
// spawnButton, boosters, World(), CurrentRoom() and Frame(seconds).
class ScriptedPlayer {
public:
    // The step is the frame step of the game it plays.
    ScriptedPlayer(unsigned seed, double step) : rng_(seed), step_(step) {}

    template <class Game>
    void Act(Game& game) {
        // A window over the field (a new doll's panel) is closed first, as a
        // player would, where the game shows windows at all.
        if constexpr (requires { game.Windows().IsAnyWindowOpened(); }) {
            // An open window uses up the whole turn: no number is drawn, and the 0 asks for no
            // settling frames after the first close.
            if (game.Windows().IsAnyWindowOpened()) {
                game.CloseWindows(0);
                ++closedWindows;
                return;
            }
        }
        // The limits below are cumulative, so each action's share is the gap to the limit before
        // it: 30, 15, 30, 10, 7, 4 and 4 in a hundred. A roll of 91 fails the test for 85 and
        // passes the one for 92, so it presses a box.
        const int roll = Uniform(0, 99);
        if (roll < 30) {
            TapADoll(game);
        } else if (roll < 45) {
            Swipe(game);
        } else if (roll < 75) {
            MergeAPair(game);
        } else if (roll < 85) {
            game.spawnButton->Tap(false);
        } else if (roll < 92) {
            PressABox(game);
        } else if (roll < 96) {
            game.World().GotoNextRoom();
        } else {
            TakeABooster(game);
        }
    }

    // Both ends can be drawn, and min must not exceed max, so callers picking from a list return
    // early when it is empty.
    int Uniform(int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng_); }
    double Seconds(double min, double max) { return std::uniform_real_distribution<double>(min, max)(rng_); }

    // These count gestures carried through; a turn that finds no suitable doll changes none of
    // them, and box presses are not counted.
    int taps = 0;
    int swipes = 0;
    int drags = 0;
    int closedWindows = 0;

private:
    template <class Game>
    Vec2 Screen(const Game& game, Vec2 world) const {
        return game.camera->WorldToScreenPoint({world.x, world.y, 0.0f}).XY();
    }
    // Gathered afresh for each gesture, whose positions are read before its first frame, since a
    // frame may move or remove dolls.
    template <class Game>
    std::vector<UnitController*> Dolls(Game& game, ECharacterState state) {
        std::vector<UnitController*> found;
        for (UnitController* unit : game.CurrentRoom().UnitsOnFiled()) {
            if (unit->IsState(state) && !unit->IsInFlight() && unit->IsRevealed() && !unit->IsDragged()) {
                found.push_back(unit);
            }
        }
        return found;
    }

    template <class Game>
    void Press(Game& game, Vec2 screen) {
        SwipeInput press;
        // Each press takes a new id, and the later steps of the same gesture reuse it, which ties
        // them together as one touch.
        press.InputId = ++inputId_;
        press.StartPosition = press.PreviousPosition = press.EndPosition = screen;
        game.moves->OnPressed(press);
    }
    template <class Game>
    void Release(Game& game, Vec2 screen) {
        TapInput tap;
        tap.InputId = inputId_;
        tap.PressPosition = tap.ReleasePosition = screen;
        game.moves->OnTapped(tap);
    }
    template <class Game>
    void DragTo(Game& game, Vec2 from, Vec2 to) {
        DragInput drag;
        drag.InputId = inputId_;
        drag.StartPosition = from;
        drag.PreviousPosition = from;
        drag.EndPosition = to;
        game.moves->OnDragged(drag);
    }
    template <class Game>
    void Lift(Game& game, Vec2 from, Vec2 to) {
        DragInput drag;
        drag.InputId = inputId_;
        drag.StartPosition = from;
        drag.PreviousPosition = to;
        drag.EndPosition = to;
        game.moves->OnDragFinished(drag);
    }

    template <class Game>
    void TapADoll(Game& game) {
        std::vector<UnitController*> open = Dolls(game, ECharacterState::Idle);
        if (open.empty()) return;
        const Vec2 at = Screen(game, open[static_cast<std::size_t>(Uniform(0, static_cast<int>(open.size()) - 1))]->Position().XY());
        Press(game, at);
        game.Frame(step_);
        Release(game, at);
        ++taps;
    }

    // Takes the first box in the room's order and holds it for two frames, where TapADoll holds
    // for one.
    template <class Game>
    void PressABox(Game& game) {
        std::vector<UnitController*> boxes = Dolls(game, ECharacterState::InBox);
        if (boxes.empty()) return;
        const Vec2 at = Screen(game, boxes.front()->Position().XY());
        Press(game, at);
        game.Frame(step_);
        game.Frame(step_);
        Release(game, at);
    }

    template <class Game>
    void Swipe(Game& game) {
        const FieldRect rect = game.CurrentRoom().ViewRect();
        // The rectangle's position is its centre, so the swipe's height stays within four tenths
        // of the room's height either way: from -4 to 4 for a height of 10 around 0.
        const float y = rect.position.y + static_cast<float>(Seconds(-0.4, 0.4)) * rect.size.y;
        const Vec2 from = Screen(game, {rect.position.x - rect.size.x * 0.5f, y});
        const Vec2 to = Screen(game, {rect.position.x + rect.size.x * 0.5f, y});
        Press(game, from);
        Vec2 last = from;
        // Six equal steps with a frame after each: from x 0 to 600 the finger passes 100, 200 and
        // so on, and the last step lands exactly on the end point that Lift then uses.
        for (int i = 1; i <= 6; ++i) {
            const Vec2 next = Vec2::Lerp(from, to, static_cast<float>(i) / 6.0f);
            DragTo(game, last, next);
            last = next;
            game.Frame(step_);
        }
        Lift(game, from, to);
        ++swipes;
    }

    template <class Game>
    void MergeAPair(Game& game) {
        std::vector<UnitController*> open = Dolls(game, ECharacterState::Idle);
        // Tries each pair once, in the room's order, and drags the first that can merge; with
        // three dolls that is 0-1, 0-2, then 1-2.
        for (std::size_t i = 0; i < open.size(); ++i) {
            for (std::size_t j = i + 1; j < open.size(); ++j) {
                if (open[i]->GetLevel() != open[j]->GetLevel()) continue;
                if (!open[i]->GetMergeable().CanMerge(&open[j]->GetMergeable())) continue;
                const Vec2 from = Screen(game, open[i]->Position().XY());
                const Vec2 to = Screen(game, open[j]->Position().XY());
                Press(game, from);
                SwipeInput start;
                start.InputId = inputId_;
                start.StartPosition = start.PreviousPosition = start.EndPosition = from;
                game.moves->OnDragStarted(start);
                game.Frame(step_);
                DragTo(game, from, to);
                game.Frame(step_);
                Lift(game, from, to);
                // Counts the drag made, whether or not the dolls merged. Returning here also
                // matters because the frames just run may have left the gathered pointers stale.
                ++drags;
                return;
            }
        }
    }

    template <class Game>
    void TakeABooster(Game& game) {
        static constexpr EBoosterType kinds[] = {EBoosterType::Income,  EBoosterType::SpawnTimerSpeed,
                                                 EBoosterType::AutoMerge, EBoosterType::GoldBooster,
                                                 EBoosterType::SpawnTap,  EBoosterType::ClickBooster};
        BoosterInitParams params;
        // The upper bound is the last index of the list above, so the two must change together.
        params.type = kinds[Uniform(0, 5)];
        params.value = params.type == EBoosterType::SpawnTap ? 1.0f : 2.0f;
        params.time = static_cast<float>(Seconds(60.0, 300.0));
        // A booster the service refuses is dropped, and the turn passes without another try.
        if (game.boosters->CanAddBooster(params)) game.boosters->AddBooster(params);
    }

    // The single source of all draws: adding or removing one anywhere shifts every later choice
    // for the same seed.
    std::mt19937 rng_;
    double step_;
    int inputId_ = 0;
};

}  // namespace game::testing
