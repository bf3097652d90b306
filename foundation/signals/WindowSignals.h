#pragma once

#include "foundation/signals/EDownBarButtonType.h"

// Signals raised by windows.
namespace game {

// Every open window was closed to make room for a new one.
class AllClosedSignal {};

// A bottom-bar panel was shown.
class DownBarShowedSignal {
public:
    explicit DownBarShowedSignal(EDownBarButtonType buttonType) : buttonType_(buttonType) {}
    [[nodiscard]] EDownBarButtonType ButtonType() const { return buttonType_; }

private:
    EDownBarButtonType buttonType_;
};

// A bottom-bar panel was closed.
class DownBarClosedSignal {
public:
    explicit DownBarClosedSignal(EDownBarButtonType buttonType) : buttonType_(buttonType) {}
    [[nodiscard]] EDownBarButtonType ButtonType() const { return buttonType_; }

private:
    EDownBarButtonType buttonType_;
};

}  // namespace game
