#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

// A test on one parameter that a transition needs to pass.
struct AnimatorCondition {
    enum class Mode { TriggerSet, BoolEquals, Greater, Less, Equals, NotEquals };

    std::string parameter;
    Mode mode = Mode::TriggerSet;
    bool flag = true;        // the wanted value of a bool
    float threshold = 0.0f;  // the number an int or float is compared with

    // Passes while the trigger is set; the transition taking it consumes it.
    static AnimatorCondition Trigger(std::string name);
    // Passes while the bool has the given value.
    static AnimatorCondition Bool(std::string name, bool value);
    // Passes while the int or float is above the threshold.
    static AnimatorCondition Greater(std::string name, float threshold);
    // Passes while the int or float is below the threshold.
    static AnimatorCondition Less(std::string name, float threshold);
    // Passes while the int or float equals the value.
    static AnimatorCondition Equals(std::string name, float value);
    // Passes while the int or float differs from the value.
    static AnimatorCondition NotEquals(std::string name, float value);
};

// A way from one state to another. It fires when all its conditions pass
// and, with an exit time, once the state has played that share of its
// duration (1 = all of it).
struct AnimatorTransition {
    std::string from;  // empty: from any state (never to the state itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<double> exitTime;
};

// A stand-in for an engine animator: named parameters, named states with
// durations and the transitions between them. It only keeps time and state;
// drawing the animation is someone else's business.
//
// The animator starts in its default state (the first one added, unless set
// otherwise) at its first Update or Play. Each Update first takes every
// transition that is due, any-state transitions first, then the current
// state's, each in the order added; then the step's time runs in the state
// it arrived at, and a state whose exit time comes in mid-step hands the
// rest of the step to the next state. A trigger stays set until a
// transition that uses it fires or it is reset.
//
// Entry and exit callbacks run once the animator's state is settled, in the
// order the changes happened, to a snapshot of the listeners at that moment.
class Animator {
public:
    // Keeps one state callback connected while it lives.
    class Connection {
    public:
        Connection() = default;
        ~Connection() { Disconnect(); }
        Connection(Connection&& other) noexcept;
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;

        // Stops the callback now; harmless when already stopped.
        void Disconnect();
        // Whether the callback is still connected.
        bool Connected() const;

    private:
        friend class Animator;
        struct Registry;
        Connection(std::weak_ptr<Registry> registry, std::uint64_t id) : registry_(std::move(registry)), id_(id) {}

        std::weak_ptr<Registry> registry_;
        std::uint64_t id_ = 0;
    };

    Animator();
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Declares parameters. A name may be declared once.
    void AddTrigger(std::string name);
    void AddBool(std::string name, bool initial = false);
    void AddInt(std::string name, int initial = 0);
    void AddFloat(std::string name, float initial = 0.0f);
    // Declares a state that plays for the given seconds.
    void AddState(std::string name, double durationSeconds);
    // Chooses the state the animator starts in.
    void SetDefaultState(std::string_view name);
    // Adds a transition between declared states on declared parameters; one
    // that names anything undeclared is refused with an error.
    void AddTransition(AnimatorTransition transition);

    // Whether a parameter or a state of that name was declared.
    bool HasParameter(std::string_view name) const;
    bool HasState(std::string_view name) const;

    // Parameters. An unknown name or a parameter of another type is warned
    // about and changes nothing; reading one gives false or 0.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Advances the current state by a step in seconds and takes the
    // transitions that are due. A negative step counts as zero.
    void Update(double deltaSeconds);
    // Switches to a state at once, from its start. Playing the current state
    // again restarts it without leaving it.
    void Play(std::string_view state);

    // The current state; empty before the animator has started.
    const std::string& CurrentState() const;
    // A state's number, fixed once it is declared (-1: no such state), and
    // the current state's (-1 before the animator has started): what a view
    // that reads the state every frame compares.
    int StateId(std::string_view name) const { return StateIndex(name); }
    int CurrentStateId() const { return current_; }
    // Seconds played in the current state.
    double StateTime() const { return stateTime_; }
    // True when no update can leave the current state until a trigger is
    // set: none is, and every way out of the state needs one. An update then
    // only adds to the state's time.
    bool WaitsForTrigger() const { return current_ >= 0 && triggersSet_ == 0 && LeavesOnlyByTrigger(current_); }
    // The share of the current state's duration played (1 at its end; a
    // state of no duration reads 1).
    double NormalizedTime() const;

    // Calls back each time the named state is entered.
    [[nodiscard]] Connection OnStateEnter(std::string state, std::function<void()> callback);
    // Calls back each time the named state is left.
    [[nodiscard]] Connection OnStateExit(std::string state, std::function<void()> callback);

private:
    // Names are turned into indices as the animator is built: an update
    // compares numbers and walks vectors, never names or maps.
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        bool flag = false;  // a trigger's or bool's value
        int integer = 0;
        float real = 0.0f;
    };
    struct State {
        std::string name;
        double duration = 0.0;
    };
    struct Condition {
        std::size_t parameter;
        AnimatorCondition::Mode mode;
        bool flag;
        float threshold;
    };
    struct Transition {
        int from;  // -1: from any state
        int to;
        std::vector<Condition> conditions;
        std::optional<double> exitTime;
    };

    Parameter* Find(std::string_view name, AnimatorParameterType type, const char* action);
    const Parameter* Find(std::string_view name, AnimatorParameterType type, const char* action) const;
    int StateIndex(std::string_view name) const;
    bool Passes(const Condition& condition) const;
    // The first transition due now, or null.
    const Transition* DueTransition() const;
    // The transitions that leave the current state itself.
    const std::vector<std::size_t>& FromCurrentState() const;
    bool LeavesOnlyByTrigger(int state) const;
    // The nearest exit time of the current state's transitions still ahead.
    std::optional<double> NextExitPoint() const;
    void Enter(int state);
    void Start();
    Connection Listen(bool onEnter, std::string state, std::function<void()> callback);
    void Deliver();

    std::vector<Parameter> parameters_;
    std::map<std::string, std::size_t, std::less<>> parameterIndex_;
    // A deque, so that the name CurrentState answers stays where it is
    // while states are added.
    std::deque<State> states_;
    std::map<std::string, int, std::less<>> stateIndex_;
    std::vector<Transition> transitions_;
    // The transitions an update looks at: those from any state, and those
    // of each state, by number, in the order added.
    std::vector<std::size_t> fromAnyState_;
    std::vector<std::vector<std::size_t>> fromState_;
    // Per state: true when every transition that may leave it needs a set
    // trigger and has no exit time (worked out when first needed).
    mutable std::vector<bool> waitsForTrigger_;
    // The triggers set now.
    int triggersSet_ = 0;
    // Whether the current state waits for a trigger (LeavesOnlyByTrigger):
    // 1 or 0, -1 until looked up after the state, or what leaves it, changed.
    std::int8_t currentWaits_ = -1;
    // Whether Enter queued a change that Deliver has not looked at yet: an
    // update without one need not reach into the listeners.
    bool changesQueued_ = false;
    int defaultState_ = -1;
    int current_ = -1;
    double stateTime_ = 0.0;
    std::shared_ptr<Connection::Registry> registry_;
};

}  // namespace engine
