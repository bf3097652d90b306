#include "engine/ui/CanvasSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ShownChanges.h"

#include <algorithm>

namespace engine::ui {
namespace {

const render::RectF kFullCanvas{0, 0, static_cast<float>(render::kCanvasWidth),
                                static_cast<float>(render::kCanvasHeight)};

bool IsLive(const Object& o) { return o.ActiveSelf() && !o.IsDestroyed(); }

bool IsOverridingCanvas(const RectTransform& element) {
    const auto* canvas = AsCanvas(&element);
    return canvas != nullptr && canvas->OverrideSorting();
}

template <class Visit>
void ForEachElement(RectTransform& element, Visit&& visit) {
    if (!IsLive(element)) return;
    visit(element);
    for (const auto& child : element.Children()) {
        if (auto* e = AsUiElement(child.get())) ForEachElement(*e, visit);
    }
}

}  // namespace

struct CanvasSystem::Layer {
    Canvas* canvas = nullptr;
    // The canvas at the top of the tree the layer's canvas is in.
    Canvas* top = nullptr;
    int order = 0;
    render::RectF clip = kFullCanvas;
    bool raycasts = true;
};

struct CanvasSystem::DrawItem {
    enum class Op { Draw, PushClip, PopClip };
    Op op = Op::Draw;
    RectTransform* element = nullptr;
    render::RectF clip = kFullCanvas;
    // The alpha of the last draw: worked out as the items are drawn, from
    // the item of the parent (parent >= 0) or, at the root of a layer, from
    // the canvas groups between the layer's canvas and alphaTop.
    float alpha = 1.0f;
    int parent = -1;
    RectTransform* alphaTop = nullptr;
    bool raycasts = true;
    int order = 0;
};

CanvasSystem::CanvasSystem(Engine& engine)
    : engine_(engine), metrics_(std::make_shared<render::FixedFontMetrics>()) {}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::SetFontMetrics(std::shared_ptr<const render::IFontMetrics> metrics) {
    if (metrics) metrics_ = std::move(metrics);
}

void CanvasSystem::SetDefaultSpriteAsset(std::shared_ptr<const render::SpriteAsset> sprites) {
    defaultSprites_ = std::move(sprites);
}

void CanvasSystem::Collect(Object& object) {
    // The world's objects hold no canvas: the walk passes them by.
    if (!object.HoldsUi() || !IsLive(object)) return;
    if (auto* canvas = AsCanvas(&object)) {
        roots_.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children()) Collect(*child);
}

void CanvasSystem::FindLayers(Canvas& top, RectTransform& element, render::RectF clip, bool raycasts, bool inLayer) {
    if (!IsLive(element)) return;
    if (!inLayer || IsOverridingCanvas(element)) {
        auto& canvas = static_cast<Canvas&>(element);
        layers_.push_back(Layer{&canvas, &top, canvas.SortingOrder(), clip, raycasts && canvas.RaycastsEnabled()});
        raycasts = raycasts && canvas.RaycastsEnabled();
    }
    if (const auto* group = AsCanvasGroup(&element)) raycasts = raycasts && group->BlocksRaycasts();
    if (element.ClipsChildren()) clip = render::RectF::Intersect(clip, element.Rect());
    for (const auto& child : element.Children()) {
        if (auto* e = AsUiElement(child.get())) FindLayers(top, *e, clip, raycasts, true);
    }
}

void CanvasSystem::EmitLayer(const Layer& layer, RectTransform& element, int parent, bool raycasts, bool isRoot) {
    if (!IsLive(element)) return;
    if (!isRoot && IsOverridingCanvas(element)) return;  // drawn in its own layer
    if (const auto* group = AsCanvasGroup(&element)) raycasts = raycasts && group->BlocksRaycasts();
    DrawItem item;
    item.op = DrawItem::Op::Draw;
    item.element = &element;
    item.parent = parent;
    // A canvas nested in another takes the fades of the groups above it.
    if (isRoot && &element != layer.top) item.alphaTop = layer.top;
    item.raycasts = raycasts;
    item.order = layer.order;
    // The clip in force is kept by the last pushed clip item; Draw items copy it.
    item.clip = currentClip_;
    const int index = static_cast<int>(items_.size());
    items_.push_back(item);
    const render::RectF saved = currentClip_;
    if (element.ClipsChildren()) {
        currentClip_ = render::RectF::Intersect(currentClip_, element.Rect());
        DrawItem push;
        push.op = DrawItem::Op::PushClip;
        push.clip = currentClip_;
        push.element = &element;
        items_.push_back(push);
    }
    for (const auto& child : element.Children()) {
        if (auto* e = AsUiElement(child.get())) EmitLayer(layer, *e, index, raycasts, false);
    }
    if (element.ClipsChildren()) {
        DrawItem pop;
        pop.op = DrawItem::Op::PopClip;
        pop.clip = saved;
        items_.push_back(pop);
    }
    currentClip_ = saved;
}

void CanvasSystem::BuildItems() {
    layers_.clear();
    items_.clear();
    for (Canvas* root : roots_) FindLayers(*root, *root, kFullCanvas, true, false);
    // Layers in sorting order, ties in the order found (an insertion sort:
    // there are few, and it needs no buffer).
    for (std::size_t i = 1; i < layers_.size(); ++i) {
        for (std::size_t j = i; j > 0 && layers_[j].order < layers_[j - 1].order; --j) {
            std::swap(layers_[j], layers_[j - 1]);
        }
    }
    EmitItems();
}

void CanvasSystem::EmitItems() {
    items_.clear();
    for (const Layer& layer : layers_) {
        currentClip_ = layer.clip;
        const bool clipped = !(layer.clip == kFullCanvas);
        if (clipped) {
            DrawItem push;
            push.op = DrawItem::Op::PushClip;
            push.clip = layer.clip;
            items_.push_back(push);
        }
        EmitLayer(layer, *layer.canvas, -1, layer.raycasts, true);
        if (clipped) {
            DrawItem pop;
            pop.op = DrawItem::Op::PopClip;
            items_.push_back(pop);
        }
    }
}

void CanvasSystem::CollectSizeChanges(RectTransform& element) {
    if (!IsLive(element)) return;
    if (element.SizeChangePending()) changed_.push_back(element.GetHandle<RectTransform>());
    for (const auto& child : element.Children()) {
        if (auto* e = AsUiElement(child.get())) CollectSizeChanges(*e);
    }
}

bool CanvasSystem::PlacementChangePending() const {
    for (const Canvas* root : roots_) {
        if (root->PlacementChangePending()) return true;
    }
    return false;
}

void CanvasSystem::Refresh() {
    // Nothing that a layout reads changed since the last one: it still holds,
    // but for the elements that moved by themselves.
    const bool layoutHolds = laidOut_ && Object::UiChanges() == laidOutChanges_ &&
                             laidOutMetrics_ == metrics_.get() && laidOutSprites_ == defaultSprites_.get();
    const std::uint64_t drawOrder = RectTransform::DrawOrderChanges();
    if (layoutHolds && drawOrder == builtDrawOrder_ && !PlacementChangePending()) return;
    // The canvases are looked for again only when objects came, went or
    // were switched on or off: the walk meets every object of the scenes.
    const std::uint64_t hierarchy = Object::HierarchyChanges();
    if (!laidOut_ || hierarchy != collectedHierarchy_) {
        roots_.clear();
        for (const auto& root : engine_.PersistentScene().Roots()) Collect(*root);
        if (Scene* active = engine_.Scenes().ActiveScene()) {
            for (const auto& root : active->Roots()) Collect(*root);
        }
        collectedHierarchy_ = hierarchy;
    }
    // A size-changed listener may refresh again: its own elements go after
    // these and are gone again when it returns.
    const std::size_t firstChanged = changed_.size();
    const LayoutContext context{*metrics_, defaultSprites_.get()};
    if (layoutHolds) {
        bool laid = false;
        for (Canvas* root : roots_) {
            if (!root->PlacementChangePending()) continue;
            root->LayoutChangedChildren(context);
            laid = true;
        }
        if (laid) ++counts_.partialLayouts;
    } else {
        for (Canvas* root : roots_) {
            root->ApplyLayout({0, 0}, {1, 1}, {0, 0},
                              {static_cast<float>(render::kCanvasWidth), static_cast<float>(render::kCanvasHeight)},
                              context);
        }
        ++counts_.fullLayouts;
    }
    // The draw list holds while the same elements draw in the same order
    // under the same clips. When every change of the draw order since is an
    // element switched on or off with no canvas under it, no layer came or
    // went: the layers found last are drawn again.
    const std::uint64_t shown = ShownChanges();
    const bool layersHold = drawOrder - builtDrawOrder_ == shown - builtShown_;
    if (!laidOut_ || context.clipMoved || hierarchy != builtHierarchy_ || !layersHold) {
        BuildItems();
        builtHierarchy_ = hierarchy;
        builtDrawOrder_ = drawOrder;
        builtShown_ = shown;
        ++counts_.drawListBuilds;
    } else if (drawOrder != builtDrawOrder_) {
        EmitItems();
        builtDrawOrder_ = drawOrder;
        builtShown_ = shown;
        ++counts_.drawListBuilds;
    }
    if (context.sizeChanged) {
        for (Canvas* root : roots_) CollectSizeChanges(*root);
    }
    // What the listeners change is laid out by the next refresh.
    laidOut_ = true;
    laidOutChanges_ = Object::UiChanges();
    laidOutMetrics_ = metrics_.get();
    laidOutSprites_ = defaultSprites_.get();
    // Size-changed listeners run once the whole layout is known.
    const std::size_t endChanged = changed_.size();
    for (std::size_t i = firstChanged; i < endChanged; ++i) {
        if (RectTransform* e = changed_[i].Get()) e->RaiseSizeChangedIfNeeded();
    }
    changed_.resize(firstChanged);
}

void CanvasSystem::Draw(render::IRenderer& renderer) {
    // A renderer that shows nothing is not given the frame at all.
    if (!renderer.TakesDraws()) return;
    Refresh();
    const LayoutContext layout{*metrics_, defaultSprites_.get()};
    DrawContext context{renderer, layout, 1.0f};
    for (DrawItem& item : items_) {
        switch (item.op) {
            case DrawItem::Op::Draw: {
                // Fades are read now: a fading group changes no layout.
                float alpha = 1.0f;
                if (item.parent >= 0) {
                    alpha = items_[static_cast<std::size_t>(item.parent)].alpha;
                } else if (item.alphaTop != nullptr) {
                    for (Object* o = item.element->Parent(); o != nullptr && o != item.alphaTop; o = o->Parent()) {
                        if (const auto* group = AsCanvasGroup(o)) alpha *= group->Alpha();
                    }
                }
                if (const auto* group = AsCanvasGroup(item.element)) alpha *= group->Alpha();
                item.alpha = alpha;
                context.alpha = alpha;
                item.element->Draw(context);
                break;
            }
            case DrawItem::Op::PushClip:
                renderer.PushClip(item.clip);
                break;
            case DrawItem::Op::PopClip:
                renderer.PopClip();
                break;
        }
    }
}

void CanvasSystem::Tick(const FrameTime&) { Refresh(); }

Hit CanvasSystem::RaycastUi(Vec2 screenPoint) {
    Refresh();
    Hit hit;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->op != DrawItem::Op::Draw || !it->raycasts) continue;
        RectTransform& element = *it->element;
        if (!element.IsRaycastTarget() || !it->clip.Contains(screenPoint) || !element.HitTest(screenPoint)) continue;
        hit.element = element.GetHandle<RectTransform>();
        hit.sortingOrder = it->order;
        for (Object* o = &element; o != nullptr; o = o->Parent()) {
            if (dynamic_cast<IPointerHandler*>(o) != nullptr) {
                if (auto* e = AsUiElement(o)) hit.handler = e->GetHandle<RectTransform>();
                break;
            }
        }
        return hit;
    }
    return hit;
}

