/*
 * Runs one level guide at a time. StartLevelGuide collects and checks the level's rows, builds a
 * step machine and hands it the overlay, a step reporter, a delay and two end callbacks. The
 * machine reports back through OnTutorialFinish or OnTutorialSkip, which both run the level's
 * callback, while CancelLevelGuide drops it. These three ends meet in EndLevelGuide, which clears
 * the rows, parks the machine and releases the autopilot. Install ties the board, rule and
 * interface hooks to the manager that exists when a hook is called.
 */
#include "src/tutorial/GuideManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "src/app/GameConfig.h"
#include "src/board/BoardHooks.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/level_ui/booster/BoosterItem.h"
#include "src/level_ui/hud/LevelBottom.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/RuleSeams.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"
#include "src/tables/Table.h"
#include "src/tables/TableBI.h"
#include "src/tutorial/BoosterTutorial.h"
#include "src/tutorial/CollectGoalTutorial.h"
#include "src/tutorial/CombineBombTutorial.h"
#include "src/tutorial/CommonTutorial.h"
#include "src/tutorial/GuideAutopilot.h"
#include "src/tutorial/GuideRowCheck.h"
#include "src/tutorial/UITutorialPanel.h"

namespace {

std::string Prefix(int level) {
    return "Level guide " + std::to_string(level);
}

} // namespace

void GuideManager::OnAwake() {
    using Framework::Storage::StorageManager;
    using Framework::Storage::StorageUserInfo;
    // If the storage is not ready yet, finishLevel stays as it is and FinishedBefore reads the
    // store later.
    if (StorageManager* storage = StorageManager::Inst(); storage && storage->Inited())
        finishLevel = storage->GetStorage<StorageUserInfo>().GuideFinishLevel();
}

// Reads the store anew on each call and takes the larger value: with finishLevel 3 and a stored 5,
// level 4 plays without its guide and level 5 still gets one.
int GuideManager::FinishedBefore() const {
    using Framework::Storage::StorageManager;
    using Framework::Storage::StorageUserInfo;
    int stored = 0;
    if (StorageManager* storage = StorageManager::Inst(); storage && storage->Inited())
        stored = storage->GetStorage<StorageUserInfo>().GuideFinishLevel();
    return std::max(finishLevel, stored);
}

// Call it between guides: the previous overlay is destroyed here, and a running machine holds a
// plain pointer to it.
void GuideManager::SetOverlay(std::unique_ptr<GuideOverlay> overlay) {
    m_overlay = std::move(overlay);
}

GuideOverlay& GuideManager::Overlay() {
    // The panel overlay is made only on first use, so one given earlier through SetOverlay stays.
    if (!m_overlay) m_overlay = std::make_unique<PanelGuideOverlay>();
    return *m_overlay;
}

// Turns the first row's logic text into a machine. The text is not the class name ("CollectTarget"
// gives CollectGoalTutorial), and an unknown or empty text falls through to CommonTutorial.
std::unique_ptr<BaseTutorial> GuideManager::MakeMachine(int level, const std::string& logic) {
    if (logic == "CollectTarget") return std::make_unique<CollectGoalTutorial>(level, levelTutorials);
    if (logic == "CombineBomb") return std::make_unique<CombineBombTutorial>(level, levelTutorials);
    if (logic == "BoosterTutorial") return std::make_unique<BoosterTutorial>(level, levelTutorials);
    if (logic == "BoosterShuffleTutorial")
        return std::make_unique<BoosterShuffleTutorial>(level, levelTutorials);
    return std::make_unique<CommonTutorial>(level, levelTutorials);
}

