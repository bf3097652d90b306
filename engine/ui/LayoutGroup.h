#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Where a layout group puts its children when they do not fill it.
enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// The base of the elements that place their children themselves. Children
// that ignore layout are still placed by their anchors.
class LayoutGroup : public RectTransform {
public:
    explicit LayoutGroup(std::string name) : RectTransform(std::move(name)) {}

    void SetPadding(Padding padding) { padding_ = padding; NoteUiChange(); }
    const Padding& GetPadding() const { return padding_; }
    void SetChildAlignment(ChildAlignment alignment) { alignment_ = alignment; NoteUiChange(); }
    ChildAlignment GetChildAlignment() const { return alignment_; }

    void LayoutChildren(const LayoutContext& context) override;
    bool ArrangesChildren() const override { return true; }

protected:
    // Places the children that take part, in this element's local pixels.
    virtual void Arrange(const std::vector<RectTransform*>& children, const LayoutContext& context) = 0;
    // Puts one child at a rectangle of this element's local pixels.
    void PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size, const LayoutContext& context);
    // The fractions 0, 0.5 or 1 of the alignment along x and y.
    Vec2 AlignmentFraction() const;

private:
    Padding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
};

// Children in a row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    HorizontalOrVerticalLayoutGroup(std::string name, bool vertical) : LayoutGroup(std::move(name)), vertical_(vertical) {}

    void SetSpacing(float spacing) { spacing_ = spacing; NoteUiChange(); }
    // True: the group sets the children's sizes (their preferred size, plus
    // a share of the spare room when expanding); false: they keep theirs.
    void SetChildControlSize(bool width, bool height) {
        controlWidth_ = width;
        controlHeight_ = height;
        NoteUiChange();
    }
    // True: spare room is shared out among the children.
    void SetChildForceExpand(bool width, bool height) {
        expandWidth_ = width;
        expandHeight_ = height;
        NoteUiChange();
    }
    void SetReverseArrangement(bool reverse) { reverse_ = reverse; NoteUiChange(); }

    Vec2 PreferredSize(const LayoutContext& context) override;

protected:
    void Arrange(const std::vector<RectTransform*>& children, const LayoutContext& context) override;

private:
    // A child's size along the main axis (x) and the cross axis (y) as the
    // group sees it before sharing spare room.
    Vec2 ChildSize(RectTransform& child, const LayoutContext& context) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit HorizontalLayoutGroup(std::string name = "HorizontalLayoutGroup")
        : HorizontalOrVerticalLayoutGroup(std::move(name), false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    explicit VerticalLayoutGroup(std::string name = "VerticalLayoutGroup")
        : HorizontalOrVerticalLayoutGroup(std::move(name), true) {}
};

// Children in cells of one size, filled row by row (or column by column).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    enum class Axis { Horizontal, Vertical };

    explicit GridLayoutGroup(std::string name = "GridLayoutGroup") : LayoutGroup(std::move(name)) {}

    void SetCellSize(Vec2 size) { cellSize_ = size; NoteUiChange(); }
    Vec2 CellSize() const { return cellSize_; }
    void SetSpacing(Vec2 spacing) { spacing_ = spacing; NoteUiChange(); }
    void SetStartAxis(Axis axis) { startAxis_ = axis; NoteUiChange(); }
    void SetConstraint(Constraint constraint, int count = 1);
    // The columns and rows the children take at the current size.
    std::pair<int, int> ColumnsAndRows(int childCount) const;

    Vec2 PreferredSize(const LayoutContext& context) override;

protected:
    void Arrange(const std::vector<RectTransform*>& children, const LayoutContext& context) override;

private:
    Vec2 cellSize_{100, 100};
    Vec2 spacing_{};
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 1;
};

}  // namespace engine::ui
