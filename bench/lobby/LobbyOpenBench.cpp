// Opening the home panel to its first frame (the panel manager's open with the lobby's set-up: the
// characters and their tasks, the buttons, the bar, the resume's replay built) against instantiating
// the same template raw in the same run, with the empty panel's open and the reopen of a closed lobby
// (handed out again from the pool of closed panels) beside. Target: a first open within twice the raw
// instantiation. Also the chapter reward panel with its eight-item gift box to its first frame,
// against instantiating the panel's, the box's and the items' templates raw (target: within twice).
#include <benchmark/benchmark.h>

#include "../support/PanelWorld.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/lobby/GiftBox.h"
#include "src/lobby/GiftBoxItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UIChapterRewardPanel.h"
#include "src/lobby/UILobby.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIModuleEnum.h"
#include "src/ui/UIRes.h"

namespace {

// The panel world, with the tasks read for the lobby.
struct World : Bench::PanelWorld {
    World() { TaskLogic::Inst()->Init(); }
};

World& TheWorld() {
    static World world;
    return world;
}

// Opens a panel by path to its first frame, then closes it outside the timing. Fresh: with an empty
// pool of closed panels, so the panel is built from its template (a first open); otherwise the closed
// panel is handed out again (every later open).
void OpenPanel(benchmark::State& state, const char* path, bool enter, bool fresh) {
    World& w = TheWorld();
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
            state.ResumeTiming();
        }
        BaseUI* panel = w.ui->ShowUI(path);
        if (!panel) {
            state.SkipWithError("the panel did not open");
            break;
        }
        if (enter)
            if (auto* lobby = dynamic_cast<UILobby*>(panel)) lobby->EnterScene();
        w.rt.StepFrames(1);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        w.ui->CloseUI(panel, nullptr, true);
        w.rt.StepFrames(2);
        if (w.ui->GetUI(path)) state.SkipWithError("the panel stayed open");
        state.ResumeTiming();
    }
}

void BM_OpenLobbyToFirstFrame(benchmark::State& state) {
    OpenPanel(state, UILobby::Path, true, true);
}
BENCHMARK(BM_OpenLobbyToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ReopenLobbyToFirstFrame(benchmark::State& state) {
    OpenPanel(state, UILobby::Path, true, false);
}
BENCHMARK(BM_ReopenLobbyToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_InstantiateLobbyTemplateRaw(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Engine::GameObject* go =
            Engine::InstantiateTemplate(UILobby::Path, w.ui->GetCommonLayer()->gameObject());
        w.rt.StepFrames(1);
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        Engine::Object::Destroy(go);
        w.rt.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateLobbyTemplateRaw)->Unit(benchmark::kMillisecond);

void BM_OpenEmptyPanel(benchmark::State& state) {
    OpenPanel(state, UIModuleEnum::UIEmptyPanel, false, true);
}
BENCHMARK(BM_OpenEmptyPanel)->Unit(benchmark::kMillisecond);

// The reward panel of a completed chapter 2 (its eight-item gift box) to its first frame, against
// instantiating the panel's, the box's and the eight items' templates raw. Target: within twice the raw.
void CompleteChapterTwo() {
    UserBo& user = UserLogic::Inst()->User;
    user.SetChapterStatus(1, 3);
    user.SetChapterStatus(2, 2);
    TaskLogic::Inst()->Init();
}

void DropTipLayer(World& w) {
    Engine::GameObject* layer = w.ui->GetTipLayer()->gameObject();
    for (int i = layer->transform()->ChildCount() - 1; i >= 0; --i)
        Engine::Object::Destroy(layer->transform()->GetChild(i)->gameObject());
}

void BM_OpenChapterRewardToFirstFrame(benchmark::State& state) {
    World& w = TheWorld();
    CompleteChapterTwo();
    for (auto _ : state) {
        state.PauseTiming();
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        state.ResumeTiming();
        auto* panel = dynamic_cast<UIChapterRewardPanel*>(w.ui->ShowUI(UIChapterRewardPanel::Path, true));
        if (!panel || !panel->Box() || panel->Box()->Items().size() != 8) {
            state.SkipWithError("the panel did not open with its eight goods");
            break;
        }
        w.rt.StepFrames(1);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        w.ui->CloseUI(panel, nullptr, true);
        w.rt.StepFrames(40);
        DropTipLayer(w);
        w.rt.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChapterRewardToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_InstantiateChapterRewardTemplatesRaw(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Engine::GameObject* panel =
            Engine::InstantiateTemplate(UIChapterRewardPanel::Path, w.ui->GetCommonLayer()->gameObject());
        Engine::GameObject* box =
            Engine::InstantiateTemplate(GiftBox::Path, w.ui->GetTipLayer()->gameObject());
        for (int i = 0; i < 8; ++i)
            Engine::InstantiateTemplate(GiftBoxItem::Path, box);
        w.rt.StepFrames(1);
        benchmark::DoNotOptimize(panel);
        state.PauseTiming();
        Engine::Object::Destroy(panel);
        Engine::Object::Destroy(box);
        w.rt.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateChapterRewardTemplatesRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
