#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/render/Rect.h"
#include "engine/signal/Event.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/UiContext.h"

#include <cstdint>
#include <string>

namespace engine::ui {

class CanvasSystem;

// The rectangle of a UI element, placed relative to its parent's rectangle.
//
// Coordinates are canvas pixels with x to the right and y DOWNWARDS: anchor
// (0, 0) is the parent's top-left corner and (1, 1) its bottom-right corner;
// a positive anchored y moves an element down. The element's size is the
// distance between its anchors (in the parent's size) plus sizeDelta; its
// pivot, a point of its own rectangle in the same 0..1 units, sits at the
// anchors' reference point plus the anchored position. The object's local
// scale scales the element and its children about the pivot; the object's
// 3D position is not used by UI elements.
//
// The canvas system lays the canvases out once per frame, and again before
// a raycast or a draw, only when something changed since (see
// Object::UiChanges); an element that only moved, or changed in a way no
// parent or sibling sees, is laid out again by itself. Rect() answers the
// result of the last layout. An element inside a layout group is placed by
// the group instead of by its anchors.
class RectTransform : public Object, public IAnchoredPositionTarget {
public:
    explicit RectTransform(std::string name = "RectTransform");

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    // Setting the value an element already has changes nothing (views and
    // tweens set theirs every frame).
    void SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
    void SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        if (min == anchorMin_ && max == anchorMax_) return;
        anchorMin_ = min;
        anchorMax_ = max;
        NoteSizeChange();
    }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 v) {
        if (v == pivot_) return;
        pivot_ = v;
        NotePlacementChange();
    }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 v) {
        if (v == sizeDelta_) return;
        sizeDelta_ = v;
        NoteSizeChange();
    }
    Vec2 GetAnchoredPosition() const override { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 v) override {
        if (v == anchoredPosition_) return;
        anchoredPosition_ = v;
        NotePlacementChange();
    }

    // Anchors and pivot at one point of the parent, with a fixed size.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
    // Fills the parent, inset by the margins (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // The rectangle of the last layout in canvas pixels, with scale applied.
    render::RectF Rect() const { return rect_; }
    // The size of the last layout before this element's and its parents'
    // scale.
    Vec2 RectSize() const { return localSize_; }
    // The product of the scales of this element and its parents.
    Vec2 WorldScale() const { return worldScale_; }
    // The anchored position the last layout used (a scroll view compares it
    // with the current one).
    Vec2 LaidOutAnchoredPosition() const { return laidOutAnchored_; }
    // Raised after a layout in which the size came out different from the
    // size of the layout before (the first layout counts as a change).
    Event<Vec2>& SizeChanged() { return sizeChanged_; }

    // Layout-group participation: a preferred size (negative: the element's
    // own), a share of extra room, or no part in the group's layout at all.
    void SetPreferredSize(Vec2 size) {
        if (size == preferredSize_) return;
        preferredSize_ = size;
        NoteSizeChange();
    }
    void SetFlexibleSize(Vec2 weights) {
        if (weights == flexible_) return;
        flexible_ = weights;
        NoteSizeChange();
    }
    Vec2 FlexibleSize() const { return flexible_; }
    void SetIgnoreLayout(bool ignore) {
        if (ignore == ignoreLayout_) return;
        ignoreLayout_ = ignore;
        NoteUiChange();
    }
    bool IgnoreLayout() const { return ignoreLayout_; }
    // Makes the element take its content's preferred width and/or height
    // whatever its anchors say.
    void SetFitToContent(bool width, bool height) {
        if (width == fitWidth_ && height == fitHeight_) return;
        fitWidth_ = width;
        fitHeight_ = height;
        NoteSizeChange();
    }

    // The size the element would like, for layout groups and fitting.
    virtual Vec2 PreferredSize(const LayoutContext& context);
    // Children drawn under this element are clipped to its rectangle.
    void SetClipsChildren(bool clips) {
        if (clips == clipsChildren_) return;
        clipsChildren_ = clips;
        NoteDrawOrderChange();
    }
    bool ClipsChildren() const { return clipsChildren_; }

    // True when the point (canvas pixels) is inside the element for a raycast.
    virtual bool HitTest(Vec2 point) const { return rect_.Contains(point); }
    // True when a raycast may stop at this element.
    virtual bool IsRaycastTarget() const { return false; }
    // Draws the element itself (not its children).
    virtual void Draw(DrawContext&) {}

    // The layout pass, called by the canvas system: sets this element's
    // rectangle from its place in the parent, then lays out its children.
    void ApplyLayout(Vec2 parentOrigin, Vec2 parentScale, Vec2 localTopLeft, Vec2 size, const LayoutContext& context);
    // Places the children in this element's rectangle; layout groups override it.
    virtual void LayoutChildren(const LayoutContext& context);
    // The layout pass of a refresh in which only some elements' own
    // placement changed: lays out again each child whose placement changed
    // (with what is under it) and looks for more under the others. The
    // elements beside them keep their last layout.
    void LayoutChangedChildren(const LayoutContext& context);
    // True when this element or something under it changed its placement
    // since its last layout.
    bool PlacementChangePending() const { return placementChanged_ || childPlacementChanged_; }
    // True for an element that places its children itself and takes its
    // preferred size from theirs (a layout group): a change of a child's
    // size lays the whole canvas out again, a move of a child lays out all
    // of this element's children.
    virtual bool ArrangesChildren() const { return false; }
    // Where an element goes by its anchors inside a parent of the given size:
    // the top-left corner and size in the parent's local pixels.
    void AnchoredPlacement(Vec2 parentSize, const LayoutContext& context, Vec2& topLeft, Vec2& size);
    // Raises SizeChanged when the last layout changed the size.
    void RaiseSizeChangedIfNeeded();
    // True when the last layout changed the size and SizeChanged was not
    // raised since.
    bool SizeChangePending() const { return !(localSize_ == raisedSize_); }

    // A count that grows whenever what the canvases draw in which order may
    // have changed without a change of the hierarchy: a canvas's sorting,
    // an element's clipping, a group's raycast blocking, an element inside
    // a canvas switched on or off.
    static std::uint64_t DrawOrderChanges() { return drawOrderChanges_; }

