/*
 * Keeps a toggle's state, its graphic and its group in step. Clicks and code both go through
 * SetIsOn: it may refuse, then stores the state, shows the graphic, has the group switch the
 * others off and only then raises the toggle's own event. Group and toggles know each other by
 * handles, which are looked up and checked for null at each use.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::Register(Toggle& toggle) {
    const Handle<Toggle> handle = toggle.GetHandle<Toggle>();
    if (std::find(toggles_.begin(), toggles_.end(), handle) == toggles_.end()) toggles_.push_back(handle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    const Handle<Toggle> handle = toggle.GetHandle<Toggle>();
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), handle), toggles_.end());
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // A copy, since the event a toggle raises on going off may make toggles join or leave.
    const auto toggles = toggles_;
    for (const Handle<Toggle>& other : toggles) {
        Toggle* t = other.Get();
        if (t != nullptr && t != &toggle && t->IsOn()) t->SetIsOn(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& handle : toggles_) {
        if (Toggle* t = handle.Get(); t != nullptr && t->IsOn()) out.push_back(t);
    }
    return out;
}

void Toggle::SetIsOn(bool on, bool notify) {
    ToggleGroup* group = group_.Get();
    // NotifyOn gets past this test because the newly lit toggle already counts as on, which makes
    // two.
    if (!on && isOn_ && group != nullptr && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1 && notify) {
        // The group keeps its last toggle on.
        return;
    }
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group != nullptr) group->NotifyOn(*this);
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetGraphic(Handle<RectTransform> graphic) {
    graphic_ = std::move(graphic);
    ShowGraphic();
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = std::move(group);
    if (ToggleGroup* now = group_.Get()) {
        // Registered before NotifyOn so that the group counts this toggle among those on.
        now->Register(*this);
        if (isOn_) now->NotifyOn(*this);
    }
}

void Toggle::ShowGraphic() {
    if (RectTransform* g = graphic_.Get()) g->SetActive(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!interactable_ || !IsInteractableInHierarchy(*this)) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

}  // namespace engine::ui
