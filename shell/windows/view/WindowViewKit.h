#pragma once

#include "engine/art/SpriteLibrary.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// The pieces the game's drawn windows are made of: the dimmed layer behind a
// popup, the panel with its header and title, the round close button, texts
// that shrink to fit, icons from the generated art. Every window view builds
// with these, so one change of the chrome shows in every window.
namespace game::window_view {

// The windows' shared colours: the dim behind a popup, the outline of a
// title, secondary text and the green of a bonus.
inline constexpr engine::Color kDim{0.08f, 0.02f, 0.12f, 0.6f};
inline constexpr engine::Color kTitleOutline{0.3f, 0.1f, 0.4f, 1};
inline constexpr engine::Color kMuted{0.45f, 0.36f, 0.55f, 1};
inline constexpr engine::Color kGreen{0.29f, 0.55f, 0.0f, 1};

// A full-screen layer that darkens what lies behind and takes the taps.
engine::ui::Image& AddDim(engine::Object& parent, const engine::art::SpriteLibrary* art, engine::Color colour = kDim);
// The window panel, centred at an offset; it takes the taps on it.
engine::ui::Image& AddPanel(engine::Object& parent, const engine::art::SpriteLibrary* art, engine::Vec2 offset,
                            engine::Vec2 size);
// The ribbon across the top of a panel, `top` pixels from its top edge.
engine::ui::Image& AddPanelHeader(engine::Object& panel, const engine::art::SpriteLibrary* art, float width,
                                  float top = -40.0f, float height = 130.0f);
// The bold outlined title of a localization key filling a header.
engine::ui::Text& AddTitle(engine::Object& header, std::string key, float fontSize);
// The red round close button at the panel's top right, `size` pixels
// square with its cross `inset` pixels in from each edge.
engine::ui::Button& AddCloseButton(engine::Object& panel, const engine::art::SpriteLibrary* art, float size = 110.0f,
                                   float inset = 18.0f, std::string name = "Close");

// What a popup is framed with: the dim, the panel, its header and title,
// and the close button when it has one.
struct PopupLook {
    engine::Vec2 offset{0, 0};
    engine::Vec2 size{900, 900};
    float headerWidth = 620.0f;
    // A localization key; empty for a title the view writes itself.
    std::string titleKey;
    float titleSize = 64.0f;
    // The dim behind the panel.
    engine::Color dim = kDim;
    // The round close button at the panel's top right.
    bool closeButton = false;
};
struct PopupFrame {
    engine::ui::Image* panel = nullptr;
    engine::ui::Image* header = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* close = nullptr;  // when the look asks for one
};
// The dim, the panel, the header, the title and the close button of a popup,
// in that order.
PopupFrame AddPopupFrame(engine::Object& parent, const engine::art::SpriteLibrary* art, const PopupLook& look);
// The rays that shine behind a popup's picture, a square of `size` centred
// across the panel `top` pixels below its top edge; they take no taps.
engine::ui::Image& AddRays(engine::Object& panel, const engine::art::SpriteLibrary* art, engine::Color colour,
                           float size, float top = 90.0f);

// The wide buy button at a panel's bottom that shows a store price (or a
// price in crystals), with the caption shown while the store has not yet
// answered when a key for that caption is given.
struct PriceButtonLook {
    std::string look = "Green";
    engine::Vec2 size{560, 150};
    float bottom = 60.0f;
    float fontSize = 52.0f;
    float minSize = 30.0f;
    float inset = 30.0f;
};
struct PriceButton {
    engine::ui::Button* button = nullptr;
    engine::ui::Text* price = nullptr;
    engine::ui::Text* waiting = nullptr;  // when the look asks for one
};
PriceButton AddPriceButton(engine::Object& panel, const engine::art::SpriteLibrary* art, const PriceButtonLook& look,
                           const std::string& waitingKey = "");

// A text that shrinks to fit its rectangle (down to half its size unless a
// smaller floor is given) and draws the game's inline sprites.
engine::ui::Text& AddFittedText(engine::Object& parent, const engine::art::SpriteLibrary* art, float fontSize,
                                engine::Color color, engine::ui::HorizontalAlignment alignment, std::string name,
                                float minSize = 0.0f);

// Shows or hides an object, touching it only when that changes.
void SetShown(engine::Object* object, bool shown);
template <class T>
void SetShown(const engine::Handle<T>& handle, bool shown) {
    SetShown(handle.Get(), shown);
}
// Puts a sprite on an image keeping its aspect: the art's own picture of the
// sprite's name when it has one, else the sprite, else the missing picture.
void ShowIcon(engine::ui::Image& image, engine::render::SpriteRef sprite, const engine::art::SpriteLibrary* art);

}  // namespace game::window_view
