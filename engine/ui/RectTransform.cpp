#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform::RectTransform(std::string name) : Object(std::move(name)) { SetKind(Kind::UiElement); }

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
    pivot_ = pivot;
    NoteUiChange();
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-(left + right), -(top + bottom)};
    anchoredPosition_ = {(left - right) * 0.5f, (top - bottom) * 0.5f};
    NoteUiChange();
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
    rect_ = render::RectF{origin.x, origin.y, size.x * worldScale_.x, size.y * worldScale_.y};
    laidOutAnchored_ = anchoredPosition_;
    OnLayout(context);
    LayoutChildren(context);
}

void RectTransform::LayoutChildren(const LayoutContext& context) {
    for (const auto& child : Children()) {
        auto* element = AsUiElement(child.get());
        if (element == nullptr || !element->ActiveSelf() || element->IsDestroyed()) continue;
        Vec2 topLeft;
        Vec2 size;
        element->AnchoredPlacement(localSize_, context, topLeft, size);
        element->ApplyLayout(rect_.Min(), worldScale_, topLeft, size, context);
    }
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
