#pragma once
#include <memory>

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Sprite;

// Draws the particles of the ParticleSystem on the same object, one sprite each (a plain square
// when no sprite is set), tinted by the particle's colour and sized by its size in world units.
class ParticleSystemRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    void Render(RenderContext& context) override;
    static void DescribeFields(FieldSet<ParticleSystemRenderer>& f);
};

} // namespace Engine
