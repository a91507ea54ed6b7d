// Building every story's records (each dialog's script cut into sections and commands, every variant of
// the answer dialogs) from the loaded rows of both languages, against the JSON library parsing the same
// two table files. Target: building the stories takes at most three times the plain parse.
#include "src/lobby/story/StoryBo.h"
#include "src/tables/DialogTables.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace {

std::string ContentFile(const std::string& rel) {
    std::ifstream in(std::string(LV_SOURCE_DIR) + "/content/bundles/" + rel, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts{ContentFile("Table/Dialog.json"),
                                                ContentFile("Table/Dialog_CHN.json")};
    return texts;
}

// The rows of both languages as the table layer holds them.
const std::deque<Framework::Tables::TableDialog>& Rows() {
    static const std::deque<Framework::Tables::TableDialog> rows = [] {
        std::deque<Framework::Tables::TableDialog> out;
        for (const std::string& text : Texts())
            for (const auto& cell : Engine::Json::parse(text))
                Framework::Tables::TableDialog::ReadColumns(out.emplace_back(), cell);
        return out;
    }();
    return rows;
}

void BM_BuildStoriesOfBothLanguages(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const auto& rows = Rows();
    size_t sections = 0;
    for (auto _ : state) {
        std::map<std::string, StoryBo> stories;
        for (const auto& row : rows) {
            const std::string key = row.Group.value_or("");
            auto it = stories.try_emplace(key, key).first;
            it->second.AddDialog(DialogBo(&row));
        }
        for (auto& [key, story] : stories)
            for (DialogBo& dialog : story.Dialogs) {
                if (dialog.IsAnswer())
                    for (size_t i = 0;
                         i < DialogBo::AnswerVariants(dialog.Content(), dialog.QuestionId()).size(); ++i)
                        dialog.ParseByAnswer(static_cast<int>(i));
                sections += dialog.Sections().size();
            }
        benchmark::DoNotOptimize(stories);
    }
    state.counters["sections"] = static_cast<double>(sections) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BuildStoriesOfBothLanguages);

void BM_JsonParseOfBothTables(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            auto doc = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(doc);
        }
    }
}
BENCHMARK(BM_JsonParseOfBothTables);

} // namespace

BENCHMARK_MAIN();
