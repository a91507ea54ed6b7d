#pragma once

namespace Framework::Asset {

// Teaches the asset type registry the engine's own asset kinds: object templates (as templates, and
// as objects copied on every hand-out), textures, sprites and sprite sheets (PNG, SVG or JPEG, with an
// optional ".sprite.json" sheet beside the image; "path#name" picks one sprite of a sheet) and audio
// clips (WAV, Ogg Vorbis).
void RegisterEngineAssetTypes();

} // namespace Framework::Asset
