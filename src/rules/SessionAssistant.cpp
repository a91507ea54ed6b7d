/*
 * Takes a level from start to finish and keeps its board supplied with new pieces. Starting turns
 * a design into a SessionInfo, makes that the current one, points LevelDesign::selected at its
 * design and runs its rule; quitting clears the board and lets the rule go. In between,
 * StartGenerator launches a routine that keeps calling RefillOnce, which counts free cells per
 * column, has Refill::PlanDrop draw the codes and hands them to the column's generator through
 * Access(). A step does nothing until the session has both isPlaying and beginGravity set, so the
 * routine may start before play does.
 */
#include "src/rules/SessionAssistant.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/GameConfig.h"
#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/generation/SlotGenerator.h"
#include "src/rules/BoardSession.h"
#include "src/rules/AutopilotAnswers.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/LevelsManager.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::SessionAssistant)

namespace Match3 {

SessionAssistant::GeneratorAccess& SessionAssistant::Access() {
    // The board's column generator, unless a test installs its own.
    static GeneratorAccess access{[](ISlotModifier* g) { return g ? g->slot.Get() : nullptr; },
                                  [](ISlotModifier* g, int count, int& drawnExt) {
                                      // The cast gives null for a null pointer as well as for a
                                      // modifier that is not a SlotGenerator, so both cases end in
                                      // no codes, a plain code of 0 or no drop.
                                      auto* generator = dynamic_cast<SlotGenerator*>(g);
                                      return generator ? generator->Generate(count, drawnExt)
                                                       : std::vector<int>{};
                                  },
                                  [](ISlotModifier* g) {
                                      auto* generator = dynamic_cast<SlotGenerator*>(g);
                                      return generator ? generator->GeneratePlain() : 0;
                                  },
                                  [](ISlotModifier* g, std::vector<int>& codes) {
                                      if (auto* generator = dynamic_cast<SlotGenerator*>(g))
                                          generator->Routine(codes);
                                  }};
    return access;
}

void SessionAssistant::Awake() {
    random = std::make_unique<Engine::Random::Generator>(Engine::Random::NextUInt());
    BoardSession::InstallHooks();
}

// The slots and the current session are static and outlive this component. When main() already
// names another assistant they are left alone, or closing the old scene would stop the new level.
void SessionAssistant::OnDestroy() {
    slotGenerators.clear();
    // A newer level scene's assistant owns the board by now.
    if (SessionAssistant* newest = main(); newest && newest != this) return;
    if (SessionInfo* session = SessionInfo::current.get()) {
        session->isPlaying = false;
        session->beginGravity = false;
    }
    Slot::ReleaseAll();
}

void SessionAssistant::Initialize() {
    LevelDesign* design = LevelsManager::Inst()->currLevelDesign();
    if (design) StartSession(*design);
}

// The session is built before anything else is touched: if the constructor throws, the running
// session and its coroutines stay as they are and the answer is false.
bool SessionAssistant::StartSession(const LevelDesign& design) {
    std::unique_ptr<SessionInfo> info;
    try {
        info = std::make_unique<SessionInfo>(design);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Level ") + std::to_string(design.number) +
                           ": no session: " + e.what());
        return false;
    }
    StartSession(std::move(info));
    return true;
}

// A null `info` means a start from the selected design. Coroutines are stopped first, so the
// earlier session's refill cannot run on into the new one; they stay stopped even when the start
// fails.
void SessionAssistant::StartSession(std::unique_ptr<SessionInfo> info) {
    StopAllCoroutines();
    if (!info) {
        if (!LevelDesign::selected) {
            Engine::Log::Error("StartSession: no design is selected");
            return;
        }
        try {
            info = std::make_unique<SessionInfo>(*LevelDesign::selected);
        } catch (const std::exception& e) {
            Engine::Log::Error(std::string("StartSession: ") + e.what());
            return;
        }
    }
    // `selected` may point into the session that is destroyed by this assignment. The new session
    // already holds its own clone, and `selected` is moved to it before the rule runs.
    SessionInfo::current = std::move(info);
    // Every reader of the level's design (generators, the quota, gravity) uses the session's copy.
    LevelDesign::selected = &SessionInfo::current->design();
    BoardSession::InstallHooks();
    if (LevelRule* rule = SessionInfo::current->rule.Get()) rule->Run();
    GameConfig* config = GameConfig::TryInst();
    if (config && config->autoPilot) {
        if (ControlAssistant* control = ControlAssistant::main.Get())
            control->ChangeMode(ControlAssistant::ControlMode::Autopilot);
        // The autopilot answers the level's end too.
        if (!gameObject()->GetComponent<AutopilotAnswers>()) gameObject()->AddComponent<AutopilotAnswers>();
    }
}

