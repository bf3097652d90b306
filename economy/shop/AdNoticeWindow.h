#pragma once

#include "economy/shop/ShopWindowSupport.h"
#include "shell/windows/Window.h"
#include "shell/windows/WindowManager.h"

namespace game {

// A notice about rewarded ads with no state beyond the window manager: it
// opens at once unless it is open already, and its buttons close it.
// TDerived names the window (see Window).
template <class TDerived>
class AdNoticeWindow : public Window<TDerived> {
public:
    // Takes the window manager, which it registers with.
    void Construct(WindowManager& windowManager) {
        windowManager_ = &windowManager;
        windowManager.RegisterCreatedWindow(static_cast<TDerived&>(*this));
    }

    // Shows the notice at once unless one is open already.
    void Show() {
        if (windowManager_ == nullptr || windowManager_->WindowIsOpen(TDerived::ClassName)) return;
        ShopWindowSupport::ShowNow(windowManager_, TDerived::ClassName);
    }
    // The close button: closes the notice when it is open.
    void OnClose() {
        if (ShopWindowSupport::IsOpen(*this)) this->Close(true);
    }

private:
    WindowManager* windowManager_ = nullptr;
};

}  // namespace game
