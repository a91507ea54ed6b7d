#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/templates/FieldSet.h"

namespace Engine {

// Teaches the folder asset source to read controllers ("X.controller.json") and clips
// ("X.anim.json"); idempotent.
void RegisterAnimationAssetLoaders();

// An animator controller in a template: written in place as the controller's JSON object, or as the
// resource path of a controller file.
template <> struct FieldTraits<std::shared_ptr<const AnimatorController>> {
    static void Load(const TemplateJson& j, std::shared_ptr<const AnimatorController>& v,
                     TemplateLoadContext& ctx);
    static void Copy(const std::shared_ptr<const AnimatorController>& from,
                     std::shared_ptr<const AnimatorController>& to, const CloneContext&) {
        to = from;
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx);
};

// A clip of an animation component in a template: in place or by resource path.
template <> struct FieldTraits<std::shared_ptr<const AnimationClip>> {
    static void Load(const TemplateJson& j, std::shared_ptr<const AnimationClip>& v,
                     TemplateLoadContext& ctx);
    static void Copy(const std::shared_ptr<const AnimationClip>& from,
                     std::shared_ptr<const AnimationClip>& to, const CloneContext&) {
        to = from;
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx);
};

} // namespace Engine