bool CanvasSystem::IsPointerOverUi(Vec2 screenPoint) { return RaycastUi(screenPoint).Valid(); }

void CanvasSystem::PointerDown(Vec2 screenPoint, int pointerId) {
    PointerCancel(pointerId);
    const Hit hit = RaycastUi(screenPoint);
    if (!hit.Valid()) return;
    PointerState state;
    state.press = hit.handler;
    state.pressPosition = screenPoint;
    state.lastPosition = screenPoint;
    for (Object* o = hit.element.Get(); o != nullptr; o = o->Parent()) {
        auto* handler = dynamic_cast<IPointerHandler*>(o);
        if (handler != nullptr && handler->HandlesDrag()) {
            if (auto* e = AsUiElement(o)) state.drag = e->GetHandle<RectTransform>();
            break;
        }
    }
    pointers_[pointerId] = state;
    if (auto* handler = dynamic_cast<IPointerHandler*>(state.press.Get())) {
        handler->OnPointerDown(PointerEvent{pointerId, screenPoint, screenPoint, {}});
    }
}

void CanvasSystem::PointerMove(Vec2 screenPoint, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerState& state = it->second;
    const PointerEvent event{pointerId, screenPoint, state.pressPosition, screenPoint - state.lastPosition};
    state.lastPosition = screenPoint;
    if (!state.dragging) {
        if (!state.drag.Alive() || Vec2::Distance(screenPoint, state.pressPosition) < kDragThreshold) return;
        state.dragging = true;
        if (!(state.press == state.drag)) {
            if (auto* pressed = dynamic_cast<IPointerHandler*>(state.press.Get())) pressed->OnPointerUp(event);
            state.press.Reset();
        }
        // The drag starts where the press was, so the content follows the
        // finger from there.
        const PointerEvent begin{pointerId, screenPoint, state.pressPosition, screenPoint - state.pressPosition};
        if (auto* drag = dynamic_cast<IPointerHandler*>(state.drag.Get())) drag->OnBeginDrag(begin);
        if (auto* drag = dynamic_cast<IPointerHandler*>(state.drag.Get())) drag->OnDrag(begin);
        return;
    }
    if (auto* drag = dynamic_cast<IPointerHandler*>(state.drag.Get())) drag->OnDrag(event);
}

