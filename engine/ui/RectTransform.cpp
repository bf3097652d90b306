#include "engine/ui/RectTransform.h"

#include "engine/ui/ShownChanges.h"

namespace engine::ui {
namespace {

std::uint64_t shownChanges = 0;

// Whether the element is a canvas or holds one among the elements under it,
// switched on or not: only those make the layers the canvases draw in.
bool HoldsCanvas(const RectTransform& element) {
    if (element.GetKind() == Object::Kind::Canvas) return true;
    for (const auto& child : element.Children()) {
        if (const auto* e = AsUiElement(child.get()); e != nullptr && HoldsCanvas(*e)) return true;
    }
    return false;
}

}  // namespace

std::uint64_t ShownChanges() { return shownChanges; }

void NoteShownChange() { ++shownChanges; }

RectTransform::RectTransform(std::string name) : Object(std::move(name)) { SetKind(Kind::UiElement); }

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    SetAnchors(anchor, anchor);
    SetAnchoredPosition(position);
    SetSizeDelta(size);
    SetPivot(pivot);
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    SetPivot({0.5f, 0.5f});
    SetSizeDelta({-(left + right), -(top + bottom)});
    SetAnchoredPosition({(left - right) * 0.5f, (top - bottom) * 0.5f});
}

void RectTransform::NotePlacementChange() {
    placementChanged_ = true;
    // The refresh finds the element down the chain of marked parents; the
    // climb stops at a parent already marked, whose own parents are too. An
    // element switched off is laid out when it is switched on, with the
    // whole canvas: what changes under it asks for nothing now.
    if (!ActiveSelf()) return;
    for (RectTransform* p = AsUiElement(Parent()); p != nullptr && !p->childPlacementChanged_;
         p = AsUiElement(p->Parent())) {
        p->childPlacementChanged_ = true;
        if (!p->ActiveSelf()) return;
    }
}

void RectTransform::ActiveSelfChanged() {
    const RectTransform* parent = AsUiElement(Parent());
    bool insideCanvas = false;
    for (const RectTransform* p = parent; p != nullptr && !insideCanvas; p = AsUiElement(p->Parent())) {
        insideCanvas = p->GetKind() == Kind::Canvas;
    }
    // Outside a canvas it may change which canvases there are; a layout
    // group places its children by which of them are on.
    if (!insideCanvas || (parent->ArrangesChildren() && !ignoreLayout_)) {
        Object::ActiveSelfChanged();
        return;
    }
    ++drawOrderChanges_;
    // Without a canvas under it, it brings or takes no layer.
    if (!HoldsCanvas(*this)) NoteShownChange();
    NotePlacementChange();
}

void RectTransform::NoteSizeChange() {
    const RectTransform* parent = AsUiElement(Parent());
    if (parent != nullptr && parent->ArrangesChildren() && !ignoreLayout_) {
        NoteUiChange();
        return;
    }
    NotePlacementChange();
}

Vec2 RectTransform::PreferredSize(const LayoutContext&) {
    return {preferredSize_.x >= 0.0f ? preferredSize_.x : sizeDelta_.x,
            preferredSize_.y >= 0.0f ? preferredSize_.y : sizeDelta_.y};
}

void RectTransform::AnchoredPlacement(Vec2 parentSize, const LayoutContext& context, Vec2& topLeft, Vec2& size) {
    const Vec2 refMin{anchorMin_.x * parentSize.x, anchorMin_.y * parentSize.y};
    const Vec2 refMax{anchorMax_.x * parentSize.x, anchorMax_.y * parentSize.y};
    size = (refMax - refMin) + sizeDelta_;
    if (fitWidth_ || fitHeight_) {
        const Vec2 preferred = PreferredSize(context);
        if (fitWidth_) size.x = preferred.x;
        if (fitHeight_) size.y = preferred.y;
    }
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    const Vec2 pivotAt{refMin.x + (refMax.x - refMin.x) * pivot_.x + anchoredPosition_.x,
                       refMin.y + (refMax.y - refMin.y) * pivot_.y + anchoredPosition_.y};
    topLeft = {pivotAt.x - size.x * pivot_.x, pivotAt.y - size.y * pivot_.y};
}

void RectTransform::ApplyLayout(Vec2 parentOrigin, Vec2 parentScale, Vec2 localTopLeft, Vec2 size,
                                const LayoutContext& context) {
    const Vec2 scale = LocalScale();
    const Vec2 pivotLocal{localTopLeft.x + size.x * pivot_.x, localTopLeft.y + size.y * pivot_.y};
    const Vec2 scaledTopLeft{pivotLocal.x - size.x * pivot_.x * scale.x, pivotLocal.y - size.y * pivot_.y * scale.y};
    worldScale_ = {parentScale.x * scale.x, parentScale.y * scale.y};
    localSize_ = size;
    const Vec2 origin{parentOrigin.x + scaledTopLeft.x * parentScale.x, parentOrigin.y + scaledTopLeft.y * parentScale.y};
    const render::RectF before = rect_;
    rect_ = render::RectF{origin.x, origin.y, size.x * worldScale_.x, size.y * worldScale_.y};
    laidOutAnchored_ = anchoredPosition_;
    if (clipsChildren_ && !(rect_ == before)) context.clipMoved = true;
    if (SizeChangePending()) context.sizeChanged = true;
    OnLayout(context);
    LayoutChildren(context);
    // Changes made while this element was laid out (a slider placing its
    // fill) were laid out with it.
    placementChanged_ = false;
    childPlacementChanged_ = false;
}

void RectTransform::PlaceByAnchors(RectTransform& child, const LayoutContext& context) {
    Vec2 topLeft;
    Vec2 size;
    child.AnchoredPlacement(localSize_, context, topLeft, size);
    child.ApplyLayout(rect_.Min(), worldScale_, topLeft, size, context);
}

void RectTransform::LayoutChildren(const LayoutContext& context) {
    for (const auto& child : Children()) {
        auto* element = AsUiElement(child.get());
        if (element == nullptr || !element->ActiveSelf() || element->IsDestroyed()) continue;
        PlaceByAnchors(*element, context);
    }
}

void RectTransform::LayoutChangedChildren(const LayoutContext& context) {
    for (const auto& child : Children()) {
        auto* element = AsUiElement(child.get());
        // An element switched off keeps its marks: switching it on lays the
        // canvas out anew.
        if (element == nullptr || !element->ActiveSelf() || element->IsDestroyed()) continue;
        if (element->placementChanged_) {
            if (ArrangesChildren()) {
                LayoutChildren(context);
                break;
            }
            PlaceByAnchors(*element, context);
        } else if (element->childPlacementChanged_) {
            element->LayoutChangedChildren(context);
        }
    }
    // A canvas at the top is placed over the whole screen whatever its own
    // placement says: a mark of its own asks for nothing.
    placementChanged_ = false;
    childPlacementChanged_ = false;
}

void RectTransform::RaiseSizeChangedIfNeeded() {
    if (localSize_ == raisedSize_) return;
    raisedSize_ = localSize_;
    sizeChanged_.Invoke(localSize_);
}

std::vector<RectTransform*> LayoutChildrenOf(const Object& parent) {
    std::vector<RectTransform*> out;
    for (const auto& child : parent.Children()) {
        auto* element = AsUiElement(child.get());
        if (element == nullptr || !element->ActiveSelf() || element->IsDestroyed() || element->IgnoreLayout()) continue;
        out.push_back(element);
    }
    return out;
}

}  // namespace engine::ui
