// The states of the animator, its transitions and the passing of time.

#include "engine/animator/Animator.h"

#include "engine/animator/AnimatorShared.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

using animator_detail::Quoted;

void Animator::AddState(std::string name, double durationSeconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is caught
    // along with negative durations.
    if (!(durationSeconds >= 0.0)) {
        engine::log::Error("Animator state " + Quoted(name) + " has an invalid duration " +
                           std::to_string(durationSeconds) + "; using 0");
        durationSeconds = 0.0;
    }
    if (HasState(name)) {
        engine::log::Error("Animator state " + Quoted(name) + " is already declared");
        return;
    }
    const int index = static_cast<int>(states_.size());
    if (defaultState_ < 0) defaultState_ = index;
    // The longer states_ also makes the cached waitsForTrigger_ table the wrong size, which has
    // LeavesOnlyByTrigger rebuild it.
    currentWaits_ = -1;
    stateIndex_.emplace(name, index);
    states_.push_back(State{std::move(name), durationSeconds});
}

void Animator::SetDefaultState(std::string_view name) {
    const int index = StateIndex(name);
    if (index < 0) {
        engine::log::Error("Animator has no state " + Quoted(name) + " to start in");
        return;
    }
    // Matters only until the animator has started: Start reads it while there is no current state,
    // and changing it later moves nothing.
    defaultState_ = index;
}

int Animator::StateIndex(std::string_view name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

// Resolves names to indices and checks every condition before anything is stored, so a refused
// transition leaves the animator as it was. One unfit condition refuses the whole transition,
// since dropping just the condition would let it fire too easily.
void Animator::AddTransition(AnimatorTransition transition) {
    if ((!transition.from.empty() && !HasState(transition.from)) || !HasState(transition.to)) {
        engine::log::Error("Animator transition from " + Quoted(transition.from) + " to " + Quoted(transition.to) +
                           " names an undeclared state");
        return;
    }
    Transition built{transition.from.empty() ? -1 : StateIndex(transition.from), StateIndex(transition.to), {},
                     transition.exitTime};
    built.conditions.reserve(transition.conditions.size());
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = parameterIndex_.find(condition.parameter);
        bool fits = it != parameterIndex_.end();
        if (fits) {
            const AnimatorParameterType type = parameters_[it->second].type;
            switch (condition.mode) {
                case AnimatorCondition::Mode::TriggerSet: fits = type == AnimatorParameterType::Trigger; break;
                case AnimatorCondition::Mode::BoolEquals: fits = type == AnimatorParameterType::Bool; break;
                default: fits = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float; break;
            }
        }
        if (!fits) {
            engine::log::Error("Animator transition from " + Quoted(transition.from) + " to " +
                               Quoted(transition.to) + " tests the undeclared or unfit parameter " +
                               Quoted(condition.parameter));
            return;
        }
        built.conditions.push_back({it->second, condition.mode, condition.flag, condition.threshold});
    }
    // A new transition leaves the number of states unchanged, so the size test in
    // LeavesOnlyByTrigger would not notice it; the table has to be emptied here.
    waitsForTrigger_.clear();
    currentWaits_ = -1;
    if (built.from < 0) {
        fromAnyState_.push_back(transitions_.size());
    } else {
        const auto from = static_cast<std::size_t>(built.from);
        // Grows only as far as the highest state that has a transition of its own, so fromState_
        // can be shorter than states_ and readers check the index first.
        if (fromState_.size() <= from) fromState_.resize(from + 1);
        fromState_[from].push_back(transitions_.size());
    }
    transitions_.push_back(std::move(built));
}

const std::vector<std::size_t>& Animator::FromCurrentState() const {
    static const std::vector<std::size_t> none;
    return current_ >= 0 && static_cast<std::size_t>(current_) < fromState_.size()
               ? fromState_[static_cast<std::size_t>(current_)]
               : none;
}

bool Animator::HasState(std::string_view name) const { return stateIndex_.find(name) != stateIndex_.end(); }

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<std::size_t>(current_)].name;
}

double Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0;
    const double duration = states_[static_cast<std::size_t>(current_)].duration;
    // Not capped at 1: 3 seconds in a 2-second state read 1.5.
    return duration > 0.0 ? stateTime_ / duration : 1.0;
}

// Needs a current state, which Update makes sure of. It only looks; Update consumes the triggers.
// A transition with no exit time and no conditions is due at once, since all_of over an empty list
// is true.
const Animator::Transition* Animator::DueTransition() const {
    const double duration = states_[static_cast<std::size_t>(current_)].duration;
    auto due = [&](const Transition& t) {
        if (t.exitTime && stateTime_ < *t.exitTime * duration) return false;
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [this](const Condition& c) { return Passes(c); });
    };
    for (const std::size_t i : fromAnyState_) {
        const Transition& t = transitions_[i];
        // Without the self test, an any-state transition whose bool stays true would keep
        // re-entering its own target and restarting its time.
        if (t.to != current_ && due(t)) return &t;
    }
    for (const std::size_t i : FromCurrentState()) {
        if (due(transitions_[i])) return &transitions_[i];
    }
    return nullptr;
}

