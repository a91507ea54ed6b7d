// Building the board of a 9 x 9 level with the field builder, against making the same objects from
// the same templates by hand (a slot per cell, its pieces under it, a cell tile per slot and a corner
// piece per outline corner) in the same run. Target: the builder at most twice the hand-made board.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/board/BoardHooks.h"
#include "src/board/IChip.h"
#include "src/board/ILiveContent.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesignReader.h"
#include "src/board/display/CellLayout.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/field/FieldSource.h"
#include "src/board/field/SlotGeometry.h"
#include "src/tables/Table.h"
#include "src/ui/SpineInstance.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBundles = fs::path(LV_SOURCE_DIR) / "content" / "bundles";

// Both sides read the templates from the content folder and destroy what they hand back.
struct Setup {
    // Declared before design, so it exists by the time the constructor body installs sources and
    // tables, and is still alive while the destructor body takes the hooks away again.
    Engine::Runtime runtime;
    Match3::LevelDesign design;

    // Order matters here: the asset source and the field hooks go in first, the table is filled
    // before the catalogue is made from the tables, and the level is then read against that
    // catalogue.
    Setup() {
        Engine::Log::SetEchoToStderr(false);
        Engine::Assets::SetSource(std::make_unique<Engine::FolderAssetSource>(kBundles.string()));
        Match3::FieldSource::Set(
            {[](const std::string& path, bool) { return Engine::InstantiateTemplate(path); },
             [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
        auto table = Engine::Files::ReadText(kBundles / "Table/MatchElement.json");
        // The table is shared by the whole process and both benchmarks build a Setup, so the rows
        // of an earlier one are dropped before filling it.
        Table::MatchElement.Clear();
        Table::MatchElement.Init(table.value_or("[]"));
        Table::MatchElement.Inited = true;
        Match3::LevelDesignCatalog catalog = Match3::LevelDesignCatalog::FromTables();
        auto text =
            Engine::Files::ReadText(kBundles / "Match3Submodule/Export/levels/Release/LevelItem_10.json");
        Match3::LevelDesignReadResult read = Match3::ReadLevelDesign(text.value_or(""), catalog);
        // A failed read leaves design as it was constructed; BM_CreateField notices this by the
        // empty slot list.
        if (read) design = *read.design;
        // Goals belong to the session, not to the board's objects.
        design.goals.clear();
    }
    // Both hooks are process-wide, so they are cleared for whichever Setup comes next.
    ~Setup() {
        Match3::FieldSource::Set({});
        Engine::Assets::SetSource(nullptr);
    }
};

void BM_CreateField(benchmark::State& state) {
    Setup setup;
    // Skipping before the loop means that its body never runs, though the code around it still
    // does.
    if (setup.design.slots.empty()) state.SkipWithError("level 10 did not load");
    Engine::GameObject::Create("Fight");
    auto* field = Engine::GameObject::Create("Field")->AddComponent<Match3::FieldAssistant>();
    int objects = 0, chips = 0;
    for (auto _ : state) {
        // Each round builds from its own copy, and this copy is part of the timed work. selected
        // points at this local, so it has to be cleared before the round ends.
        Match3::LevelDesign design = setup.design;
        Match3::LevelDesign::selected = &design;
        Engine::Coroutine build = field->StartCoroutine(field->CreateField(design));
        // The build is a coroutine that may spread over several frames, so the measured time
        // includes whole engine frames until it finishes.
        while (build.IsRunning())
            setup.runtime.StepFrames(1);
        state.PauseTiming();
        // Counted before RemoveField, while the board still stands.
        objects = static_cast<int>(Match3::Slot::all.size());
        chips = Match3::ILiveContent::Count<Match3::IChip>();
        // The board goes while design and selected are still valid. Slots are kept in a static
        // list, so they are released too, and one untimed frame runs before the next round.
        field->RemoveField();
        Match3::Slot::ReleaseAll();
        setup.runtime.StepFrames(1);
        Match3::LevelDesign::selected = nullptr;
        state.ResumeTiming();
    }
    // These are the counts of the last round, not sums over all rounds.
    state.counters["slots"] = objects;
    state.counters["chips"] = chips;
}
BENCHMARK(BM_CreateField)->Unit(benchmark::kMillisecond);

// Baseline: the same templates instantiated and placed by hand, with no board logic at all.
void BM_SameTemplatesByHand(benchmark::State& state) {
    Setup setup;
    const Match3::LevelDesign& design = setup.design;
    const std::string feature = "Match3Submodule/Export/Match/LevelPrefabs/Feature/";
    const std::string cell = "Match3Submodule/Export/Match/LevelPrefabs/Cell/CellSpine";
    std::vector<Match3::int2> cells;
    for (const auto& s : design.slots)
        cells.push_back(s.position);
    // Worked out once outside the loop, so the baseline's time holds no layout calculation.
    const auto tiles = Match3::Display::LayoutCellTiles(design.width(), design.height(), cells);
    for (auto _ : state) {
        // Everything made in a round hangs below this one object, so a single destroy call removes
        // it all.
        Engine::GameObject* folder = Engine::GameObject::Create("SceneFolder");
        Engine::GameObject* background = Engine::GameObject::Create("displayCell", folder);
        for (const auto& tile : tiles) {
            Engine::GameObject* copy = Engine::InstantiateTemplate(cell, background);
            // A tile without this component is still made and placed, just without a skin.
            if (auto* spine = copy->GetComponent<Framework::Common::SpineInstance>()) {
                spine->Init();
                spine->SetSkin(tile.skin);
            }
            // Tiles and slots go through the same SlotCenter call with the same board size and
            // 0.77f, so both land on one grid.
            copy->transform()->SetLocalPosition(
                Match3::SlotCenter(tile.cell, design.width(), design.height(), 0.77f));
        }
        for (const auto& s : design.slots) {
            Engine::GameObject* slot =
                Engine::InstantiateTemplate(Match3::FieldAssistant::kSlotTemplate, folder);
            slot->transform()->SetLocalPosition(
                Match3::SlotCenter(s.position, design.width(), design.height(), 0.77f));
            // Pieces stay where their template puts them relative to the slot.
            for (const auto& content : s.content)
                Engine::InstantiateTemplate(feature + content.name, slot);
        }
        state.PauseTiming();
        Engine::Object::DestroyImmediate(folder);
        setup.runtime.StepFrames(1);
        state.ResumeTiming();
    }
    // Taken from the design, while the builder reports the slots that really exist; equal figures
    // show that both sides made the same number.
    state.counters["slots"] = static_cast<double>(design.slots.size());
}
BENCHMARK(BM_SameTemplatesByHand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
