#pragma once

#include <any>

#include "shell/windows/UnderlayWindowResultData.h"
#include "shell/windows/Window.h"

namespace game {

// The base of the full-screen windows: while one is open the main screen's
// HUD strips hide. It reports whether it is drawn above the upper and the
// bottom parts of the HUD when it closes.
template <class TDerived>
class UnderlayWindow : public Window<TDerived> {
public:
    bool IsUnderlayWindow() const override { return true; }

    virtual bool IsAboveUpperUi() const { return isAboveUpperUi_; }
    virtual bool IsAboveBotomUi() const { return isAboveBotomUi_; }
    // Set on the window object, or by a concrete window's constructor.
    void SetIsAboveUpperUi(bool value) { isAboveUpperUi_ = value; }
    void SetIsAboveBotomUi(bool value) { isAboveBotomUi_ = value; }

    // The result of a close: the two flags.
    virtual UnderlayWindowResultData GetUnderlayWindowResult() const {
        return UnderlayWindowResultData{IsAboveUpperUi(), IsAboveBotomUi()};
    }

protected:
    std::any GetWindowResultData() const override { return GetUnderlayWindowResult(); }

private:
    bool isAboveUpperUi_ = false;
    bool isAboveBotomUi_ = false;
};

}  // namespace game
