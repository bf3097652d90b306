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

    virtual bool IsAboveUpperUi() const { return _isAboveUpperUi; }
    virtual bool IsAboveBotomUi() const { return _isAboveBotomUi; }
    // Set on the window object, or by a concrete window's constructor.
    void SetIsAboveUpperUi(bool value) { _isAboveUpperUi = value; }
    void SetIsAboveBotomUi(bool value) { _isAboveBotomUi = value; }

    // The result of a close: the two flags.
    virtual UnderlayWindowResultData GetUnderlayWindowResult() const {
        return UnderlayWindowResultData{IsAboveUpperUi(), IsAboveBotomUi()};
    }

protected:
    std::any GetWindowResultData() const override { return GetUnderlayWindowResult(); }

private:
    bool _isAboveUpperUi = false;
    bool _isAboveBotomUi = false;
};

}  // namespace game
