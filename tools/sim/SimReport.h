#pragma once
#include <map>
#include <string>
#include <vector>

namespace Sim {

// How one run of a level ended.
enum class Outcome { Win, Loss, Stall };

// One level played once with one seed.
struct RunResult {
    int level = 0;
    int seed = 0;
    Outcome outcome = Outcome::Stall;
    int movesUsed = 0;
    int score = 0;
    int frames = 0;
    // Element id -> pieces of it destroyed.
    std::map<int, int> destroyed;
    // Error lines written while the run played (the game's and the engine's).
    int errors = 0;
    // The board's hash once the autopilot's 20th move has settled, or at the level's end when that
    // comes first, and the moves used by then (not part of the document; see --hashes).
    std::string boardHash;
    int hashMoves = 0;
    // The boosters and the bonus over the run, by their names in the level record: the level's
    // analytics counters of the boosters and "bonusRockets", the rockets the bonus put on the board.
    std::map<std::string, int> boosts;
};

// The names of the booster totals of a level record, in their order there.
inline const std::vector<std::string>& BoostNames() {
    static const std::vector<std::string> names = {"boostRocket", "boostBomb", "bootsDisco", "boostHammer",
                                                   "boostCropper", "bonusRockets"};
    return names;
}

// The simulator's document: one entry per level in level order, with the counts of outcomes, the
// means over the level's runs of the moves used, the score and the frames, the destroyed pieces
// summed by element id, the error lines summed and the booster totals (BoostNames) summed. Nothing in it depends on the machine or the wall
// clock, so one build gives one document for one set of runs.
std::string ReportJson(const std::vector<RunResult>& runs);

// One run as a line of JSON and back (a run played in a child process hands its result over so);
// false when the text is not a run.
std::string RunToJson(const RunResult& run);
bool RunFromJson(const std::string& text, RunResult& run);

// Whether the runs pass: none stalled and no error line was written.
bool Passed(const std::vector<RunResult>& runs);

// "A-B" (or a single "A") into the first and last level; false when malformed or reversed.
bool ParseLevelRange(const std::string& text, int& first, int& last);

} // namespace Sim
