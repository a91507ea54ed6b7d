/*
 * Describes as plain data how a panel is animated when it opens and closes. UIAnimatioinDetail
 * keeps separate enter and exit settings, and its two selectors tell which of them count:
 * m_AnimationType for built-in or custom motion, m_EaseType for a named ease or a curve. The field
 * and name lists repeat the declarations, so both must change together.
 */
#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "src/ui/UIFieldTraits.h"

enum class UIAnimationType { None = 0, Built_In = 1, Custom = 2 };
enum class UIBuildInAnimationStyle { NONE = 0, SCALE = 1 };
enum class UIAnimationStyle {
    NONE = 0,
    SCALE = 1,
    MOVE_FROM_LEFT = 2,
    MOVE_FROM_RIGHT = 3,
    MOVE_FROM_TOP = 4,
    MOVE_FROM_B0TTOM = 5
};
enum class EaseType { Ease = 0, Curve = 1 };

// A panel's enter and exit animation settings; an empty curve stands for "no curve".
struct UIAnimatioinDetail {
    UIAnimationType m_AnimationType = UIAnimationType::Built_In;
    UIBuildInAnimationStyle m_BuildInAnimation = UIBuildInAnimationStyle::SCALE;
    UIAnimationStyle m_ShowAnimationStyle = UIAnimationStyle::NONE;
    UIAnimationStyle m_HideAnimationStyle = UIAnimationStyle::NONE;
    float m_EnterTime = 0.5f;
    float m_ExitTime = 0.5f;
    EaseType m_EaseType = EaseType::Ease;
    Engine::Ease m_EnterEaseType = Engine::Ease::Linear;
    Engine::Ease m_ExitEaseType = Engine::Ease::Linear;
    Engine::AnimationCurve m_EnterCurve;
    Engine::AnimationCurve m_ExitCurve;

    // Holds all eleven fields above; a field added to the struct does not join this list by
    // itself.
    LV_FIELDS(UIAnimatioinDetail, m_AnimationType, m_BuildInAnimation, m_ShowAnimationStyle,
              m_HideAnimationStyle, m_EnterTime, m_ExitTime, m_EaseType, m_EnterEaseType, m_ExitEaseType,
              m_EnterCurve, m_ExitCurve)
};

// Enumerators are repeated by exact spelling, down to the zero in MOVE_FROM_B0TTOM.
LV_ENUM_NAMES(UIAnimationType, None, Built_In, Custom)
LV_ENUM_NAMES(UIBuildInAnimationStyle, NONE, SCALE)
LV_ENUM_NAMES(UIAnimationStyle, NONE, SCALE, MOVE_FROM_LEFT, MOVE_FROM_RIGHT, MOVE_FROM_TOP, MOVE_FROM_B0TTOM)
LV_ENUM_NAMES(EaseType, Ease, Curve)
