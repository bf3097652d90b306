#pragma once

#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/core/Vec2.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"
#include "engine/ui/RectTransform.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;

// What an interface raycast found at a screen point.
struct Hit {
    // The topmost raycast target under the point; empty when the point is
    // over no UI.
    Handle<RectTransform> element;
    // The nearest element at or above it that handles pointers (a button,
    // a scroll view), if any.
    Handle<RectTransform> handler;
    // The sorting order of the canvas the element draws in.
    int sortingOrder = 0;

    bool Valid() const { return element.Alive(); }
};

// Lays out, draws and raycasts every canvas of the engine's scenes (the
// persistent scene and the active one), and routes pointer presses, drags
// and clicks to the elements under them. Screen points are canvas pixels of
// the 1080x1920 canvas with the origin at the top-left corner and y
// downwards, as SDL reports pointer positions under the logical canvas size.
class CanvasSystem : public ISystem {
public:
    explicit CanvasSystem(Engine& engine);
    ~CanvasSystem() override;

    // The metrics texts are measured with (fixed metrics until set).
    void SetFontMetrics(std::shared_ptr<const render::IFontMetrics> metrics);
    const render::IFontMetrics& FontMetrics() const { return *metrics_; }
    // The sprites texts show inline when they name no sprite asset of their own.
    void SetDefaultSpriteAsset(std::shared_ptr<const render::SpriteAsset> sprites);
    const std::shared_ptr<const render::SpriteAsset>& DefaultSpriteAsset() const { return defaultSprites_; }

    // True when the point is over some raycast target of a canvas.
    bool IsPointerOverUi(Vec2 screenPoint);
    // The topmost UI element under the point.
    Hit RaycastUi(Vec2 screenPoint);

    // Pointer input, from the input system or a test script.
    void PointerDown(Vec2 screenPoint, int pointerId = 0);
    void PointerMove(Vec2 screenPoint, int pointerId = 0);
    void PointerUp(Vec2 screenPoint, int pointerId = 0);
    // Forgets a pointer without a click (the window lost focus).
    void PointerCancel(int pointerId = 0);
    // True while a press on the UI is held by that pointer.
    bool IsPointerCaptured(int pointerId = 0) const;

    // Lays every canvas out now and raises the size-changed events, unless
    // nothing a layout reads changed since the last one.
    void Refresh();
    // Lays out (when something changed) and submits every canvas to the
    // renderer, in sorting order; nothing for a renderer that takes no draws.
    void Draw(render::IRenderer& renderer);

    // Lays out once per frame, when something changed.
    void Tick(const FrameTime& time) override;

    // How often the refreshes did which part of their work, for tests and
    // benchmarks: whole layouts of every canvas, layouts of only the
    // elements that moved by themselves, and builds of the draw list.
    struct RefreshCounts {
        std::uint64_t fullLayouts = 0;
        std::uint64_t partialLayouts = 0;
        std::uint64_t drawListBuilds = 0;
    };
    const RefreshCounts& Counts() const { return counts_; }

    // The distance in canvas pixels a press must move to become a drag.
    static constexpr float kDragThreshold = 12.0f;

private:
    struct Layer;
    struct DrawItem;
    struct PointerState {
        Handle<RectTransform> press;
        Handle<RectTransform> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };

    void Collect(Object& object);
    // True when an element under one of the canvases moved by itself.
    bool PlacementChangePending() const;
    void FindLayers(Canvas& top, RectTransform& element, render::RectF clip, bool raycasts, bool inLayer);
    // Makes the draw list: the layers in sorting order, each element with its clip.
    void BuildItems();
    // Builds the draw list from the layers found last.
    void EmitItems();
    void EmitLayer(const Layer& layer, RectTransform& element, int parent, bool raycasts, bool isRoot);
    // Finds the elements whose size changed in a layout, in hierarchy order.
    void CollectSizeChanges(RectTransform& element);

    Engine& engine_;
    std::shared_ptr<const render::IFontMetrics> metrics_;
    std::shared_ptr<const render::SpriteAsset> defaultSprites_;
    std::vector<Canvas*> roots_;
    std::vector<Layer> layers_;
    std::vector<DrawItem> items_;
    // The elements whose size changed in a layout, until they are told.
    std::vector<Handle<RectTransform>> changed_;
    render::RectF currentClip_;
    // What the last layout was made from.
    bool laidOut_ = false;
    std::uint64_t laidOutChanges_ = 0;
    std::uint64_t collectedHierarchy_ = 0;
    // What the draw list was made from.
    std::uint64_t builtHierarchy_ = 0;
    std::uint64_t builtDrawOrder_ = 0;
    std::uint64_t builtShown_ = 0;
    RefreshCounts counts_;
    const render::IFontMetrics* laidOutMetrics_ = nullptr;
    const render::SpriteAsset* laidOutSprites_ = nullptr;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine::ui
