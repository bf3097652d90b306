#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/signal/ConnectionGroup.h"
#include "engine/signal/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine::ui {

// A button that shows the chosen one of a list of options and, when
// clicked, opens the list above everything else; a click on an option
// chooses it, a click anywhere else closes the list.
class Dropdown : public Button {
public:
    struct Option {
        std::string text;
        render::SpriteRef image;
    };
    // How the opened list looks.
    struct ListStyle {
        render::SpriteRef panel;
        render::SpriteRef item;
        render::SpriteRef check;
        float itemHeight = 96.0f;
        float fontSize = 40.0f;
        Color textColor{0.2f, 0.16f, 0.3f, 1};
        Color panelColor{1, 1, 1, 1};
        int sortingOrder = 30000;
    };

    explicit Dropdown(std::string name = "Dropdown");

    void SetOptions(std::vector<Option> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    const std::vector<Option>& Options() const { return options_; }
    int Value() const { return value_; }
    // Chooses an option (clamped to the list); raises OnValueChanged when it
    // changed and notify is true.
    void SetValue(int value, bool notify = true);
    void SetListStyle(ListStyle style) { style_ = std::move(style); }
    // The label that shows the chosen option.
    Text& Caption() { return *caption_.Get(); }

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Alive(); }

    Event<int>& OnValueChanged() { return onValueChanged_; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshShownValue();

    std::vector<Option> options_;
    int value_ = 0;
    ListStyle style_;
    Handle<Text> caption_;
    Handle<Canvas> list_;
    ConnectionGroup connections_;
    Event<int> onValueChanged_;
};

}  // namespace engine::ui
