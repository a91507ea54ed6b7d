// Refusing a template whose nested templates fan out into 1,111,111 objects (six levels, each including
// the next ten times), against building a 1,111-object template of the same shape in the same run. The
// budget check reads the few files and counts each once, so the refusal costs about what reading them
// does. Target: the refusal well under a second (it is what stands between a hostile template and
// memory exhaustion), and cheaper than building the small template.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"

namespace {

// Level n includes level n - 1 ten times; level 1 has ten plain children.
class FanSource : public Engine::AssetSource {
public:
    using AssetSource::Load;
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override {
        if (type != std::type_index(typeid(Engine::Template)) || path.size() != 2 || path[0] != 'L')
            return nullptr;
        auto& cached = m_cache[std::string(path)];
        if (!cached) cached = Engine::Template::Parse(Text(path[1] - '0'), std::string(path));
        return cached;
    }

private:
    static std::string Text(int level) {
        std::string children;
        for (int i = 0; i < 10; ++i) {
            if (i) children += ", ";
            children += "{\"name\": \"part" + std::to_string(i) + "\"";
            if (level > 1) children += ", \"template\": \"L" + std::to_string(level - 1) + "\"";
            children += "}";
        }
        return "{\"name\": \"L" + std::to_string(level) + "\", \"children\": [" + children + "]}";
    }
    std::map<std::string, std::shared_ptr<Engine::Template>> m_cache;
};

void Run(benchmark::State& state, const char* top, bool expectBuilt) {
    Engine::Log::SetEchoToStderr(false);
    Engine::Runtime rt;
    for (auto _ : state) {
        // A fresh source each time, so reading the files is part of the cost.
        Engine::Assets::SetSource(std::make_unique<FanSource>());
        Engine::GameObject* go = Engine::InstantiateTemplate(top);
        if ((go != nullptr) != expectBuilt) state.SkipWithError("unexpected result");
        if (go) Engine::GameObject::DestroyImmediate(go);
    }
    Engine::Assets::SetSource(nullptr);
}

void BM_BuildSmallFannedTemplate(benchmark::State& state) {
    Run(state, "L3", true);
}
BENCHMARK(BM_BuildSmallFannedTemplate)->Unit(benchmark::kMicrosecond);

void BM_RefuseMillionObjectTemplate(benchmark::State& state) {
    Run(state, "L6", false);
}
BENCHMARK(BM_RefuseMillionObjectTemplate)->Unit(benchmark::kMicrosecond);

} // namespace