void Animator::Enter(int state) {
    // Queued before current_ moves on, as the exit needs the old state's name; the first entry has
    // no state to leave.
    if (current_ >= 0) registry_->pending.push_back({false, states_[static_cast<std::size_t>(current_)].name});
    current_ = state;
    currentWaits_ = -1;
    stateTime_ = 0.0;
    registry_->pending.push_back({true, states_[static_cast<std::size_t>(current_)].name});
    changesQueued_ = true;
}

void Animator::Start() {
    if (current_ < 0 && defaultState_ >= 0) Enter(defaultState_);
}

std::optional<double> Animator::NextExitPoint() const {
    const double duration = states_[static_cast<std::size_t>(current_)].duration;
    std::optional<double> next;
    auto consider = [&](const Transition& t) {
        if (!t.exitTime) return;
        const double point = *t.exitTime * duration;
        // Strictly ahead only: DueTransition has already looked at the points reached, and
        // returning one held back by its conditions would stop Update's loop from advancing. At
        // the start of a 2-second state, exit times 0.75 and 0.5 give points 1.5 and 1.0, and 1.0
        // is returned.
        if (point > stateTime_ && (!next || point < *next)) next = point;
    };
    for (const std::size_t i : fromAnyState_) {
        if (transitions_[i].to != current_) consider(transitions_[i]);
    }
    for (const std::size_t i : FromCurrentState()) consider(transitions_[i]);
    return next;
}

// Takes every state as waiting and clears it on finding a way out that needs no trigger, so a
// state with no way out at all also counts as waiting.
bool Animator::LeavesOnlyByTrigger(int state) const {
    if (waitsForTrigger_.size() != states_.size()) {
        // Worked out again once states or transitions were added.
        waitsForTrigger_.assign(states_.size(), true);
        auto needsTrigger = [](const Transition& t) {
            return !t.exitTime && std::any_of(t.conditions.begin(), t.conditions.end(), [](const Condition& c) {
                       return c.mode == AnimatorCondition::Mode::TriggerSet;
                   });
        };
        for (std::size_t s = 0; s < states_.size(); ++s) {
            for (const std::size_t i : fromAnyState_) {
                const Transition& t = transitions_[i];
                if (t.to != static_cast<int>(s) && !needsTrigger(t)) waitsForTrigger_[s] = false;
            }
            if (s < fromState_.size()) {
                for (const std::size_t i : fromState_[s]) {
                    if (!needsTrigger(transitions_[i])) waitsForTrigger_[s] = false;
                }
            }
        }
    }
    return waitsForTrigger_[static_cast<std::size_t>(state)];
}

void Animator::Update(double deltaSeconds) {
    double remaining = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    Start();
    if (current_ < 0) return;
    // The common case: no trigger is set and the state is left only by
    // transitions that need one and have no exit time. Nothing can be due.
    if (currentWaits_ < 0) currentWaits_ = LeavesOnlyByTrigger(current_) ? 1 : 0;
    if (triggersSet_ == 0 && currentWaits_ == 1) {
        stateTime_ += remaining;
        Deliver();
        return;
    }

    // Take what is due now, then let time run to the next exit point and
    // look again. Each state can be passed through at most once per step,
    // which also ends chains of states that take no time.
    std::size_t hops = 0;
    while (true) {
        // With three states, up to four transitions are taken in one step; after that both lookups
        // are skipped and the remaining time runs in the state reached.
        const Transition* transition = hops <= states_.size() ? DueTransition() : nullptr;
        if (transition != nullptr) {
            ++hops;
            for (const Condition& c : transition->conditions) {
                if (c.mode != AnimatorCondition::Mode::TriggerSet) continue;
                Parameter& trigger = parameters_[c.parameter];
                // The flag is tested so that a trigger named by two conditions of the same
                // transition is counted down once.
                if (trigger.flag) --triggersSet_;
                trigger.flag = false;
            }
            Enter(transition->to);
            continue;
        }
        const std::optional<double> exitPoint = hops <= states_.size() ? NextExitPoint() : std::nullopt;
        // With 1.4 seconds played, an exit point at 1.5 and 0.3 left, 0.1 is used to reach the
        // point and 0.2 carries on from there. A step that just covers the distance still reaches
        // the point.
        if (!exitPoint || *exitPoint - stateTime_ > remaining) {
            stateTime_ += remaining;
            break;
        }
        remaining -= *exitPoint - stateTime_;
        // Assigned rather than added, so rounding cannot leave the time just short of the point,
        // where DueTransition would not yet accept it.
        stateTime_ = *exitPoint;
    }
    Deliver();
}

// Ignores transitions and their conditions and consumes no trigger. On an animator that has not
// started, it enters the named state directly and the default state is skipped.
void Animator::Play(std::string_view state) {
    const int index = StateIndex(state);
    if (index < 0) {
        engine::log::Error("Animator has no state " + Quoted(state) + " to play");
        return;
    }
    if (current_ == index) {
        stateTime_ = 0.0;
        return;
    }
    Enter(index);
    Deliver();
}

}  // namespace engine
