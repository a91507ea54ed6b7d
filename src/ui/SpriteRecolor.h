#pragma once
#include <memory>

#include "engine/render/Sprite.h"

// Copies of a sprite's pixels made on the CPU, for the effects that a shader would do on the fly:
// a hue, saturation and value shift, and a white mask with the sprite's alpha (for light drawn over
// it). Each copy covers only the sprite's own rectangle and is cached by its source and parameters
// for as long as anything still shows it.
class SpriteRecolor {
public:
    // `hue` turns the colour wheel by that many degrees; `saturation` and `value` scale the colour's
    // saturation and brightness (clamped to full). Alpha, pivot, scale and borders stay. The source
    // itself for the identity (0, 1, 1) or no sprite.
    static std::shared_ptr<Engine::Sprite> Hsv(const std::shared_ptr<Engine::Sprite>& source, float hue,
                                               float saturation, float value);
    // A texture of the sprite's rectangle: white, with the sprite's alpha; null without a sprite.
    static std::shared_ptr<Engine::Texture> AlphaMask(const Engine::Sprite& source);
    // Copies currently held by the cache (alive ones only).
    static size_t CachedCount();
};
