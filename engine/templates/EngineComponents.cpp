// Template fields of the engine's components and their registration under short names.
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/EffectFields.h"
#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScriptProbes.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

// The registry runs this when a component type is registered, not once per object, and keeps the
// resulting set, so a description can't depend on any instance. The strings are the keys that
// templates use: rename one, and templates with the old key get an unknown field error. Matching
// is loose, so "m_SortingOrder" and "sortingorder" both reach sortingOrder. Property pairs a
// getter with a setter, so loading a value goes through the setter.
void Renderer::DescribeFields(FieldSet<Renderer>& f) {
    f.Property("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName);
    f.Property("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder);
}

// The Base call brings in the Renderer keys, so a SpriteRenderer accepts sortingOrder next to
// sprite. FieldsFor falls back to a base by itself only when a type has no description of its own,
// so dropping the call would lose those keys.
void SpriteRenderer::DescribeFields(FieldSet<SpriteRenderer>& f) {
    f.Base<Renderer>();
    f.Property("sprite", &SpriteRenderer::Sprite, &SpriteRenderer::SetSprite);
    f.Property("color", &SpriteRenderer::Color, &SpriteRenderer::SetColor);
    f.Property("flipX", &SpriteRenderer::FlipX, &SpriteRenderer::SetFlipX);
    f.Property("flipY", &SpriteRenderer::FlipY, &SpriteRenderer::SetFlipY);
    // Blend and maskInteraction are written as names from EngineEnums.h, such as "Additive" or
    // "VisibleInsideMask", in any letter case.
    f.Property("blend", &SpriteRenderer::Blend, &SpriteRenderer::SetBlend);
    f.Property("maskInteraction", &SpriteRenderer::MaskInteraction, &SpriteRenderer::SetMaskInteraction);
}

// Without a Base call, sprite is the only key here: a sortingOrder written on a SpriteMask is
// reported as unknown.
void SpriteMask::DescribeFields(FieldSet<SpriteMask>& f) {
    f.Property("sprite", &SpriteMask::Sprite, &SpriteMask::SetSprite);
}

void Camera::DescribeFields(FieldSet<Camera>& f) {
    f.Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize);
    f.Property("depth", &Camera::Depth, &Camera::SetDepth);
    f.Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask);
    // Written by name: SolidColor, Depth or Nothing. That Depth is a clear mode and has nothing to
    // do with the depth key above.
    f.Property("clearFlags", &Camera::ClearFlags, &Camera::SetClearFlags);
    // Colours come as a hex string or as numbers. With three numbers, such as [0.1, 0.2, 0.3],
    // alpha becomes 1 because the colour reader starts from ones.
    f.Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor);
    // A Rect needs all four numbers, in the order x, y, width, height; a shorter list such as [0,
    // 0, 1] is refused.
    f.Property("viewportRect", &Camera::ViewportRect, &Camera::SetViewportRect);
}