void GuideManager::StartLevelGuide(int level, std::function<void()> finishCallback) {
    // A machine of the level before would run its callback on this board: it is cancelled instead.
    if (tutorialLogic) CancelLevelGuide();
    // Comes after the cancel above, which has just parked its machine here, so that one is freed
    // too.
    m_retired.reset();
    curIndex = -1;
    levelTutorials.clear();
    // A player marked past the guides (the simulator's) plays the level as it is.
    if (level < FinishedBefore()) {
        if (finishCallback) finishCallback();
        return;
    }
    try {
        for (Row* row : ::Table::LevelTutorial.GetAll())
            if (row && row->Level == level) levelTutorials.push_back(row);
    } catch (const std::exception& e) {
        Engine::Log::Error(Prefix(level) + ": the tutorial table cannot be read: " + e.what());
        // Rows gathered before the exception are dropped as well, so a half-read guide does not
        // start; the level goes on through the empty case below.
        levelTutorials.clear();
    }
    const GameConfig* config = GameConfig::TryInst();
    if (levelTutorials.empty() || (config && config->HideGuide)) {
        levelTutorials.clear();
        if (finishCallback) finishCallback();
        return;
    }
    // The first row after sorting picks the machine and gives GetTutorialMsg its tag. Rows with
    // equal indexes keep their table order.
    std::stable_sort(levelTutorials.begin(), levelTutorials.end(),
                     [](const Row* a, const Row* b) { return a->index < b->index; });

    // The machine stays local until the row check has passed, so a refused guide never shows up in
    // GuideLevel or OnTutorialContinue.
    std::unique_ptr<BaseTutorial> machine = MakeMachine(level, levelTutorials[0]->TutorialLogic.value_or(""));
    std::string ids;
    for (const Row* row : levelTutorials)
        ids += (ids.empty() ? "" : ",") + std::to_string(row->Id);
    Engine::Log::Info(Prefix(level) + ": " + machine->Name() + " rows " + ids);

    GuideRowCheck::Board board;
    board.isActiveCell = isActiveCell ? isActiveCell : [](Match3::int2 cell) {
        return Match3::Slot::allActive.Get(cell) != nullptr;
    };
    board.hasNode = [this](const std::string& path) { return Overlay().HasNode(path); };
    if (std::optional<std::string> failure = GuideRowCheck::Check(machine->Name(), levelTutorials, board)) {
        Engine::Log::Warning(Prefix(level) + " skipped: " + *failure);
        // Without this GetTutorialMsg would go on giving the tag of a guide that does not run.
        levelTutorials.clear();
        if (finishCallback) finishCallback();
        return;
    }

    m_level = level;
    _guideFinishCallback = std::move(finishCallback);
    // The machine's hooks are all set before Init, which may already use them.
    machine->overlay = &Overlay();
    machine->reportStep = [](int id) { Framework::Tables::TableBI::Guild_succeed(id); };
    machine->after = [this](float seconds, std::function<void()> then) { After(seconds, std::move(then)); };
    machine->OnTutorialFinishCallBack = [this] { OnTutorialFinish(); };
    machine->OnTutorialSkipCallBack = [this](const std::string& reason) { OnTutorialSkip(reason); };
    tutorialLogic = std::move(machine);
    // Removing first keeps a single subscription even if an earlier one is still there.
    Match3::Project::onLevelEnd.Remove({this, &GuideManager::OnLevelLeft});
    Match3::Project::onLevelEnd.Add({this, &GuideManager::OnLevelLeft});
    // The pilot is put on hold before Init brings the machine to life.
    HoldAutopilot(true);
    tutorialLogic->Init();
}

void GuideManager::OnTutorialFinish() {
    Engine::Log::Info(Prefix(m_level) + " finished");
    // Moved out first because EndLevelGuide clears the member. It runs last, when the guide's
    // state is already reset, so it may start another guide.
    std::function<void()> callback = std::move(_guideFinishCallback);
    EndLevelGuide();
    if (callback) callback();
}

// Ends like a finished guide apart from the warning: the level still gets its callback and can go
// on.
void GuideManager::OnTutorialSkip(const std::string& reason) {
    Engine::Log::Warning(Prefix(m_level) + " skipped: " + reason);
    std::function<void()> callback = std::move(_guideFinishCallback);
    EndLevelGuide();
    if (callback) callback();
}

