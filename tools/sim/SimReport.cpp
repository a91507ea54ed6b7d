/*
 * Turns run results into a report per level, and single runs into JSON and back. RunToJson and
 * RunFromJson form a pair and must agree on keys and types, while ReportJson is output only.
 * ParseLevel supplies the strict number check for both level ranges and element ids.
 */
#include "SimReport.h"

#include <charconv>

#include "engine/io/Json.h"

namespace Sim {

namespace {

// The cast comes before the division, so 7 over 2 gives 3.5 rather than 3.
double Mean(long long sum, int count) { return count == 0 ? 0.0 : static_cast<double>(sum) / count; }

// Accepts whole numbers from 1 to 999999. Six characters cannot overflow an int, and the end check
// refuses trailing text such as "12a". The output may have been changed even when the answer is
// false.
bool ParseLevel(std::string_view text, int& out) {
    if (text.empty() || text.size() > 6) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 1;
}

} // namespace

std::string ReportJson(const std::vector<RunResult>& runs) {
    // Groups by level in ascending order. The pointers refer to the caller's vector, so the runs
    // are not copied.
    std::map<int, std::vector<const RunResult*>> byLevel;
    for (const RunResult& run : runs)
        byLevel[run.level].push_back(&run);
    Engine::Json levels = Engine::Json::array();
    for (const auto& [level, list] : byLevel) {
        int wins = 0, losses = 0, stalls = 0, errors = 0;
        // Sums are wider than the int fields they add up, so many runs do not overflow them.
        long long moves = 0, score = 0, frames = 0;
        std::map<int, long long> destroyed;
        std::map<std::string, long long> boosts;
        for (const RunResult* run : list) {
            for (const auto& [name, count] : run->boosts) boosts[name] += count;
            // A comparison adds 1 when true and 0 otherwise.
            wins += run->outcome == Outcome::Win;
            losses += run->outcome == Outcome::Loss;
            stalls += run->outcome == Outcome::Stall;
            errors += run->errors;
            moves += run->movesUsed;
            score += run->score;
            frames += run->frames;
            for (auto [id, count] : run->destroyed)
                destroyed[id] += count;
        }
        Engine::Json pieces = Engine::Json::object();
        for (auto [id, count] : destroyed)
            pieces[std::to_string(id)] = count;
        const int count = static_cast<int>(list.size());
        Engine::Json entry = Engine::Json::object();
        entry["level"] = level;
        entry["runs"] = count;
        entry["wins"] = wins;
        entry["losses"] = losses;
        entry["stalls"] = stalls;
        // Moves, score and frames are averages per run, while destroyed, errors and boosts are
        // totals. Two runs of 10 and 13 moves give 11.5.
        entry["movesUsed"] = Mean(moves, count);
        entry["score"] = Mean(score, count);
        entry["frames"] = Mean(frames, count);
        entry["destroyed"] = pieces;
        entry["errors"] = errors;
        // Writes one field for each name in BoostNames; a boost no run used is created here with
        // 0, so every level has the same fields.
        for (const std::string& name : BoostNames()) entry[name] = boosts[name];
        levels.push_back(entry);
    }
    return Engine::DumpJson(Engine::Json{{"levels", levels}}, Engine::JsonStyle::Pretty);
}

std::string RunToJson(const RunResult& run) {
    Engine::Json pieces = Engine::Json::object();
    for (auto [id, count] : run.destroyed)
        pieces[std::to_string(id)] = count;
    Engine::Json boosts = Engine::Json::object();
    for (const auto& [name, count] : run.boosts)
        boosts[name] = count;
    // The outcome is stored as its number, so reordering the enumeration changes the meaning of
    // texts already written.
    return Engine::DumpJson(Engine::Json{{"level", run.level},
                                         {"seed", run.seed},
                                         {"outcome", static_cast<int>(run.outcome)},
                                         {"movesUsed", run.movesUsed},
                                         {"score", run.score},
                                         {"frames", run.frames},
                                         {"destroyed", pieces},
                                         {"errors", run.errors},
                                         {"boardHash", run.boardHash},
                                         {"hashMoves", run.hashMoves},
                                         {"boosts", boosts}});
}

bool RunFromJson(const std::string& text, RunResult& run) {
    Engine::JsonParseResult parsed = Engine::ParseJson(text);
    if (!parsed || !parsed.Value.is_object()) return false;
    const Engine::Json& j = parsed.Value;
    try {
        // Filled separately and moved over at the very end, so the caller's run is untouched when
        // anything fails. A missing key or wrong type throws and ends as false.
        RunResult out;
        out.level = j.at("level").get<int>();
        out.seed = j.at("seed").get<int>();
        const int outcome = j.at("outcome").get<int>();
        // Checked before the cast. Stall is taken as the highest value, so an outcome numbered
        // above it would be refused.
        if (outcome < 0 || outcome > static_cast<int>(Outcome::Stall)) return false;
        out.outcome = static_cast<Outcome>(outcome);
        out.movesUsed = j.at("movesUsed").get<int>();
        out.score = j.at("score").get<int>();
        out.frames = j.at("frames").get<int>();
        out.errors = j.at("errors").get<int>();
        out.boardHash = j.at("boardHash").get<std::string>();
        out.hashMoves = j.at("hashMoves").get<int>();
        for (const auto& [id, count] : j.at("destroyed").items()) {
            int element = 0;
            // One bad element id refuses the whole text, not just that entry.
            if (!ParseLevel(id, element)) return false;
            out.destroyed[element] = count.get<int>();
        }
        for (const auto& [name, count] : j.at("boosts").items()) out.boosts[name] = count.get<int>();
        run = std::move(out);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A lost level is a valid result; only stalls and errors fail the set. An empty list passes.
bool Passed(const std::vector<RunResult>& runs) {
    for (const RunResult& run : runs)
        if (run.outcome == Outcome::Stall || run.errors > 0) return false;
    return true;
}

// "5" gives 5 to 5 and "3-10" gives 3 to 10. "10-3" is refused for its order, "-5" for its empty
// first half, and "3-5-7" because "5-7" is not a number. On false the outputs may already hold a
// parsed part.
bool ParseLevelRange(const std::string& text, int& first, int& last) {
    const size_t dash = text.find('-');
    if (dash == std::string::npos) {
        if (!ParseLevel(text, first)) return false;
        last = first;
        return true;
    }
    return ParseLevel(std::string_view(text).substr(0, dash), first) &&
           ParseLevel(std::string_view(text).substr(dash + 1), last) && first <= last;
}

} // namespace Sim
