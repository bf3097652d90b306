#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// The root of a tree of UI elements. A canvas that is not inside another
// covers the whole 1080x1920 canvas whatever its anchors; canvases draw in
// order of their sorting order (ties in hierarchy order), and raycasts meet
// the highest first. A canvas inside another draws as part of it unless it
// overrides sorting, in which case it takes its own place in that order
// (keeping the clip and alpha of the elements above it).
class Canvas : public RectTransform {
public:
    explicit Canvas(std::string name = "Canvas");

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        if (order == sortingOrder_) return;
        sortingOrder_ = order;
        NoteDrawOrderChange();
    }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool override) {
        if (override == overrideSorting_) return;
        overrideSorting_ = override;
        NoteDrawOrderChange();
    }
    // False: raycasts pass through this canvas's elements.
    bool RaycastsEnabled() const { return raycastsEnabled_; }
    void SetRaycastsEnabled(bool enabled) {
        if (enabled == raycastsEnabled_) return;
        raycastsEnabled_ = enabled;
        NoteDrawOrderChange();
    }

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    bool raycastsEnabled_ = true;
};

// Fades, and switches input off for, everything under it. A fade is read
// when the canvases are drawn: it lays nothing out.
class CanvasGroup : public RectTransform {
public:
    explicit CanvasGroup(std::string name = "CanvasGroup");

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) {
        if (blocks == blocksRaycasts_) return;
        blocksRaycasts_ = blocks;
        NoteDrawOrderChange();
    }

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

// True when no canvas group above (or at) the element switched input off.
bool IsInteractableInHierarchy(const Object& element);

// The object as a canvas, or null (a tag test, like AsUiElement).
inline Canvas* AsCanvas(Object* object) {
    return object != nullptr && object->GetKind() == Object::Kind::Canvas ? static_cast<Canvas*>(object) : nullptr;
}
inline const Canvas* AsCanvas(const Object* object) { return AsCanvas(const_cast<Object*>(object)); }

// The object as a canvas group, or null (a tag test, like AsUiElement).
inline const CanvasGroup* AsCanvasGroup(const Object* object) {
    return object != nullptr && object->GetKind() == Object::Kind::CanvasGroup ? static_cast<const CanvasGroup*>(object)
                                                                              : nullptr;
}

}  // namespace engine::ui
