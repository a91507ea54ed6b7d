/*
 * Lists, for each enum that engine components expose, the names a template may write for its
 * values. ParseEnumText compares template text with such name lists, so an enumerator left out
 * here can't be written by name even though C++ code can use it. Each list belongs to one enum
 * type, which lets a name such as Overflow or None appear in several lists without a clash.
 * Renaming an entry changes what existing templates may contain.
 */
#pragma once
// Value names of the engine's enums for templates ("alignment": "MiddleCenter"). Included with the
// component registry, so every unit that registers components sees the same names.
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextTypes.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"

// Text is matched without regard to letter case, and spaces are trimmed only at the ends:
// "middlecenter" finds MiddleCenter, "Middle Center" finds nothing.
LV_ENUM_NAMES(Engine::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
              LowerLeft, LowerCenter, LowerRight)
LV_ENUM_NAMES(Engine::HorizontalWrapMode, Wrap, Overflow)
LV_ENUM_NAMES(Engine::VerticalWrapMode, Truncate, Overflow)
LV_ENUM_NAMES(Engine::FontStyle, Normal, Bold, Italic, BoldAndItalic)
LV_ENUM_NAMES(Engine::CameraClearFlags, SolidColor, Depth, Nothing)
LV_ENUM_NAMES(Engine::BlendMode, Alpha, Additive)
LV_ENUM_NAMES(Engine::SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)
LV_ENUM_NAMES(Engine::UI::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
LV_ENUM_NAMES(Engine::UI::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
LV_ENUM_NAMES(Engine::UI::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
LV_ENUM_NAMES(Engine::UI::Image::Type, Simple, Sliced, Tiled, Filled)
LV_ENUM_NAMES(Engine::UI::Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
LV_ENUM_NAMES(Engine::UI::Selectable::Transition, None, ColorTint, SpriteSwap, Animation)
LV_ENUM_NAMES(Engine::UI::Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
LV_ENUM_NAMES(Engine::UI::ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
LV_ENUM_NAMES(Engine::UI::InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name,
              EmailAddress, Password, Pin)
LV_ENUM_NAMES(Engine::UI::InputField::LineType, SingleLine, MultiLineSubmit, MultiLineNewline)
LV_ENUM_NAMES(Engine::UI::GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
LV_ENUM_NAMES(Engine::UI::GridLayoutGroup::Axis, Horizontal, Vertical)
LV_ENUM_NAMES(Engine::UI::GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
LV_ENUM_NAMES(Engine::UI::ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)
