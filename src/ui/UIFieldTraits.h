#pragma once
// Template field readers for engine value types the framework's components carry but the template
// layer does not read by itself: animation curves and easing selectors.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/templates/FieldSet.h"

namespace Engine {

// A curve as {"keys": [...]} or a bare array of keys; null is the empty curve.
template <> struct FieldTraits<AnimationCurve> {
    static void Load(const TemplateJson& j, AnimationCurve& v, TemplateLoadContext& ctx) {
        if (j.is_null()) {
            v = AnimationCurve();
            return;
        }
        if (!j.is_object() && !j.is_array()) {
            detail::TypeError(ctx, "a curve", j);
            return;
        }
        v = AnimationCurve::FromJson(j);
    }
    static void Copy(const AnimationCurve& from, AnimationCurve& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        if (!j.is_null() && !j.is_object() && !j.is_array()) detail::TypeIssue(ctx, "a curve", j);
    }
};

// An easing selector by name ("OutBack") or number.
template <> struct FieldTraits<Ease> {
    static bool Parse(const TemplateJson& j, Ease& v) {
        if (j.is_number_integer()) {
            v = static_cast<Ease>(j.get<int>());
            return true;
        }
        if (!j.is_string()) return false;
        Ease e = EaseFunctions::FromName(j.get_ref<const std::string&>());
        if (e == Ease::Unset && j.get_ref<const std::string&>() != "Unset") return false;
        v = e;
        return true;
    }
    static void Load(const TemplateJson& j, Ease& v, TemplateLoadContext& ctx) {
        if (!Parse(j, v)) detail::TypeError(ctx, "an ease name", j);
    }
    static void Copy(const Ease& from, Ease& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
        Ease e{};
        if (!Parse(j, e)) detail::TypeIssue(ctx, "an ease name", j);
    }
};

} // namespace Engine
