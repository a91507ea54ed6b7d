#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Rect.h"
#include "engine/render/TextTypes.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Base of the layout groups: places the active children of its rectangle (those not ignoring layout)
// inside the padding, aligned by the child alignment, and reports the sizes it needs to its own parent.
class LayoutGroup : public Component,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public IRectTransformListener {
public:
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(RectOffset p);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin.x; }
    float PreferredWidth() const override { return m_totalPreferred.x; }
    float FlexibleWidth() const override { return m_totalFlexible.x; }
    float MinHeight() const override { return m_totalMin.y; }
    float PreferredHeight() const override { return m_totalPreferred.y; }
    float FlexibleHeight() const override { return m_totalFlexible.y; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    // Queues this group for the next layout pass.
    void SetDirty();

    static void DescribeFields(FieldSet<LayoutGroup>& f);

protected:
    RectTransform* OwnRect() const;
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }
    float TotalMinSize(int axis) const { return axis == 0 ? m_totalMin.x : m_totalMin.y; }
    float TotalPreferredSize(int axis) const { return axis == 0 ? m_totalPreferred.x : m_totalPreferred.y; }
    float TotalFlexibleSize(int axis) const { return axis == 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin, m_totalPreferred, m_totalFlexible;
};

// Shared logic of the horizontal and vertical groups: children in a row or column with spacing,
// optionally sized by the group (child control) and stretched into spare space (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float s);
    bool ChildForceExpandWidth() const { return m_forceExpandWidth; }
    void SetChildForceExpandWidth(bool on);
    bool ChildForceExpandHeight() const { return m_forceExpandHeight; }
    void SetChildForceExpandHeight(bool on);
    bool ChildControlWidth() const { return m_controlWidth; }
    void SetChildControlWidth(bool on);
    bool ChildControlHeight() const { return m_controlHeight; }
    void SetChildControlHeight(bool on);
    bool ReverseArrangement() const { return m_reverse; }
    void SetReverseArrangement(bool on);

    static void DescribeFields(FieldSet<HorizontalOrVerticalLayoutGroup>& f);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

    float m_spacing = 0;
    bool m_forceExpandWidth = true;
    bool m_forceExpandHeight = true;
    bool m_controlWidth = true;
    bool m_controlHeight = true;
    bool m_reverse = false;

private:
    void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

// Children side by side, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    static void DescribeFields(FieldSet<HorizontalLayoutGroup>& f);
};

// Children stacked, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    static void DescribeFields(FieldSet<VerticalLayoutGroup>& f);
};

// Children in a grid of equal cells, filled from a start corner along a start axis, optionally with a
// fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 s);
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 s);
    Corner StartCorner() const { return m_startCorner; }
    void SetStartCorner(Corner c);
    Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(Axis a);
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint c);
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    static void DescribeFields(FieldSet<GridLayoutGroup>& f);

private:
    void SetCellsAlongAxis(int axis);

    Vector2 m_cellSize{100, 100};
    Vector2 m_spacing{};
    Corner m_startCorner = Corner::UpperLeft;
    Axis m_startAxis = Axis::Horizontal;
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
};

// Overrides the sizes its object reports to a layout group, or takes it out of the layout.
class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
public:
    bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool on);
    float MinWidth() const override { return m_minWidth; }
    void SetMinWidth(float v);
    float MinHeight() const override { return m_minHeight; }
    void SetMinHeight(float v);
    float PreferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float v);
    float PreferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float v);
    float FlexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float v);
    float FlexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float v);
    int LayoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int p);

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<LayoutElement>& f);

private:
    void SetDirty();
    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
    int m_layoutPriority = 1;
};

// Sizes its own rectangle to the minimum or preferred size its layout elements report (a scroll
// view's content growing with its children).
class ContentSizeFitter : public Component, public ILayoutSelfController, public IRectTransformListener {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode m);
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

    static void DescribeFields(FieldSet<ContentSizeFitter>& f);

private:
    void SetDirty();
    void Fit(int axis);
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

} // namespace Engine::UI
