#pragma once

namespace game {

// Whether the dialogue box is on screen; the popup queue leaves tutorials
// alone while it is.
class IDialogueBoxState {
public:
    virtual ~IDialogueBoxState() = default;
    // True while the dialogue box is shown.
    virtual bool DialogEnabled() const = 0;
};

}  // namespace game
