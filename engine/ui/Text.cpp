/*
 * Lays out a rich text for its rectangle and draws the resulting runs. Setters that affect the
 * lines call Invalidate, OnLayout recomputes them only when something they depend on has changed,
 * and Draw reads the stored layout without computing lines itself. PreferredSize measures
 * separately, with no width limit and its own cache, since it does not depend on the rectangle.
 * Outline and shadow matter only to Draw, so changing them keeps the layout.
 */
#include "engine/ui/Text.h"

#include "engine/log/Log.h"

#include <cmath>

namespace engine::ui {

Text::Text(std::string name) : Graphic(std::move(name)) { SetRaycastTarget(false); }

void Text::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    // A new text may name other sprites, so it may warn once again.
    reported_ = false;
    Invalidate();
}

void Text::SetFontSize(float size) {
    // A NaN size would differ from itself and invalidate the layout on each call, so unusable
    // sizes become 0.
    if (!std::isfinite(size) || size < 0.0f) size = 0.0f;
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    Invalidate();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    if (horizontal == horizontal_ && vertical == vertical_) return;
    horizontal_ = horizontal;
    vertical_ = vertical;
    Invalidate();
}

void Text::SetWordWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetAutoSize(float minSize) {
    const float min = std::max(0.0f, minSize);
    if (min == autoMin_) return;
    autoMin_ = min;
    Invalidate();
}

void Text::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0.0f, width);
}

void Text::SetShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Text::SetSpriteAsset(std::shared_ptr<const render::SpriteAsset> sprites) {
    if (sprites == sprites_) return;
    sprites_ = std::move(sprites);
    Invalidate();
}

const render::SpriteAsset* Text::Sprites(const LayoutContext& context) const {
    return sprites_ ? sprites_.get() : context.defaultSprites;
}

// Size and width are parameters rather than read from the members, so OnLayout can try smaller
// fonts and PreferredSize can pass a width of 0 for unlimited lines.
void Text::Compute(const LayoutContext& context, float size, float width, TextLayout& out) const {
    TextLayoutSettings settings;
    settings.fontSize = size;
    settings.bold = bold_;
    settings.maxWidth = width;
    settings.wrap = wrap_;
    settings.alignment = horizontal_;
    settings.lineSpacing = lineSpacing_;
    LayoutRichText(text_, settings, context.metrics, Sprites(context), out);
}

void Text::OnLayout(const LayoutContext& context) {
    const Vec2 size = RectSize();
    // Metrics and sprites come from outside and can change without a setter being called, so their
    // addresses are part of the cache's key. The height counts because auto-sizing depends on it.
    if (cacheValid_ && cachedWidth_ == size.x && cachedHeight_ == size.y && cachedMetrics_ == &context.metrics &&
        cachedSprites_ == Sprites(context)) {
        return;
    }
    float fontSize = fontSize_;
    // Laid out in place: the lists of the last layout keep their room.
    Compute(context, fontSize, size.x, layout_);
    if (autoMin_ > 0.0f) {
        // A smaller font is taken before a word is broken between characters.
        auto fits = [&](const TextLayout& l) {
            // Half a pixel of slack keeps rounding from shrinking a text that fits. The width is
            // checked only without wrapping, as wrapped lines are already laid out to it.
            return l.size.y <= size.y + 0.5f && (wrap_ || l.size.x <= size.x + 0.5f) && !l.brokeWord;
        };
        if (!fits(layout_)) {
            float lo = autoMin_;
            float hi = fontSize_;
            // The minimum size is laid out first and kept without a test: if nothing larger fits,
            // the text uses it and may overflow.
            Compute(context, lo, size.x, layout_);
            float bestSize = lo;
            // Halves the gap between a size to fall back on and one that is too large. From 12 to
            // 36, with 20 the largest that fits, it tries 24, 18, 21, 19 and 20. Rounding down
            // tries whole sizes, so the gap can stay at 1, and the step limit then ends the
            // search.
            for (int step = 0; step < 8 && hi - lo > 0.5f; ++step) {
                const float mid = std::floor((lo + hi) * 0.5f);
                Compute(context, mid, size.x, attempt_);
                if (fits(attempt_)) {
                    lo = mid;
                    // layout_ holds the best size so far. Swapping instead of copying hands the
                    // old lists to attempt_, where the next trial reuses their room.
                    std::swap(layout_, attempt_);
                    bestSize = mid;
                } else {
                    hi = mid;
                }
            }
            fontSize = bestSize;
        }
    }
    laidOutSize_ = fontSize;
    if (!layout_.missingSprites.empty() && !reported_) {
        // Layouts repeat with each change of size, so the flag limits the warning to one per text;
        // only the first missing sprite is named.
        reported_ = true;
        const render::SpriteAsset* sprites = Sprites(context);
        log::Warning("Sprite \"" + layout_.missingSprites.front() + "\" not found in sprite asset \"" +
                     (sprites != nullptr ? sprites->Name() : std::string("none")) + "\" for text \"" + text_ + "\"");
    }
    cacheValid_ = true;
    cachedWidth_ = size.x;
    cachedHeight_ = size.y;
    cachedMetrics_ = &context.metrics;
    cachedSprites_ = Sprites(context);
}

