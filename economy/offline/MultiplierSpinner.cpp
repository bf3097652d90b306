/*
 * Lays sectors side by side on a strip, picks one by weight and scrolls the strip until that
 * sector stands at x 0. Init must come before a spin, as it sets the positions and the edges min_
 * and max_ that MoveAll wraps at. Rotate joins PickTarget and SpinTo; the tween feeds MoveAll and
 * ends in Finish, which raises Rotated. applied_ holds the distance covered so far in the spin.
 */
#include "economy/offline/MultiplierSpinner.h"

#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace game {

// OfflineIncome cuts the suffix off with one pop_back for its reports, so it must stay a single
// character.
std::string SpinnerItem::Text() const {
    std::ostringstream out;
    out << Multiplier << "x";
    return out.str();
}

void MultiplierSpinner::Setup(const OfflinePopupSettings& settings, engine::IRandom& random) {
    rotatingTime_ = settings.spinnerRotatingTime;
    // The extra turns must be whole strips, or the spin would stop with the chosen sector off the
    // centre; a negative setting counts as 0.
    additionalCircles_ = std::max(0, static_cast<int>(settings.spinnerAdditionalCircles));
    random_ = &random;
}

void MultiplierSpinner::SetGeometry(float itemWidth, float windowWidth) {
    // A size of 0 or below keeps the old one, as ApplyFill divides by windowWidth_. Sectors take a
    // new width at the next Init.
    if (itemWidth > 0.0f) itemWidth_ = itemWidth;
    if (windowWidth > 0.0f) windowWidth_ = windowWidth;
}

void MultiplierSpinner::Init(const std::vector<SpinnerItemData>& itemsParams) {
    // Comes before the clear: landing raises Rotated, and a listener may call Init again from
    // there, whose sectors are then dropped here.
    CompleteSpin();
    items_.clear();
    float right = 0.0f;
    for (const SpinnerItemData& data : itemsParams) {
        SpinnerItem item;
        item.Chance = data.chance;
        item.Multiplier = data.multiplier;
        item.Width = itemWidth_;
        item.x = items_.empty() ? 0.0f : right;
        right = item.x + item.Width;
        items_.push_back(item);
    }
    if (items_.empty()) {
        min_ = max_ = 0.0f;
        return;
    }
    // With five sectors of 100 the starts 0 to 400 become -200 to 200, min_ is -200 and max_ is
    // 300. With an even number the right one of the two middle sectors goes to 0.
    const float middle = items_[items_.size() / 2].x;
    for (SpinnerItem& item : items_) {
        item.x -= middle;
        ApplyFill(item);
    }
    min_ = items_.front().x;
    max_ = items_.back().x + items_.back().Width;
}

float MultiplierSpinner::StripLength() const {
    float length = 0.0f;
    for (const SpinnerItem& item : items_) length += item.Width;
    return length;
}

std::optional<std::size_t> MultiplierSpinner::PickTarget() {
    if (items_.empty()) {
        engine::log::Error("The number of items in the list is zero");
        return std::nullopt;
    }
    double total = 0.0;
    bool invalid = false;
    for (const SpinnerItem& item : items_) {
        if (std::isfinite(item.Chance) && item.Chance > 0.0f) {
            total += item.Chance;
        } else if (!(item.Chance == 0.0f)) {
            invalid = true;
        }
    }
    if (total <= 0.0) {
        if (!invalid) return 0;
        engine::log::Warning("[MultiplierSpinner][GetRandomItem] WeightRandom error, return min item");
        std::size_t smallest = 0;
        for (std::size_t i = 1; i < items_.size(); ++i) {
            if (items_[i].Multiplier < items_[smallest].Multiplier) smallest = i;
        }
        return smallest;
    }
    if (invalid) engine::log::Warning("[MultiplierSpinner][GetRandomItem] A chance below 0 or not a number counts as 0");
    // Weights 1, 0 and 3 make a total of 4. A Value of 0.25 gives r = 1, which the first sector's
    // running weight of 1 does not pass, so the third wins with 4.
    double r = random_ != nullptr ? static_cast<double>(random_->Value()) * total : 0.0;
    // A Value of 1 or NaN would leave r outside the range, so r is set just below the total.
    if (!(r < total)) r = std::nextafter(total, 0.0);
    if (r < 0.0) r = 0.0;
    double running = 0.0;
    std::size_t last = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const float chance = items_[i].Chance;
        if (!std::isfinite(chance) || chance <= 0.0f) continue;
        running += chance;
        last = i;
        if (running > r) return i;
    }
    return last;
}

float MultiplierSpinner::TravelFor(std::size_t index) const {
    if (index >= items_.size()) return 0.0f;
    const float length = StripLength();
    // A sector at x 100 on a strip of 500 with 3 extra turns travels 1500 + 400 = 1900. That takes
    // it to 2000, which MoveAll wraps to 0 when the strip starts at -200.
    return length * static_cast<float>(additionalCircles_) + (length - items_[index].x);
}

bool MultiplierSpinner::SpinTo(std::size_t index) {
    if (spinning_ || index >= items_.size()) return false;
    spinning_ = true;
    target_ = index;
    applied_ = 0.0f;
    const float distance = TravelFor(index);
    engine::TweenManager* manager = engine::TweenManager::Of(*this);
    if (manager == nullptr) {
        MoveAll(distance);
        Finish();
        return true;
    }
    engine::Handle<MultiplierSpinner> self = GetHandle<MultiplierSpinner>();
    tween_ = engine::Tweens::Float(*manager, 0.0f, distance, rotatingTime_,
                                   [self](float v) {
                                       // v is the distance since the start, so the step is the
                                       // part MoveAll has not applied yet.
                                       if (MultiplierSpinner* spinner = self.Get()) spinner->MoveAll(v - spinner->applied_);
                                   })
                 .SetEase(engine::Ease::OutQuart)
                 .SetTarget(*this)
                 .OnComplete([self, distance] {
                     if (MultiplierSpinner* spinner = self.Get()) {
                         spinner->MoveAll(distance - spinner->applied_);
                         spinner->Finish();
                     }
                 });
    return true;
}

void MultiplierSpinner::CompleteSpin() {
    if (!spinning_) return;
    if (tween_.IsActive()) {
        tween_.Complete();
    } else {
        MoveAll(TravelFor(target_.value_or(0)) - applied_);
        Finish();
    }
}

bool MultiplierSpinner::Rotate() {
    if (spinning_) return false;
    const std::optional<std::size_t> target = PickTarget();
    return target && SpinTo(*target);
}

void MultiplierSpinner::MoveAll(float d) {
    applied_ += d;
    const float length = max_ - min_;
    for (SpinnerItem& item : items_) {
        item.x += d;
        // A sector that leaves on the right comes back on the left, however
        // far one step moved it.
        if (length > 0.0f && item.x >= max_) item.x = min_ + std::fmod(item.x - min_, length);
        ApplyFill(item);
    }
}

void MultiplierSpinner::ApplyFill(SpinnerItem& item) const {
    const float f = 1.0f - std::fabs(item.x) / windowWidth_;
    item.fill = std::clamp(f, 0.0f, 1.0f);
}

void MultiplierSpinner::Finish() {
    // Cleared before Rotated is raised: OfflineIncome rebuilds the strip from that event, and Init
    // would otherwise try to complete this same spin again.
    spinning_ = false;
    tween_ = engine::Tween();
    if (target_ && *target_ < items_.size()) Rotated.Invoke(items_[*target_].Multiplier);
}

void MultiplierSpinner::OnDestroy() {
    spinning_ = false;
    tween_.Kill(false);
}

}  // namespace game
