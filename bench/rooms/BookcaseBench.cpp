// Opening the collection book to its first frame and paging through every page (the panel's set-up:
// fifteen slots cloned and placed, the page markers, each page's pictures looked up) against
// instantiating the book's template and cloning its slot fifteen times by hand in the same run.
// Target: opening and paging within twice the hand-made book.
#include <benchmark/benchmark.h>

#include "../support/PanelWorld.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/app/GameConfig.h"
#include "src/lobby/home/UIBookcase.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

namespace {

using World = Bench::PanelWorld;

World& TheWorld() {
    static World world;
    return world;
}

void BM_OpenBookcaseAndPageThrough(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        // An empty pool of closed panels, so the book is built from its template every time.
        state.PauseTiming();
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        state.ResumeTiming();
        BaseUI* panel = w.ui->ShowUI(UIBookcase::Path);
        auto* book = dynamic_cast<UIBookcase*>(panel);
        if (!book) {
            state.SkipWithError("the bookcase did not open");
            break;
        }
        w.rt.StepFrames(1);
        while (book->curPage < book->totalPage)
            book->NextPage();
        benchmark::DoNotOptimize(book);
        state.PauseTiming();
        w.ui->CloseUI(panel, nullptr, true);
        w.rt.StepFrames(2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenBookcaseAndPageThrough)->Unit(benchmark::kMillisecond);

void BM_InstantiateBookcaseWith15SlotsByHand(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Engine::GameObject* go =
            Engine::InstantiateTemplate(UIBookcase::Path, w.ui->GetCommonLayer()->gameObject());
        Engine::GameObject* slot = go ? go->FindChild("root/Bg/PagePanel/OwnItem") : nullptr;
        if (!slot) {
            state.SkipWithError("no slot template");
            break;
        }
        for (int k = 0; k < UIBookcase::SlotsPerPage; ++k)
            benchmark::DoNotOptimize(Engine::Instantiate(*slot, go->FindChild("root/Bg/PagePanel")));
        w.rt.StepFrames(1);
        state.PauseTiming();
        Engine::Object::Destroy(go);
        w.rt.StepFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateBookcaseWith15SlotsByHand)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
