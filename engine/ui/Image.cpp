/*
 * Draws a sprite, or a plain coloured rectangle without one. Draw settles the colour and
 * destination first, gives up early if nothing would show, then takes one route: partial fill,
 * plain rectangle, sliced border or one stretched sprite. The order of those tests matters,
 * because the fill route copes with a missing sprite while the slicing route reads it unchecked.
 */
#include "engine/ui/Image.h"

#include "engine/render/FillGeometry.h"

#include <algorithm>

namespace engine::ui {
namespace {

render::RectF SourceOf(const render::Sprite& sprite) {
    return {static_cast<float>(sprite.region.x), static_cast<float>(sprite.region.y),
            static_cast<float>(sprite.region.w), static_cast<float>(sprite.region.h)};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (sprite_) SetSizeDelta(sprite_->Size());
}

render::RectF Image::DrawRect() const {
    render::RectF r = Rect();
    // The empty test comes before the ratio below, which divides by the height.
    if (!preserveAspect_ || !sprite_ || r.Empty()) return r;
    const float aspect = sprite_->Aspect();
    // The rectangle is wider than the sprite, so height sets the size and the pivot shares out the
    // spare width. A 200 x 100 rectangle with a square sprite gives a width of 100, and a pivot x
    // of 0.5 moves it right by 50.
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * Pivot().x, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * Pivot().y, r.w, h};
}

void Image::Draw(DrawContext& context) {
    const Color color = DrawColor(context);
    if (color.a <= 0.0f) return;
    const render::RectF dest = DrawRect();
    if (dest.Empty()) return;
    if (type_ == ImageType::Filled) {
        DrawFilled(context, dest, color);
        return;
    }
    if (!sprite_) {
        context.renderer.FillRect(dest, color);
        return;
    }
    if (type_ == ImageType::Sliced && !sprite_->border.IsZero()) {
        DrawSliced(context, dest, color);
        return;
    }
    render::SpriteDraw draw;
    draw.texture = sprite_->texture;
    draw.source = SourceOf(*sprite_);
    draw.dest = dest;
    draw.tint = color;
    draw.rotation = -LocalRotation();
    draw.material = GetMaterial().get();
    context.renderer.DrawSprite(draw);
}

void Image::DrawSliced(DrawContext& context, const render::RectF& dest, Color color) {
    const render::Sprite& s = *sprite_;
    const render::RectF src = SourceOf(s);
    float l = s.border.left;
    float r = s.border.right;
    float t = s.border.top;
    float b = s.border.bottom;
    // Borders shrink together when the rectangle is smaller than they are.
    const float sx = (l + r) > dest.w && (l + r) > 0 ? dest.w / (l + r) : 1.0f;
    const float sy = (t + b) > dest.h && (t + b) > 0 ? dest.h / (t + b) : 1.0f;
    // Only the destination borders shrink; the source borders stay whole, so corners are scaled
    // down, not cropped. With left and right borders of 20 and a width of 30, the factor is 0.75,
    // each side takes 15 and no middle is left.
    const float dl = l * sx, dr = r * sx, dt = t * sy, db = b * sy;
    const float srcX[4] = {src.x, src.x + l, src.Right() - r, src.Right()};
    const float srcY[4] = {src.y, src.y + t, src.Bottom() - b, src.Bottom()};
    const float dstX[4] = {dest.x, dest.x + dl, dest.Right() - dr, dest.Right()};
    const float dstY[4] = {dest.y, dest.y + dt, dest.Bottom() - db, dest.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            render::SpriteDraw draw;
            draw.texture = s.texture;
            draw.source = {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            draw.dest = {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // A zero border or a used-up middle leaves cells without area.
            if (draw.source.Empty() || draw.dest.Empty()) continue;
            draw.tint = color;
            draw.material = GetMaterial().get();
            context.renderer.DrawSprite(draw);
        }
    }
}

void Image::DrawFilled(DrawContext& context, const render::RectF& dest, Color color) {
    if (fillAmount_ <= 0.0f) return;
    render::RectF src = sprite_ ? SourceOf(*sprite_) : render::RectF{};
    if (fillMethod_ == FillMethod::Radial360) {
        render::RectF uv{0, 0, 1, 1};
        if (sprite_) {
            // The texture's size is not known here: the sprite region in texture
            // pixels becomes uv through the texture size the art recorded.
            const Vec2 texSize = sprite_->textureSize;
            // With no recorded size the uv stays the whole texture. Otherwise a 64 x 64 region at
            // x 64, y 0 of a 256 x 128 texture becomes uv 0.25, 0, 0.25, 0.5.
            if (texSize.x > 0 && texSize.y > 0) {
                uv = {src.x / texSize.x, src.y / texSize.y, src.w / texSize.x, src.h / texSize.y};
            }
        }
        const render::FillGeometry g = render::RadialFill(dest, uv, fillAmount_, fillClockwise_, color);
        context.renderer.DrawGeometry(sprite_ ? sprite_->texture : render::kNoTexture, g.vertices, g.indices,
                                      GetMaterial().get());
        return;
    }
    // Destination and source are cut by the same fraction, so the picture is uncovered, not
    // squeezed. At 0.25, a 200 wide rectangle with a 64 wide source draws 50 from 16.
    render::RectF part = dest;
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        part.w = dest.w * f;
        const float sw = src.w * f;
        if (fillOrigin_ == FillOrigin::Right) {
            part.x = dest.Right() - part.w;
            // Right() must be read while src still has its full width, so src.w is set afterwards.
            src.x = src.Right() - sw;
        }
        src.w = sw;
    } else {
        part.h = dest.h * f;
        const float sh = src.h * f;
        // Any origin other than Top, including the default Left, fills from the bottom.
        if (fillOrigin_ == FillOrigin::Top) {
            src.h = sh;
        } else {
            part.y = dest.Bottom() - part.h;
            src.y = src.Bottom() - sh;
            src.h = sh;
        }
    }
    if (!sprite_) {
        context.renderer.FillRect(part, color);
        return;
    }
    render::SpriteDraw draw;
    draw.texture = sprite_->texture;
    draw.source = src;
    draw.dest = part;
    draw.tint = color;
    draw.material = GetMaterial().get();
    context.renderer.DrawSprite(draw);
}

}  // namespace engine::ui