// The session object stays in `current`, but without a rule and with both play flags off.
// `selected` is cleared because it points into that session's design, which the next start
// destroys.
void SessionAssistant::Quit() {
    StopAllCoroutines();
    BoardSession::RemoveField();
    BoardSession::RaiseLevelLeft();
    slotGenerators.clear();
    ILiveContent::Clear();
    ISlotContent::Clear();
    Slot::ReleaseAll();
    SessionInfo::RemoveSavedSession();
    if (SessionInfo* session = SessionInfo::current.get()) {
        if (LevelRule* rule = session->rule.Get()) RuleLoader::Recycle(rule);
        session->rule.Reset();
        session->isPlaying = false;
        session->beginGravity = false;
    }
    LevelDesign::selected = nullptr;
    LevelsManager::Inst()->ClearCurrentDesign();
}

// There is one generator per column: registering a column again replaces the earlier entry.
void SessionAssistant::registerSlotGenerator(int column, ISlotModifier* generator) {
    slotGenerators[column] = generator;
}

int SessionAssistant::ExtensionsOnBoard(int elementId) const {
    int count = 0;
    for (Slot* slot : Slot::allActive.Slots())
        if (IChip* chip = slot->chip(); chip && chip->elementId == elementId) ++count;
    return count;
}

void SessionAssistant::StartGenerator() {
    // The amount is reduced in place: 10 with 3 such elements on the board leaves 7. Each call
    // subtracts again, so call this once per session, after the field has been filled.
    if (LevelDesign* design = LevelDesign::selected; design && design->generatorExtension.elementId > 0)
        design->generatorExtension.amount -= ExtensionsOnBoard(design->generatorExtension.elementId);
    StartCoroutine(Routine());
}

Engine::Routine SessionAssistant::Routine() {
    // The loop has no exit of its own; StopAllCoroutines in StartSession and Quit ends it.
    while (true) {
        co_await Engine::WaitForSeconds(kRefillInterval);
        RefillOnce();
    }
}

bool SessionAssistant::RefillOnce() {
    SessionInfo* session = SessionInfo::current.get();
    if (!session || !session->isPlaying || !session->beginGravity || !IsActiveAndEnabled()) return false;
    const GeneratorAccess& access = Access();
    if (!access.slot || !access.generate) return false;
    newElements.clear();
    emptyCounts.clear();
    auto freeCell = [](Slot* s) { return s && !s->chip() && !s->block() && !Slot::IsOccupied(s); };
    bool work = false;
    const int width = session->design().width();
    for (int column = 0; column < width; ++column) {
        auto it = slotGenerators.find(column);
        if (it == slotGenerators.end() || !it->second) continue;
        Slot* at = access.slot(it->second.Get());
        if (!at) continue;
        // A column asks for pieces only while its entry slot is free, and then for one per free
        // cell: with the entry and two other cells free the count is 3, with the entry taken it is
        // 0 however many others are free.
        int count = 0;
        if (freeCell(at))
            for (Slot* slot : Slot::allActive.Slots())
                if (slot->position.x == column && freeCell(slot)) ++count;
        emptyCounts[column] = count;
        if (count >= 1) work = true;
    }
    if (!work) return false;

    const LevelDesign* selected = LevelDesign::selected;
    Refill::Quota quota;
    if (selected)
        quota = {selected->generatorExtension.elementId, selected->generatorExtension.amount,
                 selected->generatorExtension.max, selected->generatorExtension.min};
    const int extId = session->design().generatorExtension.elementId;
    const int onBoard = extId >= 1 ? ExtensionsOnBoard(quota.elementId) : 0;

    // The draws use two random streams, the engine's shared one and the assistant's own, which
    // Awake must have created by now.
    Refill::QuotaDraws draws{[] { return Engine::Random::Value(); }, [this] { return random->Range(0, 100); },
                             [this, &access](int column) {
                                 auto it = slotGenerators.find(column);
                                 return it != slotGenerators.end() && it->second && access.generatePlain
                                            ? access.generatePlain(it->second.Get())
                                            : 0;
                             }};
    newElements = Refill::PlanDrop(
        emptyCounts,
        [this, &access](int column, int count, int& drawnExt) {
            return access.generate(slotGenerators[column].Get(), count, drawnExt);
        },
        quota, onBoard, draws,
        [this](Refill::DropCodes& codes) {
            // Listeners can read the drawn codes in newElements during the event; the plan's
            // result overwrites them once PlanDrop returns.
            newElements = codes;
            OnDrop.Invoke(emptyCounts, slotGenerators);
        });
    for (auto& [column, codes] : newElements) {
        if (codes.empty()) continue;
        // Looked up afresh, since OnDrop listeners receive slotGenerators by reference and may
        // have changed it.
        auto it = slotGenerators.find(column);
        if (it != slotGenerators.end() && it->second && access.drop) access.drop(it->second.Get(), codes);
    }
    return true;
}

} // namespace Match3
