#pragma once
#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Coroutine.h"
#include "pieces/PieceBoard.h"
#include "src/app/EventManager.h"
#include "src/boosters/IBooster.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/MatchClickRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"

// A board of the game's pieces with a booster on it: every slot hit that destroys a piece is traced
// with the frame it came in, and the booster's announcements, level counters and guide steps are
// collected. Gravity is held so that the trace shows the booster's own hits only.
namespace BoosterTest {

using namespace Match3;

struct Hit {
    int2 cell;
    int frame;
};

// The shipped tables' open mark as it was before the board opened them: given back after the board
// has closed them, so the tests that follow see no tables, as they would on their own.
class TablesMarkKept {
public:
    TablesMarkKept() : m_inited(Table::Inited) {}
    ~TablesMarkKept() { Table::Inited = m_inited; }

private:
    bool m_inited;
};

class BoosterBoard : private TablesMarkKept, public PieceTest::PieceBoard {
public:
    ControlAssistant* control = Engine::GameObject::Create("Control")->AddComponent<ControlAssistant>();
    std::vector<Hit> hits;
    std::vector<int> launches;
    int cancels = 0;
    std::map<std::string, int> counters;
    std::vector<std::pair<int, int>> guides;

    BoosterBoard() {
        ControlAssistant::main = control;
        Project::onSlotContentPrepareToDestroy.Add(m_trace);
        EventManager::Subscribe(EventManagerType::BoosterLaunch, this, &BoosterBoard::OnLaunch);
        EventManager::Subscribe(EventManagerType::BoosterCancle, this, &BoosterBoard::OnCancel);
        m_guide = RuleSeams::Get().advanceGuideAt;
        RuleSeams::Get().advanceGuideAt = [this](int id, int step) { guides.emplace_back(id, step); };
    }
    ~BoosterBoard() {
        SessionInfo::current.reset();
        RuleLoader::load = nullptr;
        RuleLoader::recycle = nullptr;
        RuleSeams::Get().advanceGuideAt = m_guide;
        EventManager::Unsubscribe(EventManagerType::BoosterLaunch, this, &BoosterBoard::OnLaunch);
        EventManager::Unsubscribe(EventManagerType::BoosterCancle, this, &BoosterBoard::OnCancel);
        Project::onSlotContentPrepareToDestroy.Remove(m_trace);
        ControlAssistant::main = nullptr;
    }

    // Builds the board with gravity held and the level counters recorded.
    bool Make(const std::vector<std::string>& rows) {
        const bool built = Build(rows);
        BoardHooks::Get().beginGravity = [] { return false; };
        BoardHooks::Get().addLevelCounter = [this](const std::string& name, int amount) { counters[name] += amount; };
        return built;
    }

    // A level session over the built board with `moves` moves and the tap rule.
    void BeginSession(int moves) {
        RuleLoader::load = [] { return Engine::GameObject::Create("MatchClick")->AddComponent<MatchClickRule>(); };
        RuleLoader::recycle = [](LevelRule* rule) { Engine::GameObject::Destroy(rule->gameObject()); };
        design.movesCount = moves;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
    }
    int Moves() const { return SessionInfo::current->GetMovesCount(); }

    template <class T> T* Booster() {
        T* booster = Engine::GameObject::Create("Booster")->AddComponent<T>();
        ILiveContent::Add(booster);
        booster->Initialize();
        return booster;
    }

    // Runs `booster`, tapping `pick` (when given) a few frames in, until its routine ends or `limit`
    // seconds have passed; true when it ended.
    bool Run(IBooster* booster, Slot* pick, float limit = 6.f) {
        m_run = booster->StartCoroutine(booster->Logic());
        runtime.StepFrames(3);
        if (pick) control->onClick.Invoke(pick);
        for (int i = 0; i < static_cast<int>(limit * 60) && m_run.IsRunning(); ++i) runtime.StepFrames(1);
        return !m_run.IsRunning();
    }
    bool Running() const { return m_run.IsRunning(); }
    // Ends the booster's routine from outside, as a level quit does.
    void Stop() { m_run.Stop(); }
    void Start(IBooster* booster) { m_run = booster->StartCoroutine(booster->Logic()); }

    std::vector<int2> Cells() const {
        std::vector<int2> cells;
        for (const Hit& h : hits) cells.push_back(h.cell);
        return cells;
    }
    // Seconds from the launch to each hit.
    std::vector<float> TimesFromLaunch() const {
        std::vector<float> times;
        for (const Hit& h : hits)
            times.push_back(launches.empty() ? -1.f : static_cast<float>(h.frame - launches.front()) / 60.f);
        return times;
    }

private:
    void OnLaunch(const std::any&) { launches.push_back(Engine::Time::FrameCount()); }
    void OnCancel(const std::any&) { ++cancels; }

    Engine::Delegate<void(ISlotContent*)> m_trace{[this](ISlotContent* c) {
        if (c && c->slot) hits.push_back({c->slot->position, Engine::Time::FrameCount()});
    }};
    std::function<void(int, int)> m_guide;
    Engine::Coroutine m_run;
};

} // namespace BoosterTest
