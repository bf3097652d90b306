#pragma once

#include "data/tables/shop/OfflinePopupLevelDatabase.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/signal/Event.h"
#include "engine/tween/Tween.h"
#include "shell/settings/MergeSettings.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// One sector of the wheel: its data, where it stands on the strip (local x,
// 0 is the middle of the window) and how full it is drawn (1 in the middle,
// fading to 0 at the window's edge).
struct SpinnerItem {
    float Chance = 0.0f;
    float Multiplier = 0.0f;
    float Width = 0.0f;
    float x = 0.0f;
    float fill = 1.0f;
    // The multiplier as the sector shows it: "2x", "1.5x".
    std::string Text() const;
};

// The multiplier wheel of the offline-income window: a strip of sectors that
// scrolls behind a fixed window. The sector is chosen first, by chance
// weight; a spin is then an eased tween of the whole strip that makes a few
// extra turns and stops with the chosen sector in the middle, and Rotated
// reports its multiplier. Without a tween manager (no scene) a spin lands at
// once.
class MultiplierSpinner : public engine::Object {
public:
    static constexpr float DefaultItemWidth = 100.0f;
    static constexpr float DefaultWindowWidth = 300.0f;

    explicit MultiplierSpinner(std::string name = "MultiplierSpinner") : engine::Object(std::move(name)) {}

    // Takes the spin's length and extra turns, and the random source.
    void Setup(const OfflinePopupSettings& settings, engine::IRandom& random);
    // Sets the width of one sector and of the visible window (the view's
    // sizes; the defaults are 100 and 300).
    void SetGeometry(float itemWidth, float windowWidth);

    // Builds the strip for one row: a running spin is completed first, the
    // sectors stand side by side in data order and the middle one is moved
    // to the centre.
    void Init(const std::vector<SpinnerItemData>& itemsParams);

    // The weighted pick: r is drawn in [0, total weight) and the first
    // sector whose running weight passes it wins, so a sector of weight 0
    // never wins. All weights 0: the first sector. Weights that are negative
    // or not numbers count as 0 (logged); when none is left above 0 the
    // sector with the smallest multiplier wins. None without sectors.
    std::optional<std::size_t> PickTarget();
    // Spins to the sector at this index; false (nothing changes) while a
    // spin runs or for an index out of range.
    bool SpinTo(std::size_t index);
    // Ends a running spin at once on its sector (Rotated is raised).
    void CompleteSpin();
    // Picks and spins; false when nothing could be picked or a spin runs.
    bool Rotate();

    // The distance a spin to this sector travels: k whole strips plus the
    // way from its x to the strip's end.
    float TravelFor(std::size_t index) const;

    bool IsSpinning() const { return spinning_; }
    const std::vector<SpinnerItem>& Items() const { return items_; }
    float MinPosition() const { return min_; }
    float MaxPosition() const { return max_; }
    // The strip's length: the sum of the sectors' widths.
    float StripLength() const;
    // The sector the running or last spin goes to.
    std::optional<std::size_t> Target() const { return target_; }

    // The spin ended on a sector with this multiplier.
    engine::Event<float> Rotated;

protected:
    void OnDestroy() override;

private:
    void MoveAll(float d);
    void ApplyFill(SpinnerItem& item) const;
    void Finish();

    float rotatingTime_ = 5.0f;
    int additionalCircles_ = 3;
    engine::IRandom* random_ = nullptr;
    float itemWidth_ = DefaultItemWidth;
    float windowWidth_ = DefaultWindowWidth;
    std::vector<SpinnerItem> items_;
    float min_ = 0.0f;
    float max_ = 0.0f;
    float applied_ = 0.0f;
    bool spinning_ = false;
    std::optional<std::size_t> target_;
    engine::Tween tween_;
};

}  // namespace game
