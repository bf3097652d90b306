/*
 * Keeps a chosen index into a list of options, mirrors the chosen text in a caption, and builds a
 * separate root canvas of buttons each time the list opens. A click toggles that canvas; a row's
 * click closes it and goes through SetValue, which updates the caption before telling listeners.
 * The handle to the list canvas is the only record of being open, and the connections to its
 * buttons live and die with it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Scene.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace engine::ui {

Dropdown::Dropdown(std::string name) : Button(std::move(name)) {
    Text& caption = AddChild<Text>("Label");
    caption.Stretch(28, 8, 28, 8);
    caption.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
    caption.SetWordWrap(false);
    caption.SetColor({0.2f, 0.16f, 0.3f, 1});
    caption_ = caption.GetHandle<Text>();
}

void Dropdown::SetOptions(std::vector<Option> options) {
    options_ = std::move(options);
    // Replacing the options keeps the index where it still fits and raises no event: index 4
    // becomes 2 with three options, and 0 with none.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options_.push_back({text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value, bool notify) {
    // The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <= high.
    // Choosing the current value again raises nothing.
    const int clamped = std::clamp(value, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    Text* caption = caption_.Get();
    if (caption == nullptr) return;
    // Indexing is unchecked, so value_ must be brought into range before this is called.
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)].text);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    Scene* scene = GetScene();
    // Opening twice would overwrite list_ and leave the first canvas with no handle to destroy it
    // by.
    if (scene == nullptr || IsExpanded() || options_.empty()) return;
    Canvas& list = scene->Create<Canvas>("Dropdown List");
    list.SetSortingOrder(style_.sortingOrder);
    list_ = list.GetHandle<Canvas>();

    // A transparent button over the whole screen closes the list.
    Button& blocker = list.AddChild<Button>("Blocker");
    // Added before the panel, so it draws beneath it and raycasts, which walk the draw list
    // backwards, reach the rows first.
    blocker.Stretch();
    blocker.SetColor({0, 0, 0, 0});
    blocker.SetPressedScale(1.0f);
    connections_ += blocker.OnClick().Subscribe([this] { Hide(); });

    const render::RectF at = Rect();
    // The extra 16 is the panel's padding, 8 above and 8 below. Three rows of 96 make 304, which
    // fits below while the dropdown's bottom edge is at 1616 or less.
    const float height = style_.itemHeight * static_cast<float>(options_.size()) + 16.0f;
    // Below the dropdown when there is room, above it otherwise.
    const bool below = at.Bottom() + height <= static_cast<float>(render::kCanvasHeight);
    VerticalLayoutGroup& panel = list.AddChild<VerticalLayoutGroup>("Panel");
    panel.Place({0, 0}, {at.x, below ? at.Bottom() : at.y - height}, {at.w, height}, {0, 0});
    panel.SetPadding({8, 8, 8, 8});
    panel.SetChildControlSize(true, false);
    panel.SetChildForceExpand(true, false);
    Image& background = panel.AddChild<Image>("Background");
    // Keeps the background from being stacked as a row of its own.
    background.SetIgnoreLayout(true);
    background.Stretch();
    background.SetSprite(style_.panel);
    background.SetType(ImageType::Sliced);
    background.SetColor(style_.panelColor);

    for (std::size_t i = 0; i < options_.size(); ++i) {
        Button& item = panel.AddChild<Button>("Item " + std::to_string(i));
        item.SetSizeDelta({at.w - 16.0f, style_.itemHeight});
        item.SetPreferredSize({at.w - 16.0f, style_.itemHeight});
        item.SetSprite(style_.item);
        item.SetType(ImageType::Sliced);
        item.SetColor(style_.item ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0});
        item.SetPressedScale(1.0f);
        Text& label = item.AddChild<Text>("Label");
        // Every row is indented when there is a check sprite, not just the chosen one, so the
        // texts line up.
        label.Stretch(style_.check ? style_.itemHeight : 24.0f, 0, 16, 0);
        label.SetText(options_[i].text);
        label.SetFontSize(style_.fontSize);
        label.SetColor(style_.textColor);
        label.SetWordWrap(false);
        label.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Middle);
        if (static_cast<int>(i) == value_ && style_.check) {
            Image& check = item.AddChild<Image>("Check");
            const float s = style_.itemHeight * 0.6f;
            check.Place({0, 0.5f}, {style_.itemHeight * 0.5f, 0}, {s, s});
            check.SetSprite(style_.check);
            check.SetRaycastTarget(false);
        }
        const int index = static_cast<int>(i);
        connections_ += item.OnClick().Subscribe([this, index] {
            Hide();
            SetValue(index);
        });
    }
}

// Harmless when nothing is open. The list is a root of the scene, not a child, so disabling or
// destroying the dropdown must close it here.
void Dropdown::Hide() {
    if (Canvas* list = list_.Get()) list->Destroy();
    list_.Reset();
    connections_.DisconnectAll();
}

void Dropdown::OnDisable() { Hide(); }

void Dropdown::OnDestroy() { Hide(); }

}  // namespace engine::ui
