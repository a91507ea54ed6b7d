#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

namespace UITest {

inline std::string ContentRoot() {
    return std::string(LV_SOURCE_DIR) + "/content/bundles";
}
inline std::string FixtureRoot() {
    return std::string(LV_SOURCE_DIR) + "/tests/fixtures/ui";
}

// Resource paths looked up in the test fixtures first, then in the game's content.
class LayeredSource : public Engine::AssetSource {
public:
    explicit LayeredSource(const std::vector<std::string>& roots) {
        for (const auto& r : roots)
            m_sources.push_back(std::make_unique<Engine::FolderAssetSource>(r));
    }
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override {
        for (auto& s : m_sources)
            if (auto found = s->Load(type, path)) return found;
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Engine::FolderAssetSource>> m_sources;
};

// Points the framework's loader at the fixtures and the content, for the length of a test.
class ScopedContent {
public:
    ScopedContent() {
        Engine::Assets::SetSource(
            std::make_unique<LayeredSource>(std::vector<std::string>{FixtureRoot(), ContentRoot()}));
        auto loader = std::make_unique<ContentFolderLoader>();
        m_loader = loader.get();
        UIRes::SetLoader(std::move(loader));
    }
    ~ScopedContent() {
        UIRes::SetLoader(nullptr);
        Engine::Assets::SetSource(nullptr);
    }
    ContentFolderLoader& Loader() const { return *m_loader; }

private:
    ContentFolderLoader* m_loader = nullptr;
};

// Settings for the length of a test, debug logging on so the framework's lines can be read.
class ScopedConfig {
public:
    explicit ScopedConfig(bool debug = true) {
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = debug;
        GameConfig::internal_SetInstance(std::move(config));
    }
    ~ScopedConfig() { GameConfig::internal_Reset(); }
};

// The panel manager's object from the game's own template, on a running engine.
inline UIManager* MakeUIManager(Engine::Runtime& rt) {
    Engine::Screen::SetResolution(1280, 720);
    Engine::InstantiateTemplate("Prefab/Framework/UIManager");
    rt.StepFrames(1);
    return UIManager::Inst();
}

} // namespace UITest