Vec2 Text::PreferredSize(const LayoutContext& context) {
    if (preferredValid_ && preferredMetrics_ == &context.metrics && preferredSprites_ == Sprites(context)) {
        return preferredSize_;
    }
    // Scratch space shared by the texts of a thread, so nothing may refer to it after the call;
    // only the size is copied out.
    static thread_local TextLayout unlimited;
    // Measures at the full font size, not the auto-sized one, so the answer does not depend on the
    // rectangle a parent will choose from it.
    Compute(context, fontSize_, 0.0f, unlimited);
    preferredSize_ = unlimited.size;
    preferredValid_ = true;
    preferredMetrics_ = &context.metrics;
    preferredSprites_ = Sprites(context);
    return preferredSize_;
}

void Text::Draw(DrawContext& context) {
    const Color base = DrawColor(context);
    // A fully transparent text colour also skips shadow and outline, whatever their own alpha.
    if (base.a <= 0.0f || layout_.runs.empty()) return;
    const render::RectF rect = Rect();
    const Vec2 scale = WorldScale();
    float offsetY = 0.0f;
    const float height = layout_.size.y * scale.y;
    // Vertical alignment is applied here, not in the layout, so the rectangle can change height
    // without moving the runs. A text taller than its rectangle gives a negative offset: 80 in 50
    // starts 15 above and ends 15 below.
    if (vertical_ == VerticalAlignment::Middle) offsetY = (rect.h - height) * 0.5f;
    if (vertical_ == VerticalAlignment::Bottom) offsetY = rect.h - height;
    const Vec2 origin{rect.x, rect.y + offsetY};
    // A text with no width of its own is aligned about its rectangle here.
    float offsetX = 0.0f;
    // Without a width the layout had no line limit to align within, so the whole block is shifted
    // instead.
    if (RectSize().x <= 0.0f) {
        const float width = layout_.size.x * scale.x;
        if (horizontal_ == HorizontalAlignment::Center) offsetX = (rect.w - width) * 0.5f;
        if (horizontal_ == HorizontalAlignment::Right) offsetX = rect.w - width;
    }
    // Draws the runs once, moved by shift, which is added after scaling and so counts in canvas
    // pixels. A forced colour replaces the colours set by tags, as shadow and outline need a
    // single one.
    auto drawRuns = [&](Vec2 shift, std::optional<Color> forced) {
        for (const PlacedRun& run : layout_.runs) {
            const Vec2 at{origin.x + offsetX + run.box.x * scale.x + shift.x, origin.y + run.box.y * scale.y + shift.y};
            if (run.kind == PlacedRun::Kind::Text) {
                Color c = forced ? *forced : (run.color ? *run.color : base);
                // A tag's colour replaces the text's but still fades with it: alpha 0.5 in a text
                // at 0.5 gives 0.25. A forced colour has had its fading applied by the caller.
                if (!forced && run.color) c.a *= base.a;
                render::TextDraw draw;
                draw.text = run.text;
                draw.size = run.size * scale.y;
                draw.bold = run.bold;
                draw.position = at;
                draw.color = c;
                context.renderer.DrawText(draw);
            } else if (run.sprite && !forced) {
                render::SpriteDraw draw;
                draw.texture = run.sprite->texture;
                draw.source = {static_cast<float>(run.sprite->region.x), static_cast<float>(run.sprite->region.y),
                               static_cast<float>(run.sprite->region.w), static_cast<float>(run.sprite->region.h)};
                draw.dest = {at.x, at.y, run.box.w * scale.x, run.box.h * scale.y};
                // White keeps the sprite's own colours; only the text's alpha is passed on.
                draw.tint = Color{1, 1, 1, base.a};
                context.renderer.DrawSprite(draw);
            }
        }
    };
    // Shadow, outline and letters are drawn in this order so that each covers the one before.
    if (shadowColor_.a > 0.0f) {
        Color shadow = shadowColor_;
        shadow.a *= context.alpha * GetColor().a;
        drawRuns(shadowOffset_, shadow);
    }
    if (outlineWidth_ > 0.0f && outlineColor_.a > 0.0f) {
        Color rim = outlineColor_;
        rim.a *= context.alpha * GetColor().a;
        const float w = outlineWidth_;
        // Four straight and four diagonal copies form the rim. The factor 0.7, close to 1/√2,
        // keeps the diagonals at about the same distance: for a width of 2 they shift by 1.4 each
        // way, about 1.98 in all. Each copy draws the text runs again, so an outline adds eight
        // passes.
        const Vec2 offsets[8] = {{-w, 0}, {w, 0}, {0, -w}, {0, w}, {-w * 0.7f, -w * 0.7f}, {w * 0.7f, -w * 0.7f},
                                 {-w * 0.7f, w * 0.7f}, {w * 0.7f, w * 0.7f}};
        for (const Vec2& o : offsets) drawRuns(o, rim);
    }
    drawRuns({0, 0}, std::nullopt);
}

}  // namespace engine::ui