// The box, circle and polygon colliders below pull these keys in through Base.
// RegisterEngineComponents lists those three and not Collider2D itself, so a key added here
// reaches templates through them.
void Collider2D::DescribeFields(FieldSet<Collider2D>& f) {
    f.Property("offset", &Collider2D::Offset, &Collider2D::SetOffset);
    f.Property("isTrigger", &Collider2D::IsTrigger, &Collider2D::SetIsTrigger);
}
void BoxCollider2D::DescribeFields(FieldSet<BoxCollider2D>& f) {
    f.Base<Collider2D>();
    f.Property("size", &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}
void CircleCollider2D::DescribeFields(FieldSet<CircleCollider2D>& f) {
    f.Base<Collider2D>();
    f.Property("radius", &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}
// Takes offset and isTrigger from Collider2D and adds the one key that sets the shape, as the box
// does with size and the circle with radius.
void PolygonCollider2D::DescribeFields(FieldSet<PolygonCollider2D>& f) {
    f.Base<Collider2D>();
    f.Property("points", &PolygonCollider2D::Points, &PolygonCollider2D::SetPoints);
}
void Physics2DRaycaster::DescribeFields(FieldSet<Physics2DRaycaster>& f) {
    f.Property("eventMask", &Physics2DRaycaster::EventMask, &Physics2DRaycaster::SetEventMask);
}

} // namespace Engine

namespace Engine::UI {

// RegisterEngineComponents does not list RectTransform as a component to name; an object gets one
// when a component type on it has needsRectTransform set. Anchors and pivot are described ahead of
// sizeDelta and anchoredPosition, so a copy that walks the set in this order has the anchors in
// place before size and position are set.
void RectTransform::DescribeFields(FieldSet<RectTransform>& f) {
    f.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    f.Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    f.Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    f.Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
    f.Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

// Image and Text both start from these two keys. Graphic is not registered under a name of its
// own, so a change here shows up in templates through the types that call Base<Graphic>().
void Graphic::DescribeFields(FieldSet<Graphic>& f) {
    f.Property("color", &Graphic::Color, &Graphic::SetColor);
    f.Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

void Image::DescribeFields(FieldSet<Image>& f) {
    f.Base<Graphic>();
    f.Property("sprite", &Image::Sprite, &Image::SetSprite);
    // The key is type, while the getter is called ImageType; Image::Type is the enum whose names
    // are Simple, Sliced, Tiled and Filled.
    f.Property("type", &Image::ImageType, &Image::SetType);
    f.Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect);
    f.Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter);
    // Takes Horizontal, Vertical, Radial90, Radial180 or Radial360. It is a separate key from
    // type, so a template that wants a filled image writes both, for example "type": "Filled" and
    // "fillMethod": "Radial90".
    f.Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod);
    f.Property("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin);
    f.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    f.Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
    f.Property("alphaHitTestMinimumThreshold", &Image::AlphaHitTestMinimumThreshold,
               &Image::SetAlphaHitTestMinimumThreshold);
}

void Text::DescribeFields(FieldSet<Text>& f) {
    f.Base<Graphic>();
    f.Property("text", &Text::GetText, &Text::SetText);
    f.Property("font", &Text::Font, &Text::SetFont);
    f.Property("fontSize", &Text::FontSize, &Text::SetFontSize);
    // BoldAndItalic is a listed name in its own right, so a template can write it directly instead
    // of joining two styles.
    f.Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle);
    // One of the nine TextAnchor names, vertical part first: "LowerRight" is accepted,
    // "RightLower" matches nothing.
    f.Property("alignment", &Text::Alignment, &Text::SetAlignment);
    f.Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
    f.Property("richText", &Text::SupportRichText, &Text::SetSupportRichText);
    // The two overflow keys use different enums: this one takes Wrap or Overflow, verticalOverflow
    // takes Truncate or Overflow. "Wrap" is therefore refused for verticalOverflow.
    f.Property("horizontalOverflow", &Text::HorizontalOverflow, &Text::SetHorizontalOverflow);
    f.Property("verticalOverflow", &Text::VerticalOverflow, &Text::SetVerticalOverflow);
    f.Property("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit);
    f.Property("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize);
    f.Property("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

void CanvasGroup::DescribeFields(FieldSet<CanvasGroup>& f) {
    f.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    f.Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    f.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    f.Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void Canvas::DescribeFields(FieldSet<Canvas>& f) {
    // Takes ScreenSpaceOverlay, ScreenSpaceCamera or WorldSpace. The worldCamera and planeDistance
    // keys are accepted whatever mode is chosen, since the description holds no rule that links
    // keys.
    f.Property("renderMode", &Canvas::RenderMode, &Canvas::SetRenderMode);
    f.Property("worldCamera", &Canvas::WorldCamera, &Canvas::SetWorldCamera);
    f.Property("planeDistance", &Canvas::PlaneDistance, &Canvas::SetPlaneDistance);
    f.Property("overrideSorting", &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    // Canvas describes its own sorting pair instead of taking it from Renderer, so a change to the
    // Renderer keys does not carry over to this one.
    f.Property("sortingLayerName", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName);
    f.Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
    f.Property("referencePixelsPerUnit", &Canvas::ReferencePixelsPerUnit, &Canvas::SetReferencePixelsPerUnit);
}

void CanvasScaler::DescribeFields(FieldSet<CanvasScaler>& f) {
    f.Property("uiScaleMode", &CanvasScaler::UiScaleMode, &CanvasScaler::SetUiScaleMode);
    f.Property("referenceResolution", &CanvasScaler::ReferenceResolution,
               &CanvasScaler::SetReferenceResolution);
    // MatchWidthOrHeight is a value of this key and also, in another spelling, the name of the
    // next key. A template may hold "screenMatchMode": "MatchWidthOrHeight" together with a
    // separate matchWidthOrHeight entry.
    f.Property("screenMatchMode", &CanvasScaler::GetScreenMatchMode, &CanvasScaler::SetScreenMatchMode);
    f.Property("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
    f.Property("scaleFactor", &CanvasScaler::ScaleFactor, &CanvasScaler::SetScaleFactor);
}

// An empty description still counts as one: FieldsFor finds it and looks no further, so no base
// keys are added and any key written on this component is reported as unknown.
void GraphicRaycaster::DescribeFields(FieldSet<GraphicRaycaster>&) {}

void EventSystem::DescribeFields(FieldSet<EventSystem>& f) {
    f.Property("pixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

// Empty for the same effect as GraphicRaycaster: the component can be named in a template, but it
// takes no fields.
void RectMask2D::DescribeFields(FieldSet<RectMask2D>&) {}
void Mask::DescribeFields(FieldSet<Mask>& f) {
    f.Property("showMaskGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

// ColorBlock is a plain value inside Selectable, not a registered component; its description
// serves the nested object under the colors key. The call form with a member pointer addresses the
// struct member directly, with no setter in between. While loading, a nested key is located by its
// path, so normalColor inside colors becomes "colors.normalColor".
void Selectable::ColorBlock::DescribeFields(FieldSet<ColorBlock>& f) {
    f("normalColor", &ColorBlock::normalColor);
    f("highlightedColor", &ColorBlock::highlightedColor);
    f("pressedColor", &ColorBlock::pressedColor);
    f("selectedColor", &ColorBlock::selectedColor);
    f("disabledColor", &ColorBlock::disabledColor);
    f("colorMultiplier", &ColorBlock::colorMultiplier);
    f("fadeDuration", &ColorBlock::fadeDuration);
}

// Works like ColorBlock, for the object under spriteState. There is no entry for a normal sprite,
// so writing "normalSprite" here is reported as unknown.
void Selectable::SpriteState::DescribeFields(FieldSet<SpriteState>& f) {
    f("highlightedSprite", &SpriteState::highlightedSprite);
    f("pressedSprite", &SpriteState::pressedSprite);
    f("selectedSprite", &SpriteState::selectedSprite);
    f("disabledSprite", &SpriteState::disabledSprite);
}

// Button, Toggle, Slider, Scrollbar and InputField build on this set through Base, so renaming a
// key here changes the templates of all five.
void Selectable::DescribeFields(FieldSet<Selectable>& f) {
    f.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    f.Property("transition", &Selectable::GetTransition, &Selectable::SetTransition);
    f.Property("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
    // Both nested structs are bound to the private-style members themselves instead of through
    // SetX calls, so loading them runs no Selectable setter. If changing the colours ever has to
    // trigger work in Selectable, these two lines need an accessor pair.
    f("colors", &Selectable::m_colors);
    f("spriteState", &Selectable::m_spriteState);
}

// Adds no keys of its own, so a Button takes just interactable, transition, targetGraphic, colors
// and spriteState.
void Button::DescribeFields(FieldSet<Button>& f) {
    f.Base<Selectable>();
}
void ClickLogger::DescribeFields(FieldSet<ClickLogger>&) {}

void Toggle::DescribeFields(FieldSet<Toggle>& f) {
    f.Base<Selectable>();
    f.Property("graphic", &Toggle::GetGraphic, &Toggle::SetGraphic);
    f.Property("group", &Toggle::Group, &Toggle::SetGroup);
    // Loading and cloning use the setter without notification, as Slider, Scrollbar and InputField
    // do for their values. With a notifying setter, filling in a template would look like a user's
    // change to the listeners.
    f.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify);
}

void ToggleGroup::DescribeFields(FieldSet<ToggleGroup>& f) {
    f.Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
}

// Inherits the Selectable keys, so interactable and colors can sit beside minValue in one template
// object.
void Slider::DescribeFields(FieldSet<Slider>& f) {
    f.Base<Selectable>();
    f.Property("fillRect", &Slider::FillRect, &Slider::SetFillRect);
    f.Property("handleRect", &Slider::HandleRect, &Slider::SetHandleRect);
    f.Property("direction", &Slider::GetDirection, &Slider::SetDirection);
    f.Property("minValue", &Slider::MinValue, &Slider::SetMinValue);
    f.Property("maxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    f.Property("wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers);
    // Described after minValue, maxValue and wholeNumbers, so CopyObject has the range in place
    // before it sets the value. Keep it last when adding keys that affect the range. Loading does
    // not use this order; it follows the keys of the JSON object.
    f.Property("value", &Slider::Value, &Slider::SetValueWithoutNotify);
}

void Scrollbar::DescribeFields(FieldSet<Scrollbar>& f) {
    f.Base<Selectable>();
    f.Property("handleRect", &Scrollbar::HandleRect, &Scrollbar::SetHandleRect);
    f.Property("direction", &Scrollbar::GetDirection, &Scrollbar::SetDirection);
    f.Property("size", &Scrollbar::Size, &Scrollbar::SetSize);
    f.Property("numberOfSteps", &Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps);
    // Comes after size and numberOfSteps for the same reason as the slider's value: a clone gets
    // the settings first and the position last.
    f.Property("value", &Scrollbar::Value, &Scrollbar::SetValueWithoutNotify);
}

// ScrollRect does not build on Selectable, so interactable or colors written on it are unknown
// fields. The two scrollbar keys at the end refer to separate Scrollbar components, which carry
// their own description.
void ScrollRect::DescribeFields(FieldSet<ScrollRect>& f) {
    f.Property("content", &ScrollRect::Content, &ScrollRect::SetContent);
    f.Property("viewport", &ScrollRect::Viewport, &ScrollRect::SetViewport);
    f.Property("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal);
    f.Property("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical);
    // Takes Unrestricted, Elastic or Clamped. Elasticity is read whichever of them is written.
    f.Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType);
    f.Property("elasticity", &ScrollRect::Elasticity, &ScrollRect::SetElasticity);
    f.Property("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia);
    f.Property("decelerationRate", &ScrollRect::DecelerationRate, &ScrollRect::SetDecelerationRate);
    f.Property("scrollSensitivity", &ScrollRect::ScrollSensitivity, &ScrollRect::SetScrollSensitivity);
    f.Property("horizontalScrollbar", &ScrollRect::HorizontalScrollbar, &ScrollRect::SetHorizontalScrollbar);
    f.Property("verticalScrollbar", &ScrollRect::VerticalScrollbar, &ScrollRect::SetVerticalScrollbar);
}

void InputField::DescribeFields(FieldSet<InputField>& f) {
    f.Base<Selectable>();
    f.Property("textComponent", &InputField::TextComponent, &InputField::SetTextComponent);
    f.Property("placeholder", &InputField::Placeholder, &InputField::SetPlaceholder);
    f.Property("characterLimit", &InputField::CharacterLimit, &InputField::SetCharacterLimit);
    f.Property("contentType", &InputField::GetContentType, &InputField::SetContentType);
    f.Property("lineType", &InputField::GetLineType, &InputField::SetLineType);
    f.Property("readOnly", &InputField::ReadOnly, &InputField::SetReadOnly);
    // Set last so that a clone already has its text component, character limit, content type and
    // line type when the text arrives. A new key that limits or formats the text belongs above
    // this line.
    f.Property("text", &InputField::GetText, &InputField::SetTextWithoutNotify);
}

void LayoutGroup::DescribeFields(FieldSet<LayoutGroup>& f) {
    // A four-number list is read as left, right, top, bottom: [4, 8, 2, 6] gives left 4, right 8,
    // top 2, bottom 6. An object with those names is accepted too.
    f.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding);
    f.Property("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

// Holds the keys that the horizontal and vertical groups share. The type is not registered itself;
// its long name is shortened to G for this function only.
void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldSet<HorizontalOrVerticalLayoutGroup>& f) {
    using G = HorizontalOrVerticalLayoutGroup;
    f.Base<LayoutGroup>();
    f.Property("spacing", &G::Spacing, &G::SetSpacing);
    f.Property("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth);
    f.Property("childForceExpandHeight", &G::ChildForceExpandHeight, &G::SetChildForceExpandHeight);
    f.Property("childControlWidth", &G::ChildControlWidth, &G::SetChildControlWidth);
    f.Property("childControlHeight", &G::ChildControlHeight, &G::SetChildControlHeight);
    f.Property("reverseArrangement", &G::ReverseArrangement, &G::SetReverseArrangement);
}

// Passes on the whole chain: padding and childAlignment from LayoutGroup, then spacing and the
// child and reverse keys from the shared type. The vertical group below takes the same set, so the
// two can be swapped in a template by changing only the component name.
void HorizontalLayoutGroup::DescribeFields(FieldSet<HorizontalLayoutGroup>& f) {
    f.Base<HorizontalOrVerticalLayoutGroup>();
}
void VerticalLayoutGroup::DescribeFields(FieldSet<VerticalLayoutGroup>& f) {
    f.Base<HorizontalOrVerticalLayoutGroup>();
}

// Builds on LayoutGroup directly and describes its own spacing, so childControlWidth and the other
// keys of the row and column groups are unknown here.
void GridLayoutGroup::DescribeFields(FieldSet<GridLayoutGroup>& f) {
    f.Base<LayoutGroup>();
    f.Property("cellSize", &GridLayoutGroup::CellSize, &GridLayoutGroup::SetCellSize);
    f.Property("spacing", &GridLayoutGroup::Spacing, &GridLayoutGroup::SetSpacing);
    f.Property("startCorner", &GridLayoutGroup::StartCorner, &GridLayoutGroup::SetStartCorner);
    f.Property("startAxis", &GridLayoutGroup::StartAxis, &GridLayoutGroup::SetStartAxis);
    // Takes Flexible, FixedColumnCount or FixedRowCount; constraintCount is a separate key and is
    // not checked against it here.
    f.Property("constraint", &GridLayoutGroup::GetConstraint, &GridLayoutGroup::SetConstraint);
    f.Property("constraintCount", &GridLayoutGroup::ConstraintCount, &GridLayoutGroup::SetConstraintCount);
}

// Has no Base call, so padding and childAlignment, which belong to groups, are not accepted on a
// LayoutElement.
void LayoutElement::DescribeFields(FieldSet<LayoutElement>& f) {
    f.Property("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
    f.Property("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth);
    f.Property("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight);
    f.Property("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth);
    f.Property("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight);
    f.Property("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth);
    f.Property("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
    f.Property("layoutPriority", &LayoutElement::LayoutPriority, &LayoutElement::SetLayoutPriority);
}

void ContentSizeFitter::DescribeFields(FieldSet<ContentSizeFitter>& f) {
    f.Property("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit);
    f.Property("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

} // namespace Engine::UI

namespace Engine {

// Each call builds a ComponentType with a name, a factory and a field set, and hands it to the
// registry. The names are given by hand because the macro for game components would turn UI::Image
// into the text "UI::Image", while templates write "Image". Shared types such as Renderer, Graphic
// and Selectable are left out and reach templates through the types derived from them. A new
// engine component needs a line here as well as a description.
void RegisterEngineComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<SpriteMask>("SpriteMask");
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<Physics2DRaycaster>("Physics2DRaycaster");
    // Register also works out needsRectTransform from the type. Canvas qualifies because
    // is_base_of holds for a class and itself, so its object gets a rect transform.
    r.Register<UI::Canvas>("Canvas");
    r.Register<UI::CanvasScaler>("CanvasScaler");
    r.Register<UI::GraphicRaycaster>("GraphicRaycaster");
    r.Register<UI::EventSystem>("EventSystem");
    r.Register<UI::Image>("Image");
    r.Register<UI::Text>("Text");
    r.Register<UI::CanvasGroup>("CanvasGroup");
    r.Register<UI::RectMask2D>("RectMask2D");
    r.Register<UI::Mask>("Mask");
    r.Register<UI::Button>("Button");
    r.Register<UI::ClickLogger>("ClickLogger");
    r.Register<UI::ClickTogglesText>("ClickTogglesText");
    r.Register<UI::ActivateAfter>("ActivateAfter");
    r.Register<UI::BackKeyLogger>("BackKeyLogger");
    r.Register<UI::Toggle>("Toggle");
    r.Register<UI::ToggleGroup>("ToggleGroup");
    r.Register<UI::Slider>("Slider");
    r.Register<UI::Scrollbar>("Scrollbar");
    r.Register<UI::ScrollRect>("ScrollRect");
    r.Register<UI::InputField>("InputField");
    r.Register<UI::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.Register<UI::VerticalLayoutGroup>("VerticalLayoutGroup");
    r.Register<UI::GridLayoutGroup>("GridLayoutGroup");
    r.Register<UI::LayoutElement>("LayoutElement");
    r.Register<UI::ContentSizeFitter>("ContentSizeFitter");
    // Their fields (controllers and clips in place or by path) are described with the animation code.
    r.Register<Animator>("Animator");
    r.Register<Animation>("Animation");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    r.Register<SkeletonAnimation>("SkeletonAnimation");
    r.Register<SkeletonRenderer>("SkeletonRenderer");
    r.Register<UI::SkeletonGraphic>("SkeletonGraphic");
}

} // namespace Engine