protected:
    // Lets an element take part in its own layout before its children are
    // placed (texts lay their lines out here).
    virtual void OnLayout(const LayoutContext&) {}

    // This element moved, or changed in a way that only it and what is under
    // it see: the next refresh lays out this element again, not its canvas.
    void NotePlacementChange();
    // This element's size or preferred size may have changed: as
    // NotePlacementChange, unless its parent arranges its children by
    // their sizes, in which case the whole layout is done again.
    void NoteSizeChange();
    // A scale (or a rotation, which draws read as they draw) places only
    // this element and what is under it anew.
    void InterfaceTransformChanged() override { NotePlacementChange(); }
    // An element inside a canvas switched on or off changes what the canvas
    // draws and lays out only itself; elsewhere the canvases are looked for again.
    void ActiveSelfChanged() override;
    // What the canvases draw, or in which order, changed (see DrawOrderChanges).
    static void NoteDrawOrderChange() {
        ++drawOrderChanges_;
        NoteUiChange();
    }

private:
    // Lays a child out again in this element's last rectangle, by its anchors.
    void PlaceByAnchors(RectTransform& child, const LayoutContext& context);

    static inline std::uint64_t drawOrderChanges_ = 0;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchoredPosition_{};
    Vec2 preferredSize_{-1.0f, -1.0f};
    Vec2 flexible_{};
    bool ignoreLayout_ = false;
    bool fitWidth_ = false;
    bool fitHeight_ = false;
    bool clipsChildren_ = false;

    render::RectF rect_;
    Vec2 localSize_{};
    Vec2 worldScale_{1.0f, 1.0f};
    Vec2 laidOutAnchored_{};
    Vec2 raisedSize_{-1.0f, -1.0f};
    // Set by a change of placement, cleared by this element's next layout.
    bool placementChanged_ = false;
    // Something under this element changed its placement since its last layout.
    bool childPlacementChanged_ = false;
    Event<Vec2> sizeChanged_;
};

// The UI children of an element that take part in layout, in order.
std::vector<RectTransform*> LayoutChildrenOf(const Object& parent);

// The object as an interface element, or null: a tag test, where a
// dynamic_cast on every object of a walk would cost the frame.
inline RectTransform* AsUiElement(Object* object) {
    return object != nullptr && object->IsUiElement() ? static_cast<RectTransform*>(object) : nullptr;
}

}  // namespace engine::ui