void CanvasSystem::PointerUp(Vec2 screenPoint, int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const PointerState state = it->second;
    pointers_.erase(it);
    const PointerEvent event{pointerId, screenPoint, state.pressPosition, screenPoint - state.lastPosition};
    if (state.dragging) {
        if (auto* drag = dynamic_cast<IPointerHandler*>(state.drag.Get())) drag->OnEndDrag(event);
        if (!(state.press == state.drag)) return;
    }
    auto* pressed = dynamic_cast<IPointerHandler*>(state.press.Get());
    if (pressed == nullptr) return;
    pressed->OnPointerUp(event);
    if (state.dragging) return;
    // A click when the release is still over the pressed element.
    const Hit hit = RaycastUi(screenPoint);
    for (Object* o = hit.element.Get(); o != nullptr; o = o->Parent()) {
        if (o == state.press.Get()) {
            if (auto* again = dynamic_cast<IPointerHandler*>(state.press.Get())) again->OnPointerClick(event);
            return;
        }
    }
}

void CanvasSystem::PointerCancel(int pointerId) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    const PointerState state = it->second;
    pointers_.erase(it);
    const PointerEvent event{pointerId, state.lastPosition, state.pressPosition, {}};
    if (state.dragging) {
        if (auto* drag = dynamic_cast<IPointerHandler*>(state.drag.Get())) drag->OnEndDrag(event);
    }
    if (auto* pressed = dynamic_cast<IPointerHandler*>(state.press.Get()); pressed != nullptr && !state.dragging) {
        pressed->OnPointerUp(event);
    }
}

bool CanvasSystem::IsPointerCaptured(int pointerId) const { return pointers_.count(pointerId) != 0; }

}  // namespace engine::ui