// Does nothing without a running machine, so a level end after a finished guide is harmless.
void GuideManager::CancelLevelGuide() {
    if (!tutorialLogic) return;
    tutorialLogic->Cancel();
    // Logged before EndLevelGuide, which sets m_level back to 0.
    Engine::Log::Info(Prefix(m_level) + " cancelled");
    _guideFinishCallback = nullptr;
    EndLevelGuide();
}

void GuideManager::OnLevelLeft() {
    CancelLevelGuide();
}

// The shared end of a guide. Parking the machine leaves tutorialLogic null, so GuideLevel answers
// 0 and later taps on the continue mask are ignored.
void GuideManager::EndLevelGuide() {
    _guideFinishCallback = nullptr;
    levelTutorials.clear();
    RetireMachine();
    HoldAutopilot(false);
    Match3::Project::onLevelEnd.Remove({this, &GuideManager::OnLevelLeft});
    m_level = 0;
}

void GuideManager::RetireMachine() {
    // The machine may be running one of its own handlers right now: it goes at the next start.
    if (tutorialLogic) m_retired = std::move(tutorialLogic);
}

// A tap on the mask counts only while the machine has a step waiting in OnNext.
void GuideManager::OnTutorialContinue() {
    if (!tutorialLogic || !tutorialLogic->OnNext) return;
    // A copy: the step clears its own OnNext while it runs.
    const std::function<void()> next = tutorialLogic->OnNext;
    next();
}

std::optional<std::string> GuideManager::GetTutorialMsg() const {
    if (levelTutorials.empty() || !levelTutorials[0]) return std::nullopt;
    return levelTutorials[0]->Msg;
}

void GuideManager::HoldAutopilot(bool hold) {
    const GameConfig* config = GameConfig::TryInst();
    // The pilot component is touched only when the game plays itself; in ordinary play none is
    // added.
    if (!GuideAutopilot::playAsPlayer && (!config || !config->autoPilot)) return;
    GuideAutopilot* pilot = gameObject()->GetComponent<GuideAutopilot>();
    if (!pilot) pilot = gameObject()->AddComponent<GuideAutopilot>();
    if (hold)
        pilot->Hold();
    else
        pilot->Release();
}

void GuideManager::After(float seconds, std::function<void()> then) {
    StartCoroutine(Delay(seconds, std::move(then)));
}

// The coroutine outlives the call that started it, so both parameters are taken by value and live
// in its frame; a reference could dangle after the wait.
Engine::Routine GuideManager::Delay(float seconds, std::function<void()> then) {
    co_await Engine::WaitForSeconds(seconds);
    if (then) then();
}

// Each hook looks the manager up when it is called, so Install may run before one exists. Without
// a manager the answers are neutral: no cell is reserved, there is no message and input stays
// open.
void GuideManager::Install() {
    Match3::RuleSeams& seams = Match3::RuleSeams::Get();
    // `done` has to run without a manager too, or the caller would wait for a guide that never
    // starts.
    seams.startLevelGuide = [](int level, std::function<void()> done) {
        if (GuideManager* manager = GuideManager::Inst())
            manager->StartLevelGuide(level, std::move(done));
        else if (done)
            done();
    };
    seams.advanceGuideAt = [](int guideId, int step) {
        if (GuideManager* manager = GuideManager::Inst()) manager->AdvanceGuideAt(guideId, step);
    };
    Match3::BoardHooks::Get().isCellReserved = [](Match3::int2 cell) {
        GuideManager* manager = GuideManager::Inst();
        return manager && manager->isBeenOccupied(cell);
    };
    BoosterItem::guideMessage = [] {
        GuideManager* manager = GuideManager::Inst();
        return manager ? manager->GetTutorialMsg() : std::nullopt;
    };
    UITutorialPanel::onContinue = [] {
        if (GuideManager* manager = GuideManager::Inst()) manager->OnTutorialContinue();
    };
    LevelBottom::canInteractive = [] {
        GuideManager* manager = GuideManager::Inst();
        return !manager || manager->CanInteractive();
    };
}
