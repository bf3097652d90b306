#include "engine/animator/Animator.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

// The listeners and the queue of state changes waiting to be told, shared
// with the connections so that they outlive the animator safely.
struct Animator::Connection::Registry {
    struct Listener {
        std::uint64_t id;
        bool onEnter;
        std::string state;
        std::shared_ptr<std::function<void()>> callback;
    };
    struct Change {
        bool entered;
        std::string_view state;  // the name kept by the animator's state
    };

    std::vector<Listener> listeners;
    // The changes not told yet, from `next` on; the buffers keep their room
    // from one change to the next.
    std::vector<Change> pending;
    std::size_t next = 0;
    std::vector<std::shared_ptr<std::function<void()>>> snapshot;
    std::uint64_t nextId = 1;
    bool delivering = false;
    bool alive = true;
};

namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    return "parameter";
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted.append(text).append("\"");
    return quoted;
}

}  // namespace

AnimatorCondition AnimatorCondition::Trigger(std::string name) {
    return {std::move(name), Mode::TriggerSet, true, 0.0f};
}
AnimatorCondition AnimatorCondition::Bool(std::string name, bool value) {
    return {std::move(name), Mode::BoolEquals, value, 0.0f};
}
AnimatorCondition AnimatorCondition::Greater(std::string name, float threshold) {
    return {std::move(name), Mode::Greater, true, threshold};
}
AnimatorCondition AnimatorCondition::Less(std::string name, float threshold) {
    return {std::move(name), Mode::Less, true, threshold};
}
AnimatorCondition AnimatorCondition::Equals(std::string name, float value) {
    return {std::move(name), Mode::Equals, true, value};
}
AnimatorCondition AnimatorCondition::NotEquals(std::string name, float value) {
    return {std::move(name), Mode::NotEquals, true, value};
}

Animator::Connection::Connection(Connection&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Animator::Connection& Animator::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        registry_ = std::move(other.registry_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Animator::Connection::Disconnect() {
    if (auto registry = registry_.lock()) {
        std::erase_if(registry->listeners, [this](const Registry::Listener& l) { return l.id == id_; });
    }
    registry_.reset();
    id_ = 0;
}

bool Animator::Connection::Connected() const {
    auto registry = registry_.lock();
    if (!registry) return false;
    return std::any_of(registry->listeners.begin(), registry->listeners.end(),
                       [this](const Registry::Listener& l) { return l.id == id_; });
}

Animator::Animator() : registry_(std::make_shared<Connection::Registry>()) {}

Animator::~Animator() {
    registry_->alive = false;
    registry_->pending.clear();
    registry_->next = 0;
}

void Animator::AddTrigger(std::string name) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    parameterIndex_.emplace(name, parameters_.size());
    parameters_.push_back(Parameter{std::move(name), AnimatorParameterType::Trigger});
}

void Animator::AddBool(std::string name, bool initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{name, AnimatorParameterType::Bool};
    parameter.flag = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void Animator::AddInt(std::string name, int initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{name, AnimatorParameterType::Int};
    parameter.integer = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void Animator::AddFloat(std::string name, float initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{name, AnimatorParameterType::Float};
    parameter.real = initial;
    parameterIndex_.emplace(std::move(name), parameters_.size());
    parameters_.push_back(std::move(parameter));
}

void Animator::AddState(std::string name, double durationSeconds) {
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
    defaultState_ = index;
}

int Animator::StateIndex(std::string_view name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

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
    waitsForTrigger_.clear();
    currentWaits_ = -1;
    if (built.from < 0) {
        fromAnyState_.push_back(transitions_.size());
    } else {
        const auto from = static_cast<std::size_t>(built.from);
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

bool Animator::HasParameter(std::string_view name) const {
    return parameterIndex_.find(name) != parameterIndex_.end();
}

bool Animator::HasState(std::string_view name) const { return stateIndex_.find(name) != stateIndex_.end(); }

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(name, type, action));
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type,
                                          const char* action) const {
    auto it = parameterIndex_.find(name);
    if (it == parameterIndex_.end()) {
        engine::log::Warning(std::string("Cannot ") + action + " animator " + TypeName(type) + " " + Quoted(name) +
                             ": no such parameter");
        return nullptr;
    }
    const Parameter& parameter = parameters_[it->second];
    if (parameter.type != type) {
        engine::log::Warning(std::string("Cannot ") + action + " animator parameter " + Quoted(name) + " as a " +
                             TypeName(type) + ": it is a " + TypeName(parameter.type));
        return nullptr;
    }
    return &parameter;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "set")) {
        if (!p->flag) ++triggersSet_;
        p->flag = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "reset")) {
        if (p->flag) --triggersSet_;
        p->flag = false;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Trigger, "read");
    return p != nullptr && p->flag;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Bool, "set")) p->flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Bool, "read");
    return p != nullptr && p->flag;
}

void Animator::SetInt(std::string_view name, int value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Int, "set")) p->integer = value;
}

