/*
 * Runs a list of boosters one at a time as a single routine and lets a cancel reach the one in
 * progress. A queued entry serves only as a name and a source: a new content is made from the
 * name, kept in the handle that the cancel reads, and awaited until its logic ends. The reported
 * mode and that handle are then cleared, also when no booster could be made.
 */
#include "src/rules/BoosterAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/kit/Utils.h"
#include "src/rules/BoosterAccess.h"
#include "src/rules/LevelRule.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::BoosterAssistant)

namespace Match3 {

void BoosterAssistant::Log(const std::string& text) {
    SessionInfo* session = SessionInfo::current.get();
    if (LevelRule* rule = session ? session->rule.Get() : nullptr)
        rule->Log(text);
    else
        DebugUtil::Log("LR:" + text);
}

Engine::Routine BoosterAssistant::Run(std::vector<Engine::Handle<ILiveContent>> boosters) {
    // The assistant may go with its scene while a booster runs on the rule's routine.
    Engine::Handle<BoosterAssistant> self(this);
    for (const Engine::Handle<ILiveContent>& listed : boosters) {
        ILiveContent* queued = listed.Get();
        if (!queued) {
            Log("Run Booster: a queued booster is gone");
            continue;
        }
        // The name is copied because the queued content may be gone when the closing log line
        // needs it.
        const std::string name = queued->gameObject()->Name();
        Log("Run Booster:" + name);
        ILiveContent* content = Boosters::Make(name);
        IBoosterLogic* booster = Boosters::Logic(content);
        if (booster) {
            currentLogic = content;
            if (FieldAssistant* field = FieldAssistant::main())
                if (Engine::GameObject* folder = field->sceneFolder.Get())
                    content->transform()->SetParent(folder->transform(), false);
            Utils::Reset(content->transform());
            content->Initialize();
            // Set before the logic starts, so the booster can read its source from the first step.
            if (IBoosterLogic* from = Boosters::Logic(listed.Get())) booster->source = from->source;
            co_await booster->Logic();
            if (!self) co_return;
        }
        Log("Finsh Booster:" + name);
        boosterMode.reset();
        currentLogic.Reset();
    }
}

void BoosterAssistant::Cancel() {
    // The flag is set even when no booster runs or the running one ignores a cancel.
    CancelBooster = true;
    if (IBoosterLogic* booster = Boosters::Logic(currentLogic.Get()); booster && booster->IsMultipleUse())
        booster->Cancel();
}

} // namespace Match3
