/*
 * Mirrors the state of a finger and a cell selection onto plain images once a frame. Build creates
 * the canvas, one hidden image per mask and the hand, then hands back the view. LateUpdate reads
 * the two controllers and writes visibility and placement to the images, never the other way
 * round. Both controllers are kept as raw pointers, so they must outlive the view.
 */
#include "tutorial/pointing/PointingView.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "shell/startup/ShellUi.h"
#include "tutorial/art/TutorialArt.h"
#include "tutorial/pointing/FingerController.h"
#include "tutorial/pointing/SelectionArea.h"

#include <cmath>

namespace game {

namespace {
// Above every window and the dialogue box.
constexpr int kPointingOrder = 950;
constexpr float kHandWidth = 150;
constexpr float kHandHeight = 206;
}  // namespace

PointingView& PointingView::Build(engine::Scene& scene, FingerController& finger, SelectionArea& selection,
                                  std::function<engine::Vec2(engine::Vec3)> worldToScreen,
                                  const engine::art::SpriteLibrary* art) {
    auto& canvas = scene.Create<engine::ui::Canvas>("TutorialPointingCanvas");
    canvas.SetSortingOrder(kPointingOrder);
    canvas.SetRaycastsEnabled(false);
    auto& view = canvas.AddChild<PointingView>();
    view.finger_ = &finger;
    view.selection_ = &selection;
    view.toScreen_ = std::move(worldToScreen);
    // One image per mask in the same order, because LateUpdate pairs them by index.
    for (std::size_t i = 0; i < selection.Masks().size(); ++i) {
        auto& mask = shell_ui::AddImage(canvas, art, tutorial_art::kCellMask, {1, 1, 1, 1}, "CellMask" + std::to_string(i));
        mask.SetRaycastTarget(false);
        mask.SetActive(false);
        view.masks_.push_back(mask.GetHandle<engine::ui::Image>());
    }
    auto& hand = shell_ui::AddImage(canvas, art, tutorial_art::kFinger, {1, 1, 1, 1}, "Finger");
    hand.SetRaycastTarget(false);
    hand.SetActive(false);
    view.hand_ = hand.GetHandle<engine::ui::Image>();
    return view;
}

void PointingView::LateUpdate(const engine::FrameTime& time) {
    time_ += time.deltaTime;
    const auto& masks = selection_->Masks();
    for (std::size_t i = 0; i < masks_.size() && i < masks.size(); ++i) {
        engine::ui::Image* image = masks_[i].Get();
        if (image == nullptr) continue;
        const bool shown = selection_->Shown() && masks[i].shown;
        if (image->ActiveSelf() != shown) image->SetActive(shown);
        // Calling an empty std::function throws, so without a projection the image keeps its
        // placement.
        if (!shown || !toScreen_) continue;
        const auto& m = masks[i];
        // Two opposite corners are projected to get the size on screen. A mask at x 2 with scale
        // 1.05 spans 1.475 to 2.525. The absolute values below allow for a projection that flips
        // an axis.
        const engine::Vec2 a = toScreen_({m.position.x - m.scale.x / 2, m.position.y - m.scale.y / 2, 0});
        const engine::Vec2 b = toScreen_({m.position.x + m.scale.x / 2, m.position.y + m.scale.y / 2, 0});
        const engine::Vec2 centre = toScreen_({m.position.x, m.position.y, 0});
        // The size swings between 0.96 and 1.04 about every 1.26 seconds. All masks share time_,
        // so they pulse together.
        const float pulse = 1.0f + 0.04f * static_cast<float>(std::sin(time_ * 5.0));
        const float w = std::abs(b.x - a.x) * pulse;
        const float h = std::abs(b.y - a.y) * pulse;
        image->Place({0, 0}, centre, {w, h});
    }
    engine::ui::Image* hand = hand_.Get();
    if (hand == nullptr) return;
    if (hand->ActiveSelf() != finger_->Shown()) hand->SetActive(finger_->Shown());
    if (!finger_->Shown()) return;
    // The fingertip at the point; pressing pushes the hand in a little.
    const float press = finger_->Pressing() ? 0.9f : 1.0f;
    const float lift = finger_->Pressing() ? 6.0f : 30.0f;
    const engine::Vec2 tip = finger_->Point();
    // Mirroring moves the 20 pixel offset to the other side: a point at (400, 300) gives (420,
    // 330) at rest and (380, 306) when mirrored and pressed.
    const float mirror = finger_->Mirrored() ? -1.0f : 1.0f;
    hand->Place({0, 0}, {tip.x + 20.0f * mirror, tip.y + lift}, {kHandWidth * press, kHandHeight * press},
                {0.5f, 0.0f});
}

}  // namespace game