int Animator::GetInt(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Int, "read");
    return p != nullptr ? p->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Find(name, AnimatorParameterType::Float, "set")) p->real = value;
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name, AnimatorParameterType::Float, "read");
    return p != nullptr ? p->real : 0.0f;
}

bool Animator::Passes(const Condition& condition) const {
    const Parameter& p = parameters_[condition.parameter];
    const double value = p.type == AnimatorParameterType::Int ? static_cast<double>(p.integer)
                                                              : static_cast<double>(p.real);
    const double threshold = condition.threshold;
    switch (condition.mode) {
        case AnimatorCondition::Mode::TriggerSet: return p.flag;
        case AnimatorCondition::Mode::BoolEquals: return p.flag == condition.flag;
        case AnimatorCondition::Mode::Greater: return value > threshold;
        case AnimatorCondition::Mode::Less: return value < threshold;
        case AnimatorCondition::Mode::Equals: return value == threshold;
        case AnimatorCondition::Mode::NotEquals: return value != threshold;
    }
    return false;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return current_ < 0 ? none : states_[static_cast<std::size_t>(current_)].name;
}

double Animator::NormalizedTime() const {
    if (current_ < 0) return 0.0;
    const double duration = states_[static_cast<std::size_t>(current_)].duration;
    return duration > 0.0 ? stateTime_ / duration : 1.0;
}

const Animator::Transition* Animator::DueTransition() const {
    const double duration = states_[static_cast<std::size_t>(current_)].duration;
    auto due = [&](const Transition& t) {
        if (t.exitTime && stateTime_ < *t.exitTime * duration) return false;
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [this](const Condition& c) { return Passes(c); });
    };
    for (const std::size_t i : fromAnyState_) {
        const Transition& t = transitions_[i];
        if (t.to != current_ && due(t)) return &t;
    }
    for (const std::size_t i : FromCurrentState()) {
        if (due(transitions_[i])) return &transitions_[i];
    }
    return nullptr;
}

void Animator::Enter(int state) {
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
        if (point > stateTime_ && (!next || point < *next)) next = point;
    };
    for (const std::size_t i : fromAnyState_) {
        if (transitions_[i].to != current_) consider(transitions_[i]);
    }
    for (const std::size_t i : FromCurrentState()) consider(transitions_[i]);
    return next;
}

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
        const Transition* transition = hops <= states_.size() ? DueTransition() : nullptr;
        if (transition != nullptr) {
            ++hops;
            for (const Condition& c : transition->conditions) {
                if (c.mode != AnimatorCondition::Mode::TriggerSet) continue;
                Parameter& trigger = parameters_[c.parameter];
                if (trigger.flag) --triggersSet_;
                trigger.flag = false;
            }
            Enter(transition->to);
            continue;
        }
        const std::optional<double> exitPoint = hops <= states_.size() ? NextExitPoint() : std::nullopt;
        if (!exitPoint || *exitPoint - stateTime_ > remaining) {
            stateTime_ += remaining;
            break;
        }
        remaining -= *exitPoint - stateTime_;
        stateTime_ = *exitPoint;
    }
    Deliver();
}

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

Animator::Connection Animator::OnStateEnter(std::string state, std::function<void()> callback) {
    return Listen(true, std::move(state), std::move(callback));
}

Animator::Connection Animator::OnStateExit(std::string state, std::function<void()> callback) {
    return Listen(false, std::move(state), std::move(callback));
}

Animator::Connection Animator::Listen(bool onEnter, std::string state, std::function<void()> callback) {
    const std::uint64_t id = registry_->nextId++;
    registry_->listeners.push_back(
        {id, onEnter, std::move(state), std::make_shared<std::function<void()>>(std::move(callback))});
    return Connection(registry_, id);
}

void Animator::Deliver() {
    if (!changesQueued_) return;  // nothing changed
    // Cleared before any callback runs: a change a callback makes sets it again.
    changesQueued_ = false;
    if (registry_->next >= registry_->pending.size()) return;
    // Hold the registry: a callback may destroy this animator.
    const std::shared_ptr<Connection::Registry> registry = registry_;
    if (registry->delivering) return;  // the outer delivery picks up what was queued
    registry->delivering = true;
    struct Done {
        Connection::Registry& registry;
        ~Done() {
            registry.delivering = false;
            registry.snapshot.clear();
            if (registry.next >= registry.pending.size()) {
                registry.pending.clear();
                registry.next = 0;
            }
        }
    } done{*registry};

    while (registry->alive && registry->next < registry->pending.size()) {
        const Connection::Registry::Change change = registry->pending[registry->next++];
        // The names of the changes belong to the animator's states: they are
        // compared before any callback runs, while the animator surely lives.
        registry->snapshot.clear();
        for (const auto& listener : registry->listeners) {
            if (listener.onEnter == change.entered && listener.state == change.state)
                registry->snapshot.push_back(listener.callback);
        }
        for (std::size_t i = 0; i < registry->snapshot.size(); ++i) {
            if (!registry->alive) break;
            const std::shared_ptr<std::function<void()>> callback = registry->snapshot[i];
            if (*callback) (*callback)();
        }
    }
}

}  // namespace engine
