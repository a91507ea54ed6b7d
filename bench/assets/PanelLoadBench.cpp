// Loading and instantiating a panel template through Res: cold (the bundle is opened, the template
// read and decoded, a copy made), warm without the pool (the entry is cached, a new copy each time)
// and warm from the pool (a parked copy handed out again; only the hand-out is timed), against building the
// same tree of objects by hand in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>
#include <zip.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Md5.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "src/assets/AssetBundleConfig.h"
#include "src/assets/AssetBundleManager.h"
#include "src/assets/FilePathTools.h"
#include "src/assets/Res.h"

namespace {

namespace fs = std::filesystem;
using namespace Framework::Asset;
using Engine::GameObject;

// A panel of 6 sections with 24 items of 3 parts each: 600 nodes, like a shop or a level list.
Engine::Json PanelTree() {
    // The tree has the shape of a panel template: each node has a "name", and the panel, sections
    // and items also carry a "children" array. The parts have a name and no "children" key, so
    // code that walks the tree must allow for the key being absent.
    Engine::Json panel = {{"name", "ShopPanel"}, {"children", Engine::Json::array()}};
    for (int s = 0; s < 6; ++s) {
        Engine::Json section = {{"name", "section" + std::to_string(s)}, {"children", Engine::Json::array()}};
        for (int i = 0; i < 24; ++i) {
            Engine::Json item = {{"name", "item" + std::to_string(i)}, {"children", Engine::Json::array()}};
            for (const char* part : {"icon", "label", "price"})
                item["children"].push_back({{"name", part}});
            section["children"].push_back(item);
        }
        panel["children"].push_back(section);
    }
    return panel;
}

// Counts the node itself plus everything below it, recursively; a part has no "children" and
// counts as 1. For PanelTree that gives 1 panel + 6 sections + 144 items + 432 parts = 583.
int CountNodes(const Engine::Json& node) {
    int n = 1;
    if (auto it = node.find("children"); it != node.end())
        for (const auto& child : *it)
            n += CountNodes(child);
    return n;
}

// Creates the parent before its children, because each child is handed its parent at creation. A
// null parent makes the node a root, which is how the benchmark starts it.
void BuildByHand(const Engine::Json& node, GameObject* parent) {
    GameObject* go = GameObject::Create(node["name"].get<std::string>(), parent);
    if (auto it = node.find("children"); it != node.end())
        for (const auto& child : *it)
            BuildByHand(child, go);
}

// A writable folder holding one bundle "prefab/gameui/panel" with the panel, and Res opened on it.
class Fixture {
public:
    Fixture() {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer, and afterwards the
        // pattern itself holds the name of the new folder.
        std::string pattern = (fs::temp_directory_path() / "lv-bench-panel-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data()) ? pattern : "/tmp/lv-bench-panel";
        Engine::Log::SetEchoToStderr(false);
        // Preferences stay in memory, so a run neither reads nor changes stored ones.
        Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
        Engine::Paths::SetWritableFolder(m_root + "/data");
        Engine::Paths::SetShippedFolder(m_root + "/shipped");
        auto config = std::make_unique<AssetBundleConfig>();
        config->UseAssetBundle = true;
        AssetBundleConfig::internal_SetInstance(std::move(config));
        FilePathTools::internal_Reset();
        m_runtime = std::make_unique<Engine::Runtime>();

        // This string must stay alive until zip_close: with a last argument of 0,
        // zip_source_buffer neither copies nor frees the data, and libzip reads it only when the
        // archive is closed.
        const std::string text = Engine::DumpJson(PanelTree());
        const std::string file = FilePathTools::persistentDataPath_Platform() + "/prefab/gameui/panel";
        fs::create_directories(fs::path(file).parent_path());
        int code = 0;
        zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        zip_file_add(archive, "ShopPanel.json", zip_source_buffer(archive, text.data(), text.size(), 0), 0);
        // The archive reaches the disk here, so the hash below has to be taken after this call.
        zip_close(archive);

        AssetBundleVersionInfo info;
        info.Version = "1.0.0";
        info.Add("base", AssetBundleGroupInfo("base", true));
        // The bundle is registered with the MD5 of the finished file, not of the JSON text inside
        // it.
        info.GetGroup("base")->Add(
            "prefab/gameui/panel",
            AssetBundleInfo(ReleaseMode::Common, "prefab/gameui/panel", {}, *Engine::Md5::HexOfFile(file)));
        // The version info goes in before Res is initialised, so the bundle is already listed when
        // Res starts.
        AssetBundleManager::Inst()->internal_SetVersionInfo(info);
        Res::Init();
    }
    // The runtime goes first, while the folder still exists. The error_code overload keeps a
    // failed delete from throwing out of the destructor.
    ~Fixture() {
        m_runtime.reset();
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    Engine::Runtime& Runtime() { return *m_runtime; }

private:
    std::string m_root;
    std::unique_ptr<Engine::Runtime> m_runtime;
};

// The folder part, in lower case, is the bundle name registered by the fixture; the last part
// matches the ShopPanel.json entry in the archive.
constexpr const char* kPath = "Prefab/GameUI/Panel/ShopPanel";

void BM_PanelCold(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) {
        GameObject* panel = Res::LoadResource<GameObject>(kPath);
        if (!panel) state.SkipWithError("no panel");
        // The clean-up runs with the clock stopped: the copy is handed back, Res is released and a
        // frame is stepped, so the next load starts cold again.
        state.PauseTiming();
        Res::Recycle(panel);
        Res::Inst()->Release();
        fixture.Runtime().StepFrames(1);
        state.ResumeTiming();
    }
    state.counters["nodes"] = CountNodes(PanelTree());
}
BENCHMARK(BM_PanelCold)->Unit(benchmark::kMicrosecond);

void BM_PanelWarmNewCopy(benchmark::State& state) {
    Fixture fixture;
    // One untimed load fills the cache, so the first timed load is already warm.
    Res::Recycle(Res::LoadResource<GameObject>(kPath));
    for (auto _ : state) {
        // The false argument bypasses the pool. The copy is then destroyed rather than recycled,
        // so copies don't pile up between iterations.
        GameObject* panel = Res::LoadResource<GameObject>(kPath, false);
        if (!panel) state.SkipWithError("no panel");
        state.PauseTiming();
        Engine::Object::Destroy(panel);
        fixture.Runtime().StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelWarmNewCopy)->Unit(benchmark::kMicrosecond);

void BM_PanelWarmPooled(benchmark::State& state) {
    Fixture fixture;
    // Loads and parks one copy in advance; every iteration takes a copy out and parks it again.
    Res::Recycle(Res::LoadResource<GameObject>(kPath));
    for (auto _ : state) {
        GameObject* panel = Res::LoadResource<GameObject>(kPath);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        Res::Recycle(panel);
        fixture.Runtime().StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelWarmPooled)->Unit(benchmark::kMicrosecond);

void BM_PanelBuiltByHand(benchmark::State& state) {
    Fixture fixture;
    // Built once outside the loop, so only walking the tree and creating the objects is timed, not
    // making the JSON.
    const Engine::Json tree = PanelTree();
    for (auto _ : state) {
        BuildByHand(tree, nullptr);
        state.PauseTiming();
        // BuildByHand returns nothing, so the root is found by its name. It has to go before the
        // next iteration builds another root with the same name.
        Engine::Object::Destroy(GameObject::Find("ShopPanel"));
        fixture.Runtime().StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PanelBuiltByHand)->Unit(benchmark::kMicrosecond);

} // namespace
