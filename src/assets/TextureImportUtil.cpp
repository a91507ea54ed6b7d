/*
 * Maps a texture kind to its size limit: 256 or 512 for the two particle kinds, 1024 for the other
 * named ones.
 */
#include "src/assets/TextureImportUtil.h"

int TextureImportUtil::textureMaxSize(TextureType type) {
    switch (type) {
    case TextureType::ParticleTex:
        return 256;
    case TextureType::Particle512Tex:
        return 512;
    case TextureType::DEFAULT:
    case TextureType::UICommon:
    case TextureType::UIIcon:
    case TextureType::UITexture:
    case TextureType::Spine:
    case TextureType::SceneTex:
    case TextureType::SceneSpriteTex:
    case TextureType::NormalTex:
    case TextureType::TerrainMask:
        return 1024;
    }
    // Reached only by a number outside the enum, such as 11 cast to TextureType.
    return 2048;
}
