/*
 * Gives the registry the decoders that turn the bytes of a bundle entry into engine objects. The
 * image kinds build on each other: a texture is the first step of an atlas and an atlas the first
 * step of a sprite, so an image that fails to decode passes up as null. The decoders keep nothing
 * between calls; what they need comes in AssetData.
 */
#include "src/assets/EngineAssetTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "src/assets/AssetType.h"

namespace Framework::Asset {
namespace {

// Shared by three asset types, so the type asked for, not the extension, decides what an image
// becomes.
const std::vector<std::string> kImages = {".png", ".svg", ".jpg"};

std::string Where(const AssetData& data) {
    return data.BundleName + "/" + data.EntryPath;
}

std::shared_ptr<Engine::Texture> DecodeTexture(const AssetData& data) {
    return Engine::Texture::LoadFromMemory(data.Bytes.data(), data.Bytes.size(), Where(data));
}

// An image with its sheet description when one lies beside it, else one sprite over the whole image.
std::shared_ptr<Engine::SpriteAtlas> DecodeAtlas(const AssetData& data) {
    std::shared_ptr<Engine::Texture> texture = DecodeTexture(data);
    if (!texture) return nullptr;
    // Sibling may be unset, which counts as no sheet. For the Name "hero" it is asked for
    // "hero.sprite" with ".json".
    std::optional<Engine::Bytes> sheet =
        data.Sibling ? data.Sibling(data.Name + ".sprite", ".json") : std::nullopt;
    // Once a sheet is found its result stands, even null; the single whole-image sprite is no
    // fallback for it.
    if (sheet) return Engine::SpriteAtlas::FromJson(texture, Engine::ToText(*sheet), Where(data) + " sheet");
    auto atlas = std::make_shared<Engine::SpriteAtlas>();
    atlas->Add(Engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f, {}, data.Name));
    return atlas;
}

std::shared_ptr<Engine::Template> DecodeTemplate(const AssetData& data) {
    return Engine::Template::Parse(Engine::ToText(data.Bytes), Where(data));
}

} // namespace

void RegisterEngineAssetTypes() {
    AssetTypes::Register<Engine::Template>("Template", {".json"}, &DecodeTemplate);
    AssetTypes::RegisterTemplates(
        {".json"}, typeid(Engine::Template),
        [](const AssetData& data) -> std::shared_ptr<void> { return DecodeTemplate(data); },
        [](const std::shared_ptr<void>& source) -> Engine::GameObject* {
            // The cast from void is valid because the loader just above stores an
            // Engine::Template.
            auto* t = static_cast<const Engine::Template*>(source.get());
            return t ? Engine::Instantiate(*t) : nullptr;
        });
    AssetTypes::Register<Engine::Texture>("Texture", kImages, &DecodeTexture);
    AssetTypes::Register<Engine::SpriteAtlas>("SpriteAtlas", kImages, &DecodeAtlas);
    AssetTypes::Register<Engine::Sprite>(
        "Sprite", kImages, [](const AssetData& data) -> std::shared_ptr<Engine::Sprite> {
            std::shared_ptr<Engine::SpriteAtlas> atlas = DecodeAtlas(data);
            if (!atlas) return nullptr;
            // Without a "#name" part the atlas chooses its main sprite.
            return data.Part.empty() ? atlas->Main() : atlas->GetSprite(data.Part);
        });
    AssetTypes::Register<Engine::AudioClip>("AudioClip", {".wav", ".ogg"}, [](const AssetData& data) {
        return Engine::AudioClip::LoadFromMemory(data.Bytes, data.Name);
    });
}

} // namespace Framework::Asset
