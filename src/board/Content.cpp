/*
 * Turns a content kind and a template name into a resource path, and has the field source load the
 * object or take it back. An empty result is passed along: without a folder there is no path, and
 * without a path no load is tried.
 */
#include "src/board/Content.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "src/board/field/FieldSource.h"

namespace Match3 {

std::optional<std::string> Content::GetFolder(ContentType kind) {
    switch (kind) {
    case ContentType::Feature: return "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
    case ContentType::Bonus: return "Match3Submodule/Export/Match/LevelPrefabs/Bonus/";
    case ContentType::TargetCounter: return "Match3Submodule/Export/Match/LevelPrefabs/TargetCounter/";
    case ContentType::Mix: return "Match3Submodule/Export/Match/LevelPrefabs/Mixes/";
    case ContentType::Goal: return "Match3Submodule/Export/Match/LevelPrefabs/Goal/";
    case ContentType::Booster: return "Match3Submodule/Export/Match/LevelPrefabs/Booster/";
    case ContentType::CollectionEffect: return "Match3Submodule/Export/Match/LevelPrefabs/CollectionEffect/";
    case ContentType::Main: return "Match3Submodule/Export/Match/Main/";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return std::nullopt;
}

std::optional<std::string> Content::GetAssetPath(const std::string& name, ContentType kind) {
    std::optional<std::string> folder = GetFolder(kind);
    if (!folder) return std::nullopt;
    // A name like "../Main/x" would lead out of its kind's folder, so it is refused before the two
    // are joined.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        Engine::Log::Error("Content: \"" + name + "\" is not a template name");
        return std::nullopt;
    }
    return *folder + name;
}

Engine::GameObject* Content::GetTemplateInstance(const std::string& name, ContentType kind) {
    std::optional<std::string> path = GetAssetPath(name, kind);
    if (!path) return nullptr;
    return FieldSource::Load(*path, false);
}

// Emit calls this before it throws, so an instance lacking the wanted component is not left
// behind.
void Content::Discard(Engine::GameObject* instance) { FieldSource::Recycle(instance); }

} // namespace Match3
