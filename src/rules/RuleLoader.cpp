#include "src/rules/RuleLoader.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/assets/Res.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"

namespace Match3 {

LevelRule* RuleLoader::Load() {
    if (load) return load();
    try {
        Engine::GameObject* object =
            Framework::Asset::Res::LoadResource<Engine::GameObject>(SessionInfo::RulePath, false);
        if (!object) return nullptr;
        LevelRule* rule = object->GetComponent<LevelRule>();
        if (!rule) Engine::Log::Error(SessionInfo::RulePath + " holds no level rule");
        return rule;
    } catch (const std::exception& e) {
        Engine::Log::Error(SessionInfo::RulePath + ": " + e.what());
        return nullptr;
    }
}

void RuleLoader::Recycle(LevelRule* rule) {
    if (!rule) return;
    // Quit is called from inside the rule's own session routine (at the end of a win or a loss):
    // recycling now would end that routine under its feet. The rule hands itself back once it ends.
    if (rule->RecycleMustWait()) {
        rule->RecycleWhenDone();
        return;
    }
    if (recycle) {
        recycle(rule);
        return;
    }
    Framework::Asset::Res::Recycle(Engine::Handle<Engine::Object>(rule->gameObject()));
}

} // namespace Match3
