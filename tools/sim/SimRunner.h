#pragma once
#include <functional>
#include <vector>

#include "BoosterPilot.h"
#include "SimReport.h"
#include "engine/core/Component.h"

namespace Match3 {
class SessionInfo;
}

namespace Sim {

class FakeGateway;

// One level and seed to play.
struct Job {
    int level = 0;
    int seed = 0;
};

// Plays the jobs one after another inside one game: before each run it puts the state a player
// brings into a level back to a fresh one (preferences, the player's level, win streak, meta config,
// the random seeds, static counters), starts the level with the autopilot on, counts frames, moves,
// score, destroyed pieces and error lines, and takes the run's end from the board's level events.
// A run that has not ended within the frame bound is a stall; the runner leaves it and goes on.
class SimRunner : public Engine::Component {
public:
    std::vector<Job> jobs;
    int frameBound = 36000;
    // The moves after which the board's hash is taken (at the level's end when sooner).
    static constexpr int kHashMoves = 20;
    FakeGateway* gateway = nullptr;
    // Goods ids of the boosters the run's player holds one of each: the front boosters start the
    // level on the board, the in-level ones are each used once by the booster pilot.
    std::vector<int> frontBoosters;
    std::vector<int> inLevelBoosters;
    // Called once every job has a result.
    std::function<void(const std::vector<RunResult>&)> finished;

    void Update() override;
    void OnDestroy() override;

    // An error line was written (counted against the run in progress).
    void CountError() { ++m_errors; }

private:
    enum class Phase { Next, Playing, Leaving, Done };

    void StartRun();
    void Observe();
    void Finish(Outcome outcome);

    Phase m_phase = Phase::Next;
    size_t m_job = 0;
    RunResult m_run;
    int m_errors = 0;
    int m_frames = 0;
    int m_leaveFrames = 0;
    bool m_ended = false;
    Outcome m_outcome = Outcome::Stall;
    Match3::SessionInfo* m_session = nullptr;
    std::vector<RunResult> m_results;
    BoosterPilot m_pilot;
};

// The seed of the engine's random for one run: the same (level, seed) always plays the same game.
uint64_t RunSeed(int level, int seed);

} // namespace Sim
