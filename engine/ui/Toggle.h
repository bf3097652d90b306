#pragma once

#include "engine/core/Handle.h"
#include "engine/signal/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"

#include <vector>

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all
// off is allowed).
class ToggleGroup : public RectTransform {
public:
    explicit ToggleGroup(std::string name = "ToggleGroup") : RectTransform(std::move(name)) { Stretch(); }

    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    // Called by toggles that join or leave the group.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    // Turns every other toggle of the group off.
    void NotifyOn(Toggle& toggle);
    // The toggles of the group that are on.
    std::vector<Toggle*> ActiveToggles() const;

private:
    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

// An on/off switch: an image (the box) with a graphic (the check mark)
// shown while on.
class Toggle : public Image, public IPointerHandler {
public:
    explicit Toggle(std::string name = "Toggle") : Image(std::move(name)) {}

    bool IsOn() const { return isOn_; }
    // Sets the state; raises OnValueChanged when it changed and notify is true.
    void SetIsOn(bool on, bool notify = true);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The graphic shown while on.
    void SetGraphic(Handle<RectTransform> graphic);
    // Joins a group (an empty handle leaves it).
    void SetGroup(Handle<ToggleGroup> group);

    Event<bool>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDestroy() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    bool interactable_ = true;
    Handle<RectTransform> graphic_;
    Handle<ToggleGroup> group_;
    Event<bool> onValueChanged_;
};

}  // namespace engine::ui
