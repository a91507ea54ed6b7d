/*
 * Arranges child rectangles in rows, columns or grids, and lets single elements influence or
 * follow the computed sizes. Changes only mark the rectangle for a rebuild; the work happens in
 * the Calculate and SetLayout methods. For a group, the horizontal calculation must come first
 * because it collects the children that the other passes use, and each axis needs its totals
 * calculated before its children are placed. Horizontal layout should be finished before vertical
 * input is calculated, since a grid derives its row count from its actual width. Axis 0 is
 * horizontal and axis 1 vertical throughout.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {
namespace {
float Get(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// One active and enabled component asking to be ignored is enough to leave the child out; a
// disabled one has no say.
bool IgnoresLayout(GameObject* go) {
    for (const auto& c : go->Components())
        if (auto* i = dynamic_cast<ILayoutIgnorer*>(c.get());
            i && c->IsActiveAndEnabled() && i->IgnoreLayout())
            return true;
    return false;
}
} // namespace

// Gives null when there is no game object or its transform is not a RectTransform.
RectTransform* LayoutGroup::OwnRect() const {
    return gameObject() ? dynamic_cast<RectTransform*>(transform()) : nullptr;
}

void LayoutGroup::SetDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void LayoutGroup::SetPadding(RectOffset p) {
    m_padding = p;
    SetDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    m_childAlignment = a;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    SetDirty();
}
void LayoutGroup::OnDisable() {
    // Marks the rectangle directly, because the active check in SetDirty could drop the request
    // while the group is being switched off.
    if (RectTransform* r = OwnRect()) LayoutRebuilder::MarkLayoutForRebuild(r);
}
void LayoutGroup::OnRectTransformDimensionsChange() {
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt on each layout, so children that were added, hidden or set to be ignored
    // since then are picked up. Later passes use this list in hierarchy order and do not look at
    // the children again.
    m_rectChildren.clear();
    GameObject* go = gameObject();
    for (int i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->GetChild(i);
        auto* rt = dynamic_cast<RectTransform*>(child->transform());
        if (!rt || !child->ActiveInHierarchy() || IgnoresLayout(child)) continue;
        m_rectChildren.push_back(rt);
    }
}

// Stores the totals that the placing pass later reads back for the same axis.
void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    SetAxis(m_totalMin, axis, min);
    SetAxis(m_totalPreferred, axis, preferred);
    SetAxis(m_totalFlexible, axis, flexible);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    // Reads the anchor as a 3 by 3 table, row by row from the top. Value 5 is column 2 of row 1,
    // giving 1 (right) horizontally and 0.5 (middle) vertically.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Finds where content starts, measured from the left or top edge. In a width of 200 with padding
// 10 left and 20 right, content of 100 leaves a surplus of 70; centred, it starts at 10 + 35 = 45.
// Content that is too large makes the surplus negative, so centred content overflows on both sides
// and right-aligned content on the left.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    float available = Get(OwnRect()->GetRect().Size(), axis);
    float surplus = available - required;
    return (axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Children are placed from the parent's top-left corner: x grows right, y grows down.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    Vector2 pivot = child->Pivot();
    Vector2 sd = child->SizeDelta();
    Vector2 ap = child->AnchoredPosition();
    // The anchored position refers to the pivot, so the distance from the edge to the pivot is
    // added, and y is negated because it grows upwards there. At pos 10 with height 40 and a
    // middle pivot, y becomes -30.
    SetAxis(ap, axis, axis == 0 ? pos + sd.x * pivot.x : -pos - sd.y * (1 - pivot.y));
    // Anchors are forced to the top-left on both axes, while position and size on the other axis
    // are passed back unchanged for its own pass.
    child->Set({0, 1}, {0, 1}, pivot, ap, sd);
}

// Also sets the size along the axis, and so must use the new size, not the old one, to find the
// pivot.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    Vector2 pivot = child->Pivot();
    Vector2 sd = child->SizeDelta();
    SetAxis(sd, axis, size);
    Vector2 ap = child->AnchoredPosition();
    SetAxis(ap, axis, axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y));
    child->Set({0, 1}, {0, 1}, pivot, ap, sd);
}

// --- horizontal / vertical -------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    m_spacing = s;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    m_forceExpandWidth = on;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    m_forceExpandHeight = on;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    m_controlWidth = on;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    m_controlHeight = on;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool on) {
    m_reverse = on;
    SetDirty();
}

// Gives the sizes used both for the totals and for placing, so the two passes agree. A child whose
// size is not controlled counts with its current size as both minimum and preferred.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = Get(child->SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives each child at least one share of the surplus, while a larger flexible
    // size of its own is kept.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
    bool control = axis == 0 ? m_controlWidth : m_controlHeight;
    bool expand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis runs across the direction of stacking: the width of a vertical group or
    // the height of a horizontal one.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the stack the largest child decides. With padding 20 and minimums 30 and 50,
            // the total is 70.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Along the stack sizes add up. With the same children and spacing 10, the sum reaches
            // 120, and taking off the one spacing too many below leaves 110.
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // Without children no spacing was added, so none may be removed; the total is then the padding
    // alone.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps preferred from falling below minimum, which the interpolation during placing relies
    // on.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Get(OwnRect()->GetRect().Size(), axis);
    bool control = axis == 0 ? m_controlWidth : m_controlHeight;
    bool expand = axis == 0 ? m_forceExpandWidth : m_forceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so that reversing the order leaves the collected list as it was for the other
    // passes.
    std::vector<RectTransform*> children = RectChildren();
    if (m_reverse) std::reverse(children.begin(), children.end());
    if (alongOtherAxis) {
        float inner = size - (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            // The child takes the inner space, but no less than its minimum, and no more than its
            // preferred size unless it is flexible. With 180 available and a preferred size of
            // 100, it gets 100, or 180 if flexible.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its own size, so it is aligned inside the space reserved for it:
                // 60 in a cell of 100 moves by 20 when centred.
                float offsetInCell = (required - Get(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? m_padding.left : m_padding.top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - TotalPreferredSize(axis);
    // Space beyond the preferred total is used in one of two ways: with no flexible children the
    // whole block is moved by the alignment, otherwise it is shared out. A surplus of 60 over a
    // flexible total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferredSize(axis) -
                                           (axis == 0 ? m_padding.Horizontal() : m_padding.Vertical()));
        else if (TotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / TotalFlexibleSize(axis);
    }
    // Places every child at the same fraction between its minimum and preferred size. With totals
    // of 100 and 200 in a space of 150 the fraction is 0.5. Below the minimum total it stays 0, so
    // children keep their minimums and overflow. The comparison avoids dividing by zero when the
    // totals are equal.
    float minMaxLerp = 0;
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp;
        childSize += flexible * itemFlexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            // The cell may have grown by a flexible share that the child itself does not take, so
            // the child is aligned within it.
            float offsetInCell = (childSize - Get(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, which keeps the following children
        // clear of a grown cell.
        pos += childSize + m_spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Collecting the children has to precede the totals, which are summed over that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    // Works on the children collected by the horizontal pass.
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Same order as in the horizontal group; the two classes differ only in the direction flag
    // they pass on.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

// --- grid --------------------------------------------------------------------------------------

void GridLayoutGroup::SetCellSize(Vector2 s) {
    m_cellSize = s;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 s) {
    m_spacing = s;
    SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
    m_startCorner = c;
    SetDirty();
}
void GridLayoutGroup::SetStartAxis(Axis a) {
    m_startAxis = a;
    SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
    m_constraint = c;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    // The count is used as a divisor, so it is kept at 1 or more.
    m_constraintCount = std::max(1, n);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0, preferredColumns = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_constraintCount;
    } else if (m_constraint == Constraint::FixedRowCount) {
        // Enough columns to hold all children in the fixed number of rows: 10 children in 3 rows
        // need 4. The small subtraction keeps an exact quotient from being rounded up through
        // float error, so 9 in 3 rows stays 3.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(m_constraintCount) - 0.001f));
    } else {
        // With no constraint a single column is the least that works, and a nearly square grid is
        // preferred: 10 children give 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float pad = static_cast<float>(m_padding.Horizontal());
    // Each column counts one cell and one gap, and the last gap is taken off. Three columns of 100
    // with spacing 10 and padding 20 come to 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (m_cellSize.x + m_spacing.x) * minColumns - m_spacing.x,
                          pad + (m_cellSize.x + m_spacing.x) * preferredColumns - m_spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (m_constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(m_constraintCount) - 0.001f));
    } else if (m_constraint == Constraint::FixedRowCount) {
        minRows = m_constraintCount;
    } else {
        // The number of rows depends on how many columns fit the current width, so this width must
        // already be laid out.
        float width = OwnRect()->GetRect().width;
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - m_padding.Horizontal() + m_spacing.x + 0.001f) /
                                                    (m_cellSize.x + m_spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    // Minimum and preferred height are the same, since the row count is already settled.
    float minSpace = m_padding.Vertical() + (m_cellSize.y + m_spacing.y) * minRows - m_spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}
void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The early return means that the horizontal pass moves nothing; the vertical pass places the
    // cells on both axes.
    if (axis == 0) {
        // Sizes only: positions of both axes are set in the vertical pass, once the widths are known.
        for (RectTransform* child : children)
            child->Set({0, 1}, {0, 1}, child->Pivot(), child->AnchoredPosition(), m_cellSize);
        return;
    }
    Engine::Rect rect = OwnRect()->GetRect();
    // These are the columns and rows that could be used, before the number of children is taken
    // into account.
    int cellCountX = 1, cellCountY = 1;
    if (m_constraint == Constraint::FixedColumnCount) {
        cellCountX = m_constraintCount;
        // Whole-number division rounded up: 7 children in 3 columns make 2 full rows and one more
        // for the remainder.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (m_constraint == Constraint::FixedRowCount) {
        cellCountY = m_constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less has no meaningful quotient, so the count is treated as unlimited;
        // it is cut to the number of children further down.
        cellCountX = m_cellSize.x + m_spacing.x <= 0
                         ? INT32_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (rect.width - m_padding.Horizontal() + m_spacing.x + 0.001f) /
                                           (m_cellSize.x + m_spacing.x))));
        cellCountY = m_cellSize.y + m_spacing.y <= 0
                         ? INT32_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (rect.height - m_padding.Vertical() + m_spacing.y + 0.001f) /
                                           (m_cellSize.y + m_spacing.y))));
    }
    // The corner value is read as two bits: an odd value fills from the right, and a value of 2 or
    // more from the bottom.
    int cornerX = static_cast<int>(m_startCorner) % 2, cornerY = static_cast<int>(m_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    auto ceilDiv = [](int n, int d) { return static_cast<int>(std::ceil(n / static_cast<float>(d))); };
    if (m_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only cells really in use count for alignment. If 5 columns fit but there are 3 children,
        // the block is 3 wide and is centred as such.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = m_constraint == Constraint::FixedRowCount
                      ? std::min(cellCountY, count)
                      : std::clamp(cellCountY, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = m_constraint == Constraint::FixedColumnCount
                      ? std::min(cellCountX, count)
                      : std::clamp(cellCountX, 1, std::max(1, ceilDiv(count, cellsPerMainAxis)));
    }
    // The size of the used block without padding, as GetStartOffset expects: 3 columns of 100 with
    // spacing 10 take 320.
    Vector2 required{actualX * m_cellSize.x + (actualX - 1) * m_spacing.x,
                     actualY * m_cellSize.y + (actualY - 1) * m_spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1. Filling by columns swaps
            // the roles of quotient and remainder.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells, so with 3 columns index 0 becomes 2 and the
        // first child sits at the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (m_cellSize.x + m_spacing.x) * px, m_cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (m_cellSize.y + m_spacing.y) * py, m_cellSize.y);
    }
}

// --- layout element, content size fitter ------------------------------------------------------

void LayoutElement::SetDirty() {
    // There is no active check here, unlike in the groups, so that OnDisable can use the same path
    // and the parent still learns that the element's values no longer apply.
    if (!gameObject()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void LayoutElement::OnEnable() {
    SetDirty();
}
void LayoutElement::OnDisable() {
    SetDirty();
}
void LayoutElement::SetIgnoreLayout(bool on) {
    // The parent group reads this flag when it next collects its children, so a rebuild is needed
    // for it to show.
    m_ignoreLayout = on;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
    m_minWidth = v;
    SetDirty();
}
void LayoutElement::SetMinHeight(float v) {
    m_minHeight = v;
    SetDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    m_preferredWidth = v;
    SetDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    m_preferredHeight = v;
    SetDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    m_flexibleWidth = v;
    SetDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    m_flexibleHeight = v;
    SetDirty();
}
void LayoutElement::SetLayoutPriority(int p) {
    m_layoutPriority = p;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // Only an active fitter asks for a rebuild, which is why OnDisable marks the rectangle by
    // itself.
    if (!gameObject() || !IsActiveAndEnabled()) return;
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    m_horizontalFit = m;
    SetDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    m_verticalFit = m;
    SetDirty();
}
void ContentSizeFitter::OnEnable() {
    SetDirty();
}
void ContentSizeFitter::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}
void ContentSizeFitter::OnRectTransformDimensionsChange() {
    SetDirty();
}
void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0);
}
void ContentSizeFitter::SetLayoutVertical() {
    Fit(1);
}

// Sets the rectangle to its own minimum or preferred size on one axis and leaves an unconstrained
// axis alone. The two axes are fitted separately, so the height can be measured after the width
// has been applied.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? m_horizontalFit : m_verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    // Resizing through the current anchors gives the requested final size even where the anchors
    // stretch, in which case the size delta alone would not equal it.
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

} // namespace Engine::UI
