// Template fields of the particle systems and the skeletal-animation stand-in, so effects and
// skinned tiles can be authored as templates.
#include "engine/anim/EffectFields.h"

#include "engine/anim/ParticleSystemRenderer.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/EngineEnums.h"
#include "engine/templates/TemplateContext.h"

namespace Engine {

// A single number sets both bounds to the same value, which makes MinMaxFloat::Draw return it
// without using the random generator. On a type error `v` keeps the value it had.
void FieldTraits<MinMaxFloat>::Load(const TemplateJson& j, MinMaxFloat& v, TemplateLoadContext& ctx) {
    if (j.is_number()) {
        v = MinMaxFloat(j.get<float>());
    } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        v = MinMaxFloat(j[0].get<float>(), j[1].get<float>());
    } else {
        detail::TypeError(ctx, "a number or [min, max]", j);
    }
}

void FieldTraits<MinMaxFloat>::Validate(const TemplateJson& j, TemplateValidationContext& ctx) {
    // Accepts the same two forms as Load; a form added to one has to be added to the other, or
    // validation and loading will disagree.
    const bool pair = j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number();
    if (!j.is_number() && !pair) detail::TypeIssue(ctx, "a number or [min, max]", j);
}

// Null is a legal value that removes the skeleton. A value of another wrong type leaves `v` as it
// was, whereas an object that fails to parse leaves it null, because the result is assigned before
// it is checked.
void FieldTraits<std::shared_ptr<const SkeletonData>>::Load(const TemplateJson& j,
                                                             std::shared_ptr<const SkeletonData>& v,
                                                             TemplateLoadContext& ctx) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!j.is_object()) {
        detail::TypeError(ctx, "a skeleton object", j);
        return;
    }
    v = SkeletonData::FromJson(j);
    if (!v) ctx.Error("not skeleton data");
}

void FieldTraits<std::shared_ptr<const SkeletonData>>::Validate(const TemplateJson& j,
                                                                 TemplateValidationContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_object()) {
        detail::TypeIssue(ctx, "a skeleton object", j);
        return;
    }
    // Parses the whole skeleton and throws the result away, so validation finds the same bad data
    // that Load would report.
    if (!SkeletonData::FromJson(j)) ctx.Issue("field '" + ctx.Field() + "': not skeleton data");
}

// `cycles` repeats the burst `interval` seconds apart: time 1, cycles 3 and interval 0.5 fire at
// 1, 1.5 and 2 seconds into each emission cycle.
void ParticleBurst::DescribeFields(FieldSet<ParticleBurst>& f) {
    f.Field("time", &ParticleBurst::time);
    f.Field("count", &ParticleBurst::count);
    f.Field("cycles", &ParticleBurst::cycles);
    f.Field("interval", &ParticleBurst::interval);
}

// The start lifetime, speed and size are MinMaxFloat values, so they take either a number or a
// [min, max] pair through the trait above. The strings are the keys used in templates, so renaming
// one affects the templates that use it.
void ParticleSystem::MainModule::DescribeFields(FieldSet<MainModule>& f) {
    f.Field("duration", &MainModule::duration);
    f.Field("loop", &MainModule::loop);
    f.Field("startDelay", &MainModule::startDelay);
    f.Field("startLifetime", &MainModule::startLifetime);
    f.Field("startSpeed", &MainModule::startSpeed);
    f.Field("startSize", &MainModule::startSize);
    f.Field("startColor", &MainModule::startColor);
    f.Field("gravityModifier", &MainModule::gravityModifier);
    f.Field("maxParticles", &MainModule::maxParticles);
    f.Field("simulationSpeed", &MainModule::simulationSpeed);
    f.Field("useUnscaledTime", &MainModule::useUnscaledTime);
    f.Field("playOnAwake", &MainModule::playOnAwake);
    f.Field("localSpace", &MainModule::localSpace);
}

void ParticleSystem::EmissionModule::DescribeFields(FieldSet<EmissionModule>& f) {
    f.Field("enabled", &EmissionModule::enabled);
    f.Field("rateOverTime", &EmissionModule::rateOverTime);
    f.Field("bursts", &EmissionModule::bursts);
}

void ParticleSystem::ShapeModule::DescribeFields(FieldSet<ShapeModule>& f) {
    f.Field("shape", &ShapeModule::shape);
    f.Field("radius", &ShapeModule::radius);
}

// Only the settings are listed; the clock, the live particles and the play flags are runtime
// state. `randomSeed` has an effect only when `useAutoRandomSeed` is false.
void ParticleSystem::DescribeFields(FieldSet<ParticleSystem>& f) {
    f.Field("main", &ParticleSystem::main);
    f.Field("emission", &ParticleSystem::emission);
    f.Field("shape", &ParticleSystem::shape);
    f.Field("randomSeed", &ParticleSystem::randomSeed);
    f.Field("useAutoRandomSeed", &ParticleSystem::useAutoRandomSeed);
}

// `sprite` may be left out, since Render creates a plain white one when it is null.
void ParticleSystemRenderer::DescribeFields(FieldSet<ParticleSystemRenderer>& f) {
    f.Base<Renderer>();
    f.Field("sprite", &ParticleSystemRenderer::sprite);
    f.Field("blend", &ParticleSystemRenderer::blend);
}

void SkeletonAnimation::DescribeFields(FieldSet<SkeletonAnimation>& f) {
    f.Field("initialSkinName", &SkeletonAnimation::initialSkinName);
    f.Field("startingAnimation", &SkeletonAnimation::startingAnimation);
    f.Field("startingLoop", &SkeletonAnimation::startingLoop);
    f.Field("timeScale", &SkeletonAnimation::timeScale);
    f.Field("unscaledTime", &SkeletonAnimation::unscaledTime);
    // Goes through a getter and setter instead of a member pointer, so assigning the data runs
    // SetSkeletonData.
    f.Property("skeletonData", &SkeletonAnimation::DataShared, &SkeletonAnimation::SetSkeletonData);
}

// The skeleton data is not a field here; templates give it to SkeletonAnimation.
void SkeletonRenderer::DescribeFields(FieldSet<SkeletonRenderer>& f) {
    f.Base<Renderer>();
    f.Field("color", &SkeletonRenderer::color);
}

} // namespace Engine
