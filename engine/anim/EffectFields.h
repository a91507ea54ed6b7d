#pragma once
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/templates/FieldSet.h"

namespace Engine {

// A particle number in a template: a constant (`2`) or the bounds it is drawn between (`[1, 3]`).
template <> struct FieldTraits<MinMaxFloat> {
    static void Load(const TemplateJson& j, MinMaxFloat& v, TemplateLoadContext& ctx);
    static void Copy(const MinMaxFloat& from, MinMaxFloat& to, const CloneContext&) { to = from; }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx);
};

// Skeleton data in a template, written in place as the skeleton's JSON object.
template <> struct FieldTraits<std::shared_ptr<const SkeletonData>> {
    static void Load(const TemplateJson& j, std::shared_ptr<const SkeletonData>& v, TemplateLoadContext& ctx);
    static void Copy(const std::shared_ptr<const SkeletonData>& from, std::shared_ptr<const SkeletonData>& to,
                     const CloneContext&) {
        to = from;
    }
    static void Validate(const TemplateJson& j, TemplateValidationContext& ctx);
};

} // namespace Engine

LV_ENUM_NAMES(Engine::ParticleShape, Point, Circle, Sphere)
