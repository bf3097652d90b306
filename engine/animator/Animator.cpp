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
        std::string state;
    };

    std::vector<Listener> listeners;
    std::deque<Change> pending;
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

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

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
}

void Animator::AddTrigger(std::string name) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    parameters_.emplace(std::move(name), Parameter{AnimatorParameterType::Trigger});
}

void Animator::AddBool(std::string name, bool initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{AnimatorParameterType::Bool};
    parameter.flag = initial;
    parameters_.emplace(std::move(name), parameter);
}

void Animator::AddInt(std::string name, int initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{AnimatorParameterType::Int};
    parameter.integer = initial;
    parameters_.emplace(std::move(name), parameter);
}

void Animator::AddFloat(std::string name, float initial) {
    if (HasParameter(name)) {
        engine::log::Error("Animator parameter " + Quoted(name) + " is already declared");
        return;
    }
    Parameter parameter{AnimatorParameterType::Float};
    parameter.real = initial;
    parameters_.emplace(std::move(name), parameter);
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
    if (defaultState_.empty()) defaultState_ = name;
    states_.emplace(std::move(name), durationSeconds);
}

void Animator::SetDefaultState(std::string_view name) {
    if (!HasState(name)) {
        engine::log::Error("Animator has no state " + Quoted(name) + " to start in");
        return;
    }
    defaultState_ = std::string(name);
}

void Animator::AddTransition(AnimatorTransition transition) {
    if ((!transition.from.empty() && !HasState(transition.from)) || !HasState(transition.to)) {
        engine::log::Error("Animator transition from " + Quoted(transition.from) + " to " + Quoted(transition.to) +
                           " names an undeclared state");
        return;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        auto it = parameters_.find(condition.parameter);
        bool fits = it != parameters_.end();
        if (fits) {
            const AnimatorParameterType type = it->second.type;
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
    }
    transitions_.push_back(std::move(transition));
}

bool Animator::HasParameter(std::string_view name) const { return parameters_.find(name) != parameters_.end(); }

bool Animator::HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* action) {
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(name, type, action));
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type,
                                          const char* action) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        engine::log::Warning(std::string("Cannot ") + action + " animator " + TypeName(type) + " " + Quoted(name) +
                             ": no such parameter");
        return nullptr;
    }
    if (it->second.type != type) {
        engine::log::Warning(std::string("Cannot ") + action + " animator parameter " + Quoted(name) + " as a " +
                             TypeName(type) + ": it is a " + TypeName(it->second.type));
        return nullptr;
    }
    return &it->second;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "set")) p->flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Find(name, AnimatorParameterType::Trigger, "reset")) p->flag = false;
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

bool Animator::Passes(const AnimatorCondition& condition) const {
    auto it = parameters_.find(condition.parameter);
    if (it == parameters_.end()) return false;
    const Parameter& p = it->second;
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

double Animator::NormalizedTime() const {
    auto it = states_.find(current_);
    if (it == states_.end()) return 0.0;
    return it->second > 0.0 ? stateTime_ / it->second : 1.0;
}

const AnimatorTransition* Animator::DueTransition() const {
    const double duration = states_.find(current_)->second;
    auto due = [&](const AnimatorTransition& t) {
        if (t.exitTime && stateTime_ < *t.exitTime * duration) return false;
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [this](const AnimatorCondition& c) { return Passes(c); });
    };
    for (const AnimatorTransition& t : transitions_) {
        if (t.from.empty() && t.to != current_ && due(t)) return &t;
    }
    for (const AnimatorTransition& t : transitions_) {
        if (t.from == current_ && due(t)) return &t;
    }
    return nullptr;
}

void Animator::Enter(const std::string& state) {
    if (!current_.empty()) registry_->pending.push_back({false, current_});
    current_ = state;
    stateTime_ = 0.0;
    registry_->pending.push_back({true, current_});
}

void Animator::Start() {
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_);
}

std::optional<double> Animator::NextExitPoint() const {
    const double duration = states_.find(current_)->second;
    std::optional<double> next;
    for (const AnimatorTransition& t : transitions_) {
        const bool applies = t.from == current_ || (t.from.empty() && t.to != current_);
        if (!applies || !t.exitTime) continue;
        const double point = *t.exitTime * duration;
        if (point > stateTime_ && (!next || point < *next)) next = point;
    }
    return next;
}

void Animator::Update(double deltaSeconds) {
    double remaining = deltaSeconds > 0.0 ? deltaSeconds : 0.0;
    Start();
    if (current_.empty()) return;

    // Take what is due now, then let time run to the next exit point and
    // look again. Each state can be passed through at most once per step,
    // which also ends chains of states that take no time.
    std::size_t hops = 0;
    while (true) {
        const AnimatorTransition* transition = hops <= states_.size() ? DueTransition() : nullptr;
        if (transition != nullptr) {
            ++hops;
            for (const AnimatorCondition& c : transition->conditions) {
                if (c.mode == AnimatorCondition::Mode::TriggerSet) parameters_.find(c.parameter)->second.flag = false;
            }
            const std::string target = transition->to;
            Enter(target);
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
    auto it = states_.find(state);
    if (it == states_.end()) {
        engine::log::Error("Animator has no state " + Quoted(state) + " to play");
        return;
    }
    if (current_ == state) {
        stateTime_ = 0.0;
        return;
    }
    Enter(it->first);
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
    // Hold the registry: a callback may destroy this animator.
    const std::shared_ptr<Connection::Registry> registry = registry_;
    if (registry->delivering) return;  // the outer delivery picks up what was queued
    registry->delivering = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{registry->delivering};

    while (registry->alive && !registry->pending.empty()) {
        const Connection::Registry::Change change = std::move(registry->pending.front());
        registry->pending.pop_front();
        std::vector<std::shared_ptr<std::function<void()>>> snapshot;
        for (const auto& listener : registry->listeners) {
            if (listener.onEnter == change.entered && listener.state == change.state)
                snapshot.push_back(listener.callback);
        }
        for (const auto& callback : snapshot) {
            if (!registry->alive) break;
            if (*callback) (*callback)();
        }
    }
}

}  // namespace engine
