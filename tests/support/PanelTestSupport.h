#pragma once
#include "support/GoldenCompare.h"
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "src/app/GameConfig.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "src/ui/BaseUI.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

// Panels of the game's content on a running engine with the shipped tables, for the tests of the
// subsystems above the framework.
namespace PanelTest {

inline std::string SourceDir() {
    return LV_SOURCE_DIR;
}

// The built-in resources (what the first scene nests, the debug canvas among them), then the bundles'
// content: what a running game reads by template path.
class BuiltinThenBundles : public Engine::AssetSource {
public:
    BuiltinThenBundles() : m_builtin(SourceDir() + "/content/builtin"), m_bundles(SourceDir() + "/content/bundles") {}
    using Engine::AssetSource::Load;
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override {
        if (auto found = m_builtin.Load(type, path)) return found;
        return m_bundles.Load(type, path);
    }

private:
    Engine::FolderAssetSource m_builtin;
    Engine::FolderAssetSource m_bundles;
};

// The game's content as the panels load it, the shipped tables in one language, and settings.
class ScopedGameContent {
public:
    explicit ScopedGameContent(
        Framework::Tables::LanguageTool::LangType lang = Framework::Tables::LanguageTool::LangType::EN) {
        Engine::Assets::SetSource(std::make_unique<BuiltinThenBundles>());
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        auto config = std::make_unique<GameConfig>();
        config->DebugEnable = false;
        GameConfig::internal_SetInstance(std::move(config));
        m_root = Framework::Tables::TableTool::ContentRoot();
        Framework::Tables::TableTool::SetContentRoot(SourceDir() + "/content");
        ::Table::Inited = true;
        ::Table::Clear();
        m_lang = Framework::Tables::LanguageTool::_LangType;
        Framework::Tables::LanguageTool::_LangType = lang;
    }
    ~ScopedGameContent() {
        Framework::Tables::LanguageTool::_LangType = m_lang;
        ::Table::Clear();
        Framework::Tables::TableTool::SetContentRoot(m_root);
        GameConfig::internal_Reset();
        UIRes::SetLoader(nullptr);
        Engine::Assets::SetSource(nullptr);
    }

private:
    std::string m_root;
    Framework::Tables::LanguageTool::LangType m_lang;
};

// The panel manager's object from the game's own template.
inline UIManager* MakeUIManager(Engine::Runtime& rt) {
    Engine::Screen::SetResolution(1280, 720);
    Engine::InstantiateTemplate("Prefab/Framework/UIManager");
    rt.StepFrames(1);
    return UIManager::Inst();
}

inline Engine::GameObject* Child(const Engine::Component* panel, std::string_view path) {
    return panel ? panel->gameObject()->FindChild(path) : nullptr;
}

// Presses the button at a panel's child path; false when there is none.
inline bool Press(const Engine::Component* panel, std::string_view path) {
    Engine::GameObject* go = Child(panel, path);
    auto* button = go ? go->GetComponent<Engine::UI::Button>() : nullptr;
    if (!button) return false;
    Engine::UI::PointerEventData e;
    button->OnPointerClick(e);
    return true;
}

// A real tap through the event system at the centre of a panel's child, as a player's finger would
// land: whatever is drawn on top there takes it. False when the child is missing.
inline bool Tap(Engine::Runtime& rt, const Engine::Component* panel, std::string_view path) {
    Engine::GameObject* go = Child(panel, path);
    auto* rect = go ? go->GetComponent<Engine::UI::RectTransform>() : nullptr;
    UIManager* ui = UIManager::Inst();
    if (!rect || !ui) return false;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                 (corners[0].z + corners[2].z) / 2};
    const Engine::Vector2 at =
        Engine::UI::RectTransformUtility::WorldToScreenPoint(ui->UICamera.Get(), centre);
    Engine::Input::SimulateMouseMove(at);
    rt.StepFrames(1);
    Engine::Input::SimulateMouseDown(at);
    rt.StepFrames(2);
    Engine::Input::SimulateMouseUp(at);
    rt.StepFrames(2);
    return true;
}

inline bool Shown(const Engine::Component* panel, std::string_view path) {
    Engine::GameObject* go = Child(panel, path);
    return go && go->ActiveInHierarchy();
}

inline std::string TextAt(const Engine::Component* panel, std::string_view path) {
    Engine::GameObject* go = Child(panel, path);
    auto* text = go ? go->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

// Draws the screen with the software renderer and compares it by colour with a checked-in picture
// under tests/fixtures/<folder>/golden. LV_UPDATE_GOLDEN=1 writes the picture instead (look at it
// before checking it in).
inline void ExpectGolden(const std::string& folder, const std::string& name) {
    auto device = Engine::SdlRenderDevice::Offscreen(1280, 720);
    ASSERT_NE(device, nullptr);
    device->BeginFrame();
    Engine::RenderPipeline::Render(*device);
    auto shot = Engine::Texture::FromSurface(device->ReadPixels(), "shot");
    ASSERT_NE(shot, nullptr);
    const std::string golden = SourceDir() + "/tests/fixtures/" + folder + "/golden/" + name + ".png";
    if (TestSupport::UpdatingGoldens()) {
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*shot, *expected, name);
}

} // namespace PanelTest
