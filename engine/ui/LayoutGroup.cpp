/*
 * Places child elements in rows, columns or grids. LayoutChildren splits the children: those that
 * ignore layout go straight to their anchors, and the rest are handed as one list to Arrange,
 * which computes rectangles and applies them through PlaceChild. Rows and columns share one
 * algorithm written for a main and a cross axis, swapping x and y on the way in and out.
 * PreferredSize repeats the spacing and padding sums of Arrange without placing anything, so the
 * two must be changed together.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Relies on the enum listing the alignments row by row, three to a row: MiddleRight is 5, so x is
// (5 % 3) * 0.5 = 1 and y is (5 / 3) * 0.5 = 0.5.
Vec2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(alignment_);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// The child's place is worked out from this group's rectangle and scale, so those must be up to
// date first.
void LayoutGroup::PlaceChild(RectTransform& child, Vec2 topLeft, Vec2 size, const LayoutContext& context) {
    child.ApplyLayout(Rect().Min(), WorldScale(), topLeft, size, context);
}

void LayoutGroup::LayoutChildren(const LayoutContext& context) {
    std::vector<RectTransform*> placed;
    for (const auto& child : Children()) {
        auto* element = AsUiElement(child.get());
        // Inactive and destroyed children take no slot, so the others close up.
        if (element == nullptr || !element->ActiveSelf() || element->IsDestroyed()) continue;
        if (element->IgnoreLayout()) {
            Vec2 topLeft;
            Vec2 size;
            element->AnchoredPlacement(RectSize(), context, topLeft, size);
            element->ApplyLayout(Rect().Min(), WorldScale(), topLeft, size, context);
        } else {
            placed.push_back(element);
        }
    }
    Arrange(placed, context);
}

Vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child, const LayoutContext& context) const {
    const Vec2 own = child.SizeDelta();
    const Vec2 preferred = (controlWidth_ || controlHeight_) ? child.PreferredSize(context) : own;
    const float w = controlWidth_ ? preferred.x : own.x;
    const float h = controlHeight_ ? preferred.y : own.y;
    // Swapped for vertical groups, so callers can read x as the main axis either way.
    return vertical_ ? Vec2{h, w} : Vec2{w, h};
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(const LayoutContext& context) {
    const auto children = LayoutChildrenOf(*this);
    float main = 0.0f;
    float cross = 0.0f;
    for (RectTransform* child : children) {
        const Vec2 s = ChildSize(*child, context);
        main += s.x;
        cross = std::max(cross, s.y);
    }
    // The test keeps an empty group from subtracting one from an unsigned zero.
    if (children.size() > 1) main += spacing_ * static_cast<float>(children.size() - 1);
    const Padding& p = GetPadding();
    if (vertical_) return {cross + p.left + p.right, main + p.top + p.bottom};
    return {main + p.left + p.right, cross + p.top + p.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& input, const LayoutContext& context) {
    std::vector<RectTransform*> children = input;
    if (reverse_) std::reverse(children.begin(), children.end());
    if (children.empty()) return;
    const Padding& p = GetPadding();
    const Vec2 size = RectSize();
    // Work in main/cross axes: x is the main axis.
    const float mainStart = vertical_ ? p.top : p.left;
    const float crossStart = vertical_ ? p.left : p.top;
    const float mainRoom = (vertical_ ? size.y - p.top - p.bottom : size.x - p.left - p.right);
    const float crossRoom = (vertical_ ? size.x - p.left - p.right : size.y - p.top - p.bottom);
    const bool controlMain = vertical_ ? controlHeight_ : controlWidth_;
    const bool controlCross = vertical_ ? controlWidth_ : controlHeight_;
    const bool expandMain = vertical_ ? expandHeight_ : expandWidth_;
    const bool expandCross = vertical_ ? expandWidth_ : expandHeight_;
    const Vec2 align = AlignmentFraction();
    const float alignMain = vertical_ ? align.y : align.x;
    const float alignCross = vertical_ ? align.x : align.y;

    std::vector<Vec2> sizes;
    float total = 0.0f;
    float flexibleTotal = 0.0f;
    for (RectTransform* child : children) {
        sizes.push_back(ChildSize(*child, context));
        total += sizes.back().x;
        const Vec2 flex = child->FlexibleSize();
        flexibleTotal += vertical_ ? flex.y : flex.x;
    }
    total += spacing_ * static_cast<float>(children.size() - 1);
    // Negative when the children overflow; the slots then keep the sizes from ChildSize, and
    // nothing is shrunk to fit.
    const float spare = mainRoom - total;
    std::vector<float> slots(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        float slot = sizes[i].x;
        if (spare > 0.0f) {
            const Vec2 flex = children[i]->FlexibleSize();
            const float weight = vertical_ ? flex.y : flex.x;
            // Flexible weights win over forced expansion, and a child of weight 0 then gets no
            // extra. With 60 spare and weights 1 and 2, the slots grow by 20 and 40; with no
            // weights and expansion on, two children get 30 each.
            if (flexibleTotal > 0.0f) {
                slot += spare * weight / flexibleTotal;
            } else if (expandMain) {
                slot += spare / static_cast<float>(children.size());
            }
        }
        slots[i] = slot;
    }
    float used = spacing_ * static_cast<float>(children.size() - 1);
    for (float s : slots) used += s;
    // Room left after sharing shifts the whole run by the alignment. The lower limit of zero makes
    // an overfull run start at the padding and spill over the far end.
    float cursor = mainStart + std::max(0.0f, mainRoom - used) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float mainSize = controlMain ? slots[i] : sizes[i].x;
        // A child that keeps its own size is aligned within its slot; a controlled child fills the
        // slot, so the added term is zero.
        const float mainPos = cursor + (slots[i] - mainSize) * alignMain;
        float crossSize = sizes[i].y;
        if (controlCross && expandCross) crossSize = crossRoom;
        const float crossPos = crossStart + (crossRoom - crossSize) * alignCross;
        const Vec2 topLeft = vertical_ ? Vec2{crossPos, mainPos} : Vec2{mainPos, crossPos};
        const Vec2 childSize = vertical_ ? Vec2{crossSize, mainSize} : Vec2{mainSize, crossSize};
        PlaceChild(*children[i], topLeft, {std::max(0.0f, childSize.x), std::max(0.0f, childSize.y)}, context);
        cursor += slots[i] + spacing_;
    }
}

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = std::max(1, count);
}

std::pair<int, int> GridLayoutGroup::ColumnsAndRows(int childCount) const {
    const int n = std::max(0, childCount);
    if (n == 0) return {0, 0};
    int columns = 1;
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = std::min(constraintCount_, n);
        // Rounds up: 7 children in 3 columns take 3 rows.
        rows = (n + constraintCount_ - 1) / constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = std::min(constraintCount_, n);
        columns = (n + constraintCount_ - 1) / constraintCount_;
    } else {
        const Padding& p = GetPadding();
        const float width = RectSize().x - p.left - p.right;
        const float step = cellSize_.x + spacing_.x;
        // A row has one gap fewer than cells, so one spacing is added to the width before
        // dividing. Width 320, cells of 100 and spacing 10 give 330.001 / 110, so 3 columns; the
        // small addition keeps rounding error from dropping the last one. One column is the least,
        // even if it does not fit.
        columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing_.x + 0.001f) / step))) : 1;
        columns = std::min(columns, n);
        rows = (n + columns - 1) / columns;
    }
    return {columns, rows};
}

Vec2 GridLayoutGroup::PreferredSize(const LayoutContext&) {
    const auto children = LayoutChildrenOf(*this);
    // In flexible mode the columns come from the current width, so the preferred height depends on
    // it too.
    const auto [columns, rows] = ColumnsAndRows(static_cast<int>(children.size()));
    const Padding& p = GetPadding();
    auto extent = [](int count, float cell, float spacing) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * spacing : 0.0f;
    };
    return {extent(columns, cellSize_.x, spacing_.x) + p.left + p.right,
            extent(rows, cellSize_.y, spacing_.y) + p.top + p.bottom};
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const LayoutContext& context) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const auto [columns, rows] = ColumnsAndRows(n);
    const Padding& p = GetPadding();
    const Vec2 size = RectSize();
    const float blockW = static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
    const float blockH = static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
    const Vec2 align = AlignmentFraction();
    // The block is aligned as a whole, not row by row, so a part-filled last row still starts at
    // the first column.
    const float startX = p.left + (size.x - p.left - p.right - blockW) * align.x;
    const float startY = p.top + (size.y - p.top - p.bottom - blockH) * align.y;
    for (int i = 0; i < n; ++i) {
        // With 3 columns and 2 rows, child 4 lands at column 1, row 1 on the horizontal axis (4 %
        // 3, 4 / 3) and at column 2, row 0 on the vertical one (4 / 2, 4 % 2).
        const int column = startAxis_ == Axis::Horizontal ? i % columns : i / rows;
        const int row = startAxis_ == Axis::Horizontal ? i / columns : i % rows;
        const Vec2 topLeft{startX + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                           startY + static_cast<float>(row) * (cellSize_.y + spacing_.y)};
        PlaceChild(*children[static_cast<std::size_t>(i)], topLeft, cellSize_, context);
    }
}

}  // namespace engine::ui
