#include "SimRunner.h"

#include <memory>

#include "FakeGateway.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Json.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/app/SceneLoadManager.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/BoardHash.h"
#include "src/rules/LevelRule.h"
#include "src/rules/LevelsManager.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/net/RpcSender.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tutorial/GuideManager.h"

namespace Sim {

namespace {

// Frames a run may take after its end to leave the level before the next one starts anyway.
constexpr int kLeaveBound = 1200;

bool SceneIs(const char* name) {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->Name() == name;
}

bool Switching() {
    SceneLoadManager* loader = SceneLoadManager::Inst();
    return loader && loader->IsSwitching();
}

} // namespace

uint64_t RunSeed(int level, int seed) {
    // SplitMix64 of the pair, so neighbouring levels and seeds do not share streams.
    uint64_t z = (static_cast<uint64_t>(level) << 32) ^ static_cast<uint32_t>(seed);
    z += 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void SimRunner::OnDestroy() { Match3::Project::ClearDelegates(); }

void SimRunner::Update() {
    if (gateway) gateway->Pump();
    switch (m_phase) {
    case Phase::Next:
        if (m_job >= jobs.size()) {
            m_phase = Phase::Done;
            if (finished) finished(m_results);
            return;
        }
        if (Switching()) return;
        StartRun();
        return;
    case Phase::Playing:
        ++m_frames;
        Observe();
        if (m_ended) {
            Finish(m_outcome);
        } else if (m_frames >= frameBound) {
            Finish(Outcome::Stall);
        }
        return;
    case Phase::Leaving:
        // The end is answered (the panel closed, the offer declined) and the level left before the
        // next run starts.
        if (++m_leaveFrames > kLeaveBound || (!Switching() && !SceneIs("Game"))) m_phase = Phase::Next;
        return;
    case Phase::Done:
        return;
    }
}

namespace {
constexpr int kPastEveryGuide = 1 << 30;
}

void SimRunner::StartRun() {
    const Job job = jobs[m_job];
    m_run = RunResult{};
    m_run.level = job.level;
    m_run.seed = job.seed;
    m_errors = 0;
    m_frames = 0;
    m_leaveFrames = 0;
    m_ended = false;
    m_session = nullptr;

    // A fresh player who has reached the level and holds one of each booster the run names.
    Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    Engine::Json props = Engine::Json::array();
    for (const std::vector<int>* list : {&frontBoosters, &inLevelBoosters})
        for (int goods : *list) props.push_back({{"propId", goods}, {"num", 1}});
    try {
        UserLogic::Inst()->OnGameInit(Engine::Json{{"user", {{"level", job.level}}},
                                                   {"userExtend", {{"chapters", Engine::Json::array()}}},
                                                   {"props", props},
                                                   {"buffs", Engine::Json::array()}});
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("sim: the player could not be built: ") + e.what());
    }
    UserLogic::Inst()->User.Level(job.level);
    UserLogic::Inst()->User.ContinuedWinCount(0);
    // The player is past every guide: the levels play as the soaks have always played them.
    if (GuideManager* guides = GuideManager::Inst()) guides->finishLevel = kPastEveryGuide;
    MetaLogic::Inst()->Config = GlobalConfigModel{};
    Engine::Random::InitState(RunSeed(job.level, job.seed));
    Match3::Project::internal_ResetSeed();
    Match3::SessionInfo::ExtraMove = 0;
    Match3::SessionAssistant::SerialLoseCount = 0;
    if (GameConfig* config = GameConfig::TryInst()) config->autoPilot = true;
    if (gateway) gateway->Forget();
    if (Match3::LevelHelper* helper = Match3::LevelHelper::Inst())
        helper->FrontBoosters.assign(frontBoosters.begin(), frontBoosters.end());
    Match3::BombsBonus::rocketsAdded = 0;
    for (const std::string& name : BoostNames()) m_run.boosts[name] = 0;
    m_pilot.Begin(inLevelBoosters);
    // Gateway calls go to the fake backend, as a registered player's would.
    RpcSender::Inst()->url = "http://sim.invalid/gateway";
    RpcSender::Inst()->uid = 1;

    m_phase = Phase::Playing;
    if (!LevelsManager::Inst()->StartLevel(job.level)) {
        Engine::Log::Error("sim: level " + std::to_string(job.level) + " did not start");
        m_run.errors = m_errors;
        m_results.push_back(m_run);
        ++m_job;
        m_phase = Phase::Next;
    }
}

void SimRunner::Observe() {
    Match3::SessionInfo* session = Match3::SessionInfo::current.get();
    if (session && session != m_session) {
        // A new session: its board events are fresh, listen to them.
        m_session = session;
        Match3::Project::onSlotContentDestroyed.Add([this](Match3::ISlotContent* content) {
            if (content) ++m_run.destroyed[content->elementId];
        });
        Match3::Project::onLevelComplete.Add([this] {
            if (!m_ended) m_outcome = Outcome::Win;
            m_ended = true;
        });
        Match3::Project::onLevelFailed.Add([this] {
            if (!m_ended) m_outcome = Outcome::Loss;
            m_ended = true;
        });
    }
    if (session && session == m_session) {
        m_run.score = session->GetScore();
        if (!m_ended) m_pilot.Step();
        m_run.boosts["bonusRockets"] = Match3::BombsBonus::rocketsAdded;
        if (Match3::LevelRule* rule = session->rule.Get()) {
            if (const Match3::BIMatch* record = rule->bIMatch.get()) {
                m_run.boosts["boostRocket"] = record->boostRocket;
                m_run.boosts["boostBomb"] = record->boostBomb;
                m_run.boosts["bootsDisco"] = record->bootsDisco;
                m_run.boosts["boostHammer"] = record->boostHammer;
                m_run.boosts["boostCropper"] = record->boostCropper;
            }
            m_run.movesUsed = rule->UsedMoves;
            const Match3::PlayingMode mode = rule->GetMode();
            if (mode == Match3::PlayingMode::YouWin && !m_ended) m_outcome = Outcome::Win, m_ended = true;
            if (mode == Match3::PlayingMode::YouLose && !m_ended) m_outcome = Outcome::Loss, m_ended = true;
            const bool settled = mode == Match3::PlayingMode::Wait && rule->UsedMoves >= kHashMoves;
            if (m_run.boardHash.empty() && (settled || m_ended)) {
                m_run.boardHash = Match3::HashText(Match3::CurrentBoardHash());
                m_run.hashMoves = rule->UsedMoves;
            }
        }
    }
}

void SimRunner::Finish(Outcome outcome) {
    m_run.outcome = outcome;
    m_run.frames = m_frames;
    m_run.errors = m_errors;
    m_results.push_back(m_run);
    ++m_job;
    // The last run ends here; another waits for this one to leave its level first.
    m_phase = m_job >= jobs.size() ? Phase::Next : Phase::Leaving;
    if (outcome == Outcome::Stall) {
        Engine::Log::Warning("sim: level " + std::to_string(m_run.level) + " seed " + std::to_string(m_run.seed) +
                             " did not end within " + std::to_string(frameBound) + " frames");
        // Leave the stuck level for the home scene so the next run starts from a scene switch.
        m_phase = Phase::Next;
    }
}

} // namespace Sim
