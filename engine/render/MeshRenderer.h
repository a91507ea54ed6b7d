#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

class Sprite;

// Draws a code-built mesh at its object's transform, textured with a sprite (its texture rectangle
// spans the mesh's 0..1 texture coordinates) or in plain colour without one.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Engine::Mesh> mesh) { m_mesh = std::move(mesh); }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) { m_sprite = std::move(sprite); }
    Engine::Color Color() const { return m_color; }
    void SetColor(Engine::Color c) { m_color = c; }
    BlendMode Blend() const { return m_blend; }
    void SetBlend(BlendMode b) { m_blend = b; }

    void Render(RenderContext& context) override;

    static void DescribeFields(FieldSet<MeshRenderer>& f);

private:
    std::shared_ptr<Engine::Mesh> m_mesh;
    std::shared_ptr<Engine::Sprite> m_sprite;
    Engine::Color m_color = Engine::Color::White();
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace Engine
