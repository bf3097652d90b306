#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/signal/Connection.h"
#include "engine/signal/Event.h"
#include "engine/signal/SignalBus.h"
#include "engine/signal/TypeName.h"
#include "foundation/analytics/AnalyticsSignal.h"
#include "foundation/analytics/PopupClosedSignal.h"
#include "foundation/analytics/PopupOpenedSignal.h"
#include "shell/windows/module/ActivatableExtensions.h"
#include "shell/windows/module/Window.h"

namespace game {

// The base of every window and popup of the game. TDerived is the concrete
// window class itself, and it names itself once:
//
//     class ShopPopup : public Window<ShopPopup> {
//     public:
//         static constexpr std::string_view ClassName = "ShopPopup";
//     };
//
// That name is the window's id. A window reports its opening and closing to
// analytics and runs its OnWindowOpen and OnWindowClose hooks.
//
// Windows start switched off and switch state at once: Activate shows the
// object and makes the window Active, Deactivate makes it Inactive and hides
// the object; a window that needs its own refresh overrides them and calls
// these. A window that needs more collaborators than the signal bus declares
// its own single Construct(...) (without the signal bus, and without
// POPPET_INJECTABLE); the scene then calls both.
template <class TDerived>
class Window : public window_module::Window {
public:
    Window() : window_module::Window(std::string(TDerived::ClassName)) { SetActive(false); }

    // The window's id, known without an instance.
    static std::string_view Id() { return TDerived::ClassName; }

    void InjectDependencies(engine::di::Container& container) override {
        container.Inject(static_cast<Window&>(*this));
        if constexpr (!std::is_same_v<decltype(&TDerived::Construct), decltype(&Window::Construct)>) {
            container.Inject(static_cast<TDerived&>(*this));
        }
    }

    // Takes the signal bus the window reports to.
    void Construct(engine::SignalBus& signalBus) { signalBus_ = &signalBus; }

    void ResetClosed() override { isClosed_ = false; }
    std::string WindowId() const override { return std::string(TDerived::ClassName); }
    bool HasOwnCanvas() const override { return false; }

    void Activate(bool) override {
        SetActive(true);
        SetActivatableState(window_module::ActivatableState::Active);
    }

    void Deactivate(bool) override {
        SetActivatableState(window_module::ActivatableState::Inactive);
        SetActive(false);
    }

    // Game windows are shown as scene windows and take no arguments.
    void SetArgs(const std::vector<std::any>& args) override {
        if (!args.empty()) {
            throw std::logic_error(engine::TypeName<TDerived>() + " takes no window arguments");
        }
    }

    window_module::ActivatableState GetActivatableState() const override { return activatableState_; }
    StateChangedEvent& ActivatableStateChangedEvent() override { return activatableStateChangedEvent_; }
    ResultEvent& CloseWindowEvent() override { return closeWindowEvent_; }
    ResultEvent& DestroyWindowEvent() override { return destroyWindowEvent_; }

    // Closes an open window: the close event first (the manager takes the
    // window off its stack there), then Deactivate. False when the window is
    // already closed or off. A window still switching on closes as soon as
    // it is on.
    bool Close(bool immediately) override {
        if (isClosed_ || window_module::IsInactiveOrDeactivated(*this)) {
            return false;
        }
        if (activatableState_ == window_module::ActivatableState::Active) {
            isClosed_ = true;
            closeWindowEvent_.Invoke(*this, window_module::WindowResultEventArgs{GetWindowResultData()});
            Deactivate(immediately);
            return true;
        }
        engine::log::Warning("Trying to close window " + engine::TypeName<TDerived>() + " before it was activated.");
        closeWhenActive_ = activatableStateChangedEvent_.Subscribe(
            [this, immediately](window_module::IActivatable&,
                                const window_module::ActivatableStateChangedEventArgs& change) {
                if (change.CurrentState != window_module::ActivatableState::Active) return;
                closeWhenActive_.Disconnect();
                Close(immediately);
            });
        return true;
    }

    // Run each time the window becomes Active.
    engine::Event<> OnWindowOpen;
    // Run each time the window becomes Inactive.
    engine::Event<> OnWindowClose;

protected:
    // Moves the window to a state: raises the change, reports an opening or
    // a closing to analytics and runs the matching hook. Writing the current
    // state again does nothing.
    void SetActivatableState(window_module::ActivatableState value) {
        if (value == activatableState_) return;
        const window_module::ActivatableStateChangedEventArgs change{value, activatableState_};
        activatableState_ = value;
        activatableStateChangedEvent_.Invoke(*this, change);
        if (value == window_module::ActivatableState::Active) {
            if (signalBus_ != nullptr) {
                signalBus_->Fire<AnalyticsSignal>(PopupOpenedSignal(WindowId(), EAnalyticSystem::All));
            }
            OnWindowOpen.Invoke();
        } else if (value == window_module::ActivatableState::Inactive) {
            if (signalBus_ != nullptr) {
                signalBus_->Fire<AnalyticsSignal>(PopupClosedSignal(WindowId(), EAnalyticSystem::All));
            }
            OnWindowClose.Invoke();
        }
    }

    // The result handed to the close and destroy events; none by default.
    virtual std::any GetWindowResultData() const { return {}; }
    // Runs at the end of the window's destruction.
    virtual void WindowDestroy() {}

    void OnDestroy() final {
        activatableStateChangedEvent_ = StateChangedEvent();
        closeWindowEvent_ = ResultEvent();
        destroyWindowEvent_.Invoke(*this, window_module::WindowResultEventArgs{GetWindowResultData()});
        destroyWindowEvent_ = ResultEvent();
        WindowDestroy();
    }

    engine::SignalBus* signalBus_ = nullptr;

private:
    bool isClosed_ = false;
    window_module::ActivatableState activatableState_ = window_module::ActivatableState::Inactive;
    StateChangedEvent activatableStateChangedEvent_;
    ResultEvent closeWindowEvent_;
    ResultEvent destroyWindowEvent_;
    engine::Connection closeWhenActive_;
};

}  // namespace game
