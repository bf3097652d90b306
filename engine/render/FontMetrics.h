#pragma once

#include <string_view>

namespace engine::render {

// What text layout needs to know of a font: how wide a run is and how tall
// a line is, at a size in pixels. Lengths are in pixels.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // The advance of a UTF-8 run drawn in one style.
    virtual float MeasureWidth(std::string_view text, float size, bool bold) const = 0;
    // The height above the baseline.
    virtual float Ascent(float size, bool bold) const = 0;
    // The depth below the baseline, a positive number.
    virtual float Descent(float size, bool bold) const = 0;
    // The distance from one baseline to the next.
    virtual float LineHeight(float size, bool bold) const = 0;
};

// Metrics of a made-up font with one advance for every character: tests and
// runs without a font file lay text out with it.
class FixedFontMetrics : public IFontMetrics {
public:
    // Advance, ascent and descent as fractions of the size; bold runs are
    // boldExtra wider per character.
    explicit FixedFontMetrics(float advance = 0.5f, float ascent = 0.8f, float descent = 0.2f, float boldExtra = 0.0f)
        : advance_(advance), ascent_(ascent), descent_(descent), boldExtra_(boldExtra) {}

    float MeasureWidth(std::string_view text, float size, bool bold) const override;
    float Ascent(float size, bool) const override { return ascent_ * size; }
    float Descent(float size, bool) const override { return descent_ * size; }
    float LineHeight(float size, bool) const override { return (ascent_ + descent_) * size; }

private:
    float advance_;
    float ascent_;
    float descent_;
    float boldExtra_;
};

// The number of characters (code points) of a UTF-8 text.
std::size_t CountCodePoints(std::string_view text);

}  // namespace engine::render
