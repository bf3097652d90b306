#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// How an image covers its rectangle.
enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // the sprite's border kept, its middle stretched
    Filled   // only a part shown, by fill method and amount
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: Horizontal fills from the left or the right, Vertical
// from the bottom or the top; a radial fill always starts at the top.
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite (or, without one, a plain colour) drawn in the element's
// rectangle.
class Image : public Graphic, public IFillTarget {
public:
    explicit Image(std::string name = "Image") : Graphic(std::move(name)) {}

    const render::SpriteRef& GetSprite() const { return sprite_; }
    void SetSprite(render::SpriteRef sprite) { sprite_ = std::move(sprite); }
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin GetFillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float GetFillAmount() const override { return fillAmount_; }
    // Stores the amount clamped to 0..1.
    void SetFillAmount(float amount) override;
    // Keeps the sprite's proportions inside the rectangle (simple images).
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
    // Sizes the element to its sprite's pixels.
    void SetNativeSize();

    void Draw(DrawContext& context) override;

    // Where the sprite goes inside the rectangle once aspect is preserved.
    render::RectF DrawRect() const;

private:
    void DrawSliced(DrawContext& context, const render::RectF& dest, Color color);
    void DrawFilled(DrawContext& context, const render::RectF& dest, Color color);

    render::SpriteRef sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Left;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
