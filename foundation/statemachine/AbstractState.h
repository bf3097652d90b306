#pragma once

#include "foundation/statemachine/EventArgs.h"
#include "foundation/statemachine/IState.h"
#include "foundation/statemachine/StateMachineException.h"
#include "foundation/statemachine/StateNames.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game::state_machine {

// The base of every state: entry, exit and update actions, conditions tested
// while the state is the deepest active one, named events, and child states
// keyed by TEnum with a stack of the active ones (only the top is current).
//
// A state owns its children. Actions may call back into the machine (an
// entry action that changes its parent's state, say); such calls take effect
// at once. Actions may also replace actions or add conditions and events
// while they run.
template <class TEnum>
class AbstractState : public IState<TEnum> {
public:
    // A predicate tested on every update of the leaf state, and the action
    // run whenever it holds.
    struct Condition {
        std::function<bool()> Predicate;
        std::function<void()> Action;
    };

    using EventHandler = std::function<void(const EventArgs*)>;

    ~AbstractState() override = default;
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;

    IState<TEnum>* Parent() const final { return parent_; }
    void Parent(IState<TEnum>* parent) final { parent_ = parent; }

    // Exits the current child, if any, and enters `enumState` in its place.
    // Children pushed below the current one stay where they are. Throws for
    // an undeclared state, changing nothing.
    void ChangeState(TEnum enumState) final {
        IState<TEnum>* next = FindChild(enumState);
        if (!activeChildren.empty()) {
            IState<TEnum>* current = activeChildren.back();
            activeChildren.pop_back();
            current->Exit();
        }
        activeChildren.push_back(next);
        next->Enter();
    }

    // Enters `enumState` over the current child, which stays on the stack
    // without being exited. Throws for an undeclared state, changing nothing.
    void PushState(TEnum enumState) final {
        IState<TEnum>* next = FindChild(enumState);
        activeChildren.push_back(next);
        next->Enter();
    }

    // Exits the current child; the one below becomes current without being
    // entered again. Throws when no child is active.
    void PopState() final {
        if (activeChildren.empty()) {
            throw StateMachineException("PopState called on state with no active children to pop.");
        }
        IState<TEnum>* current = activeChildren.back();
        activeChildren.pop_back();
        current->Exit();
    }

    // Passes the step to the current child; a state with no active child
    // runs its update action and then every condition, in the order added.
    void Update(float deltaTime) final {
        if (!activeChildren.empty()) {
            activeChildren.back()->Update(deltaTime);
            return;
        }
        if (const std::shared_ptr<const std::function<void(float)>> update = onUpdate) (*update)(deltaTime);
        // The length is read again on every step: a condition added by an
        // action is tested in the same pass. A deque keeps the running
        // condition in place while one is appended.
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const Condition& condition = conditions[i];
            if (condition.Predicate && condition.Predicate() && condition.Action) condition.Action();
        }
    }

    // Runs the entry action. No child is entered.
    void Enter() final {
        if (const std::shared_ptr<const std::function<void()>> enter = onEnter) (*enter)();
    }

    // Runs the exit action, then exits the active children from the top of
    // the stack down, each with its own children.
    void Exit() final {
        if (const std::shared_ptr<const std::function<void()>> exit = onExit) (*exit)();
        while (!activeChildren.empty()) {
            IState<TEnum>* current = activeChildren.back();
            activeChildren.pop_back();
            current->Exit();
        }
    }

    void TriggerEvent(const std::string& name) final { TriggerEvent(name, &EventArgs::Empty); }

    // Hands the event to the current child; a state with no active child
    // calls its handler for the name, if it has one.
    void TriggerEvent(const std::string& name, const EventArgs* eventArgs) final {
        if (!activeChildren.empty()) {
            activeChildren.back()->TriggerEvent(name, eventArgs);
            return;
        }
        const auto found = events.find(name);
        if (found == events.end()) return;
        // Map entries stay in place while handlers add events.
        found->second(eventArgs);
    }

    // Declares a child state under a key of its own. Throws when the key is
    // taken; the existing child then stays in place.
    void AddChild(std::unique_ptr<IState<TEnum>> newState, TEnum enumState) {
        if (children.contains(enumState)) {
            throw StateMachineException("State with name \"" + StateName(enumState) +
                                        "\" already exists in list of children.");
        }
        IState<TEnum>& added = *newState;
        children.emplace(enumState, std::move(newState));
        added.Parent(this);
    }

    // Adds a condition after the ones declared before.
    void SetCondition(std::function<bool()> predicate, std::function<void()> action) {
        conditions.push_back(Condition{std::move(predicate), std::move(action)});
    }

    // Replaces the entry action.
    void SetEnterAction(std::function<void()> action) { onEnter = Share(std::move(action)); }
    // Replaces the exit action.
    void SetExitAction(std::function<void()> action) { onExit = Share(std::move(action)); }
    // Replaces the update action.
    void SetUpdateAction(std::function<void(float)> action) { onUpdate = Share(std::move(action)); }

    // Registers the handler of a named event. Throws when the name already
    // has a handler on this state.
    void SetEvent(const std::string& identifier, std::function<void(const EventArgs*)> handler) {
        SetEvent<EventArgs>(identifier, std::move(handler));
    }

    // Registers the handler of a named event whose payload must be a TEvent
    // (or none). Throws when the name already has a handler on this state.
    template <class TEvent>
    void SetEvent(const std::string& identifier, std::function<void(const TEvent*)> handler) {
        if (events.contains(identifier)) {
            throw StateMachineException("An event named \"" + identifier +
                                        "\" is already registered on this state.");
        }
        events.emplace(identifier, [identifier, handler = std::move(handler)](const EventArgs* args) {
            const TEvent* converted = CheckEventArgs<TEvent>(identifier, args);
            if (handler) handler(converted);
        });
    }

    // The payload as a TEvent: none for none; throws, with the failed
    // conversion as the nested cause, when it is of another type.
    template <class TEvent>
    static const TEvent* CheckEventArgs(const std::string& identifier, const EventArgs* args) {
        if (args == nullptr) return nullptr;
        try {
            return &dynamic_cast<const TEvent&>(*args);
        } catch (const std::bad_cast&) {
            std::throw_with_nested(StateMachineException(
                "Could not invoke event \"" + identifier + "\" with argument of type " +
                ShortTypeName(typeid(*args)) + ". Expected " + ShortTypeName(typeid(TEvent))));
        }
    }

protected:
    AbstractState() = default;

    std::shared_ptr<const std::function<void()>> onEnter;
    std::shared_ptr<const std::function<void(float)>> onUpdate;
    std::shared_ptr<const std::function<void()>> onExit;
    std::deque<Condition> conditions;
    // The top of the stack is the back.
    std::vector<IState<TEnum>*> activeChildren;
    std::map<TEnum, std::unique_ptr<IState<TEnum>>> children;
    std::map<std::string, EventHandler, std::less<>> events;

private:
    // An action is held shared so that it survives being replaced while it
    // runs.
    template <class F>
    static std::shared_ptr<const F> Share(F action) {
        if (!action) return nullptr;
        return std::make_shared<const F>(std::move(action));
    }

    IState<TEnum>* FindChild(TEnum enumState) const {
        const auto found = children.find(enumState);
        if (found == children.end()) {
            throw StateMachineException("Tried to change to state \"" + StateName(enumState) +
                                        "\", but it is not in the list of children.");
        }
        return found->second.get();
    }

    IState<TEnum>* parent_ = nullptr;
};

}  // namespace game::state_machine
