#pragma once

enum class TextureType : int {
    DEFAULT = 0,
    UICommon = 1,
    UIIcon = 2,
    UITexture = 3,
    Spine = 4,
    ParticleTex = 5,
    Particle512Tex = 6,
    SceneTex = 7,
    SceneSpriteTex = 8,
    NormalTex = 9,
    TerrainMask = 10,
};

// The largest texture edge per texture kind, for the authoring side's texture import.
class TextureImportUtil {
public:
    static int textureMaxSize(TextureType type);
};
