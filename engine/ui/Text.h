#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

// A rich text label (see ParseRichText for the tags), wrapped to its
// rectangle's width and aligned in it. Raycasts pass through texts unless
// they are made targets.
class Text : public Graphic {
public:
    explicit Text(std::string name = "Text");

    const std::string& GetText() const { return text_; }
    // Keeps a copy of the text in the room of the last one.
    void SetText(std::string_view text);
    // Takes room for texts of up to `length` characters once, for a text
    // that is set anew again and again (a number that keeps changing).
    void ReserveText(std::size_t length) { text_.reserve(length); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    HorizontalAlignment GetHorizontalAlignment() const { return horizontal_; }
    VerticalAlignment GetVerticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    bool WordWrap() const { return wrap_; }
    void SetWordWrap(bool wrap);
    void SetLineSpacing(float spacing);
    // Shrinks the font, never below minSize, until the text fits its
    // rectangle with no word broken between characters; zero switches it off.
    void SetAutoSize(float minSize);
    // A dark rim around the letters, for text over busy pictures.
    void SetOutline(Color color, float width);
    // A copy of the text drawn offset under it.
    void SetShadow(Color color, Vec2 offset);
    // The sprites this text shows inline; null: the canvas system's default.
    void SetSpriteAsset(std::shared_ptr<const render::SpriteAsset> sprites);

    // The laid-out text of the last layout.
    const TextLayout& Layout() const { return layout_; }
    // The font size the last layout used (smaller than FontSize when auto-sized).
    float LaidOutFontSize() const { return laidOutSize_; }

    Vec2 PreferredSize(const LayoutContext& context) override;
    void Draw(DrawContext& context) override;

protected:
    void OnLayout(const LayoutContext& context) override;

private:
    void Compute(const LayoutContext& context, float size, float width, TextLayout& out) const;
    const render::SpriteAsset* Sprites(const LayoutContext& context) const;
    // The lines are to be laid out again; the text's preferred size may
    // change, which only a parent that arranges its children by size sees.
    void Invalidate() {
        cacheValid_ = false;
        preferredValid_ = false;
        NoteSizeChange();
    }

    std::string text_;
    float fontSize_ = 36.0f;
    bool bold_ = false;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;
    float autoMin_ = 0.0f;
    Color outlineColor_{0, 0, 0, 0};
    float outlineWidth_ = 0.0f;
    Color shadowColor_{0, 0, 0, 0};
    Vec2 shadowOffset_{};
    std::shared_ptr<const render::SpriteAsset> sprites_;

    TextLayout layout_;
    TextLayout attempt_;  // a trial size of an auto-sized text
    float laidOutSize_ = 0.0f;
    bool cacheValid_ = false;
    float cachedWidth_ = -1.0f;
    float cachedHeight_ = -1.0f;
    const render::IFontMetrics* cachedMetrics_ = nullptr;
    const render::SpriteAsset* cachedSprites_ = nullptr;
    // The preferred size, kept until the text or its look changes.
    bool preferredValid_ = false;
    Vec2 preferredSize_{};
    const render::IFontMetrics* preferredMetrics_ = nullptr;
    const render::SpriteAsset* preferredSprites_ = nullptr;
    bool reported_ = false;
};

}  // namespace engine::ui
