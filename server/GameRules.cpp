/*
 * Applies the players' game calls to their JSON documents. Apply picks a handler by method name;
 * the handler reads the request members, checks them against the document and the tables, changes
 * the document through PlayerState and returns a reply or a ServerError. StartLevel and PassLevel
 * work as a pair through levelStarted and oldContinuedWin in the server-only part. A won level can
 * feed CountGrandTask, which pays its steps through GrantReward. Redeem and ResetData also touch
 * the AccountStore, which keeps the used gift codes outside the document.
 */
#include "server/GameRules.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "server/AccountStore.h"

namespace Server {

namespace {

constexpr int64_t kGrandTaskSeconds = 7 * 24 * 3600;
constexpr int64_t kMaxCount = 99;         // goods bought or used in one call
constexpr int64_t kMaxGrandTargets = 500; // red blocks one level can hold, generously
constexpr size_t kMaxGiftCodeLength = 32;

// A member the call needs, as an integer; MissingMember or BadRequest when it is not one.
struct IntMember {
    // Callers test value first; error says why it is empty and stays Ok when it is set.
    std::optional<int64_t> value;
    ServerError error = ServerError::Ok;
};

IntMember ReadInt(const Engine::Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end()) return {std::nullopt, ServerError::MissingMember};
    // A boolean is taken as 1 or 0, so "win" may be sent as true or as 1. A fraction such as 3.0
    // is refused as BadRequest.
    if (it->is_boolean()) return {it->get<bool>() ? 1 : 0, ServerError::Ok};
    if (!it->is_number_integer()) return {std::nullopt, ServerError::BadRequest};
    return {it->get<int64_t>(), ServerError::Ok};
}

std::optional<std::string> ReadText(const Engine::Json& body, const char* key) {
    auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

ServerError MissingOrBad(const Engine::Json& body, const char* key) {
    // Called after ReadText came back empty, to tell an absent key from one that holds something
    // other than a string.
    return body.contains(key) ? ServerError::BadRequest : ServerError::MissingMember;
}

// Objects merged member by member, everything else replaced.
void Overlay(Engine::Json& target, const Engine::Json& over) {
    if (!over.is_object() || !target.is_object()) {
        target = over;
        return;
    }
    for (auto& [key, value] : over.items()) {
        // Laying {"coin": 500} over a user object changes coin and keeps name, life and the rest.
        // An array is never merged: the new one takes the place of the old.
        if (value.is_object() && target.contains(key) && target[key].is_object())
            Overlay(target[key], value);
        else
            target[key] = value;
    }
}

// "101:3,102:1" (goods id and amount) or "Coin:100, Rocket:1" (reward name and amount).
std::vector<std::pair<std::string, int64_t>> SplitContent(const std::string& text) {
    // Entries keep their order and their duplicates; what a repeated name means is left to the
    // caller.
    std::vector<std::pair<std::string, int64_t>> entries;
    std::stringstream all(text);
    std::string entry;
    auto trim = [](std::string s) {
        size_t a = s.find_first_not_of(" \t");
        size_t b = s.find_last_not_of(" \t");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    while (std::getline(all, entry, ',')) {
        auto colon = entry.find(':');
        if (colon == std::string::npos) continue;
        std::string name = trim(entry.substr(0, colon));
        std::string amount = trim(entry.substr(colon + 1));
        try {
            // std::stoll throws on text that does not start with a number and on overflow, which
            // drops this entry alone. It stops at the first character that is not a digit, so "3x"
            // counts as 3.
            entries.emplace_back(name, std::stoll(amount));
        } catch (...) {
        }
    }
    return entries;
}

int ParseGoodsId(const std::string& text) {
    try {
        size_t used = 0;
        int id = std::stoi(text, &used);
        // The whole text must be the number: "101" gives 101, while "101a" gives -1, which
        // BuyBundle skips as not above 0.
        return used == text.size() ? id : -1;
    } catch (...) {
        return -1;
    }
}

// The in-level boosters a level hands out the first time it is won, as the client grants them.
int64_t LevelRewardProp(int64_t level) {
    switch (level) {
    case 7:
        return Goods::Hammer;
    case 13:
        return Goods::Glove;
    case 16:
        return Goods::BiggerRocket;
    case 18:
        return Goods::Clover;
    default:
        return 0;
    }
}

} // namespace

int64_t GameRules::MaxLevelCoins(bool bonusLevel) {
    constexpr int64_t kClear = 10, kCells = 9 * 9, kDearestBomb = 5, kMoves = 99;
    // 10 + 81 * 5 + 2 * 99 makes 613 for a plain level; the bonus part adds 81 * 99 = 8019, for
    // 8632 in all. PassLevel cuts the coins the client reports to this limit.
    int64_t most = kClear + kCells * kDearestBomb + 2 * kMoves;
    // A bonus level also pays the coin chips its goal collects.
    return bonusLevel ? most + kCells * kMoves : most;
}

const Engine::Json* GameRules::Row(const char* table, int64_t id) const {
    const auto& rows = m_tables.Get(table);
    if (!rows.is_array()) return nullptr;
    // The first row with the id wins. Callers must test for null, which stands both for an unknown
    // id and for a table that is not an array.
    for (auto& row : rows)
        if (row.is_object() && row.value("Id", int64_t{-1}) == id) return &row;
    return nullptr;
}

Engine::Json GameRules::NewGrandTask(int64_t now) const {
    return Engine::Json{{"taskId", 1},
                        {"type", 0},
                        {"targetCount", 0},
                        {"startTime", now},
                        {"endTime", now + kGrandTaskSeconds}};
}

Engine::Json GameRules::NewPlayer(int64_t uid, int64_t now) const {
    Engine::Json doc = Engine::Json::object();
    doc["user"] = Engine::Json{{"uid", uid},
                               {"name", "玩家"},
                               {"coin", m_tables.Const("default_coin", 0)},
                               {"life", m_tables.Const("default_life", 5)},
                               {"lifeUpdateTime", now},
                               {"level", 1},
                               {"lastLevelStatus", 0},
                               {"star", 0},
                               {"tutorialStep", 0},
                               {"newbie", true}};
    doc["userExtend"] =
        Engine::Json{{"tutorialStep", 0},
                     {"chapters", Engine::Json::array({Engine::Json{
                                      {"chapterId", 1}, {"status", 1}, {"taskIds", Engine::Json::array()}}})},
                     {"storyIds", Engine::Json::array()},
                     {"continuedWinCount", 0},
                     {"grandTask", NewGrandTask(now)},
                     {"flag", 0}};
    doc["props"] = Engine::Json::array();
    doc["buffs"] = Engine::Json::array();
    doc["globalConfig"] =
        Engine::Json{{"conWinGiftUnlockLevel", m_tables.Const("continuedWin_unlockLevel", 5)},
                     {"grandTaskUnlockLevel", m_tables.Const("grandTaskUnlockLevel", 8)},
                     {"lifeRecoverTimeInterval", m_tables.Const("life_time", 1800)},
                     {"lifeMaxCount", m_tables.Const("default_life", 5)},
                     {"qqGroupUrl", ""}};
    // The optional template is laid over the defaults, so it needs to hold only the members that
    // differ. Just these five sections are taken from it.
    if (m_newPlayer && m_newPlayer->is_object()) {
        for (const char* key : {"user", "userExtend", "props", "buffs", "globalConfig"})
            if (m_newPlayer->contains(key)) Overlay(doc[key], (*m_newPlayer)[key]);
    }
    // Set again after the overlay, since a template with its own uid would otherwise give that uid
    // to each new player.
    doc["user"]["uid"] = uid;
    // Starts empty whatever the template holds, and is not among the sections GameInit sends to
    // the client.
    doc["server"] = Engine::Json::object();
    return doc;
}

CallResult GameRules::Apply(const std::string& method, const Engine::Json& body, Engine::Json& doc,
                            int64_t uid, int64_t now, AccountStore& store) const {
    PlayerState state(doc);
    if (method == "gameInit") return GameInit(state, now);
    if (method == "startLevel") return StartLevel(body, state, now);
    if (method == "passLevel") return PassLevel(body, state, now);
    if (method == "fetchGrandTask") return FetchGrandTask(state, now);
    if (method == "redeem") return Redeem(body, state, uid, now, store);
    if (method == "changeNickname") return ChangeNickname(body, state);
    if (method == "buyBundle") return BuyBundle(body, state, now);
    if (method == "chapterAction") return ChapterAction(body, state, now);
    if (method == "useProp") return UseProp(body, state);
    if (method == "completeTutorial") return CompleteTutorial(body, state);
    if (method == "resetData") return ResetData(body, state, uid, now, store);
    return CallResult::Error(ServerError::UnknownMethod);
}

CallResult GameRules::GameInit(PlayerState& state, int64_t now) const {
    // Done before the sections are copied, so the lives in the reply are those at serverTime.
    state.RefillLives(now);
    CallResult result;
    result.Body["serverTime"] = now;
    for (const char* key : {"globalConfig", "user", "userExtend", "props", "buffs"})
        result.Body[key] = state.Doc()[key];
    return result;
}

namespace {
Engine::Json LivesReply(PlayerState& state) {
    return Engine::Json{{"life", state.UserInt("life")}, {"lifeUpdateTime", state.UserInt("lifeUpdateTime")}};
}
} // namespace

CallResult GameRules::StartLevel(const Engine::Json& body, PlayerState& state, int64_t now) const {
    if (auto level = ReadInt(body, "level"); !level.value) return CallResult::Error(level.error);
    auto used = body.find("usedProps");
    if (used == body.end()) return CallResult::Error(ServerError::MissingMember);
    if (!used->is_array() || used->size() > 16) return CallResult::Error(ServerError::BadRequest);
    std::map<int, int64_t> wanted;
    for (auto& id : *used) {
        if (!id.is_number_integer()) return CallResult::Error(ServerError::BadRequest);
        // Counts repeats: [101, 101, 103] becomes two of 101 and one of 103. The stock is then
        // checked against the total, as a check of each entry alone would let one booster in stock
        // pass for two.
        wanted[id.get<int>()] += 1;
    }
    for (auto& [id, count] : wanted)
        if (state.PropCount(id) < count) return CallResult::Error(ServerError::BadValue);

    // Must come before the lives are read, or a player whose lives have recovered since the last
    // call would be turned away.
    state.RefillLives(now);
    // While this buff runs, no life is taken and an empty stock of lives does not stop the start.
    if (!state.BuffRunning(Goods::BuffLife, now)) {
        int64_t lives = state.UserInt("life");
        if (lives <= 0) return CallResult::Error(ServerError::NoLives);
        // The refill clock starts when a life is spent from a full stock.
        if (lives >= state.ConfigInt("lifeMaxCount", 5)) state.User()["lifeUpdateTime"] = now;
        state.User()["life"] = lives - 1;
    }
    // Boosters are taken only after the life check has passed, so a NoLives answer costs none.
    for (auto& [id, count] : wanted)
        state.AddProp(id, -count);
    // The streak is at stake while the level runs: a level that is not won leaves it at 0.
    auto& server = state.ServerOnly();
    // Saved before the count is zeroed below, so that PassLevel can carry the streak on. A second
    // start with no pass in between saves 0, which is how an abandoned level ends the streak.
    server["oldContinuedWin"] = state.ExtendInt("continuedWinCount");
    server["levelStarted"] = true;
    state.Extend()["continuedWinCount"] = 0;
    return CallResult{ServerError::Ok, LivesReply(state)};
}

CallResult GameRules::PassLevel(const Engine::Json& body, PlayerState& state, int64_t now) const {
    auto level = ReadInt(body, "level");
    if (!level.value) return CallResult::Error(level.error);
    auto win = ReadInt(body, "win");
    if (!win.value) return CallResult::Error(win.error);
    auto coin = ReadInt(body, "coin");
    if (!coin.value) return CallResult::Error(coin.error);
    auto targets = ReadInt(body, "grandTargetCount");
    if (!targets.value) return CallResult::Error(targets.error);

    const int64_t current = state.Level();
    // A level beyond the player's own cannot be claimed. Lower ones are let through to the replay
    // branch further down.
    if (*level.value > current) return CallResult::Error(ServerError::BadValue);
    state.RefillLives(now);
    auto& server = state.ServerOnly();
    // After a start, the live count is already 0 and the real streak sits in oldContinuedWin.
    // Without a start, the live count is still the right one.
    int64_t oldStreak = server.value("levelStarted", false) ? server.value("oldContinuedWin", int64_t{0})
                                                            : state.ExtendInt("continuedWinCount");
    // Cleared once the streak has been read, so a later pass without a new start does not pick up
    // the saved value again.
    server["levelStarted"] = false;
    // A pass of a level already left behind was applied before (its reply was lost): nothing more.
    if (*level.value < current || *win.value == 0) {
        if (*win.value == 0) state.Extend()["continuedWinCount"] = 0;
        return CallResult{ServerError::Ok, LivesReply(state)};
    }

    const Engine::Json* info = Row("LevelInfo", current);
    bool bonusLevel = info && info->value("bonusLevel", 0) >= 1;
    // The client's figure is only trusted up to the limit: on a plain level 1000 becomes 613, and
    // a negative number becomes 0.
    int64_t coins = std::clamp<int64_t>(*coin.value, 0, MaxLevelCoins(bonusLevel));
    state.User()["coin"] = state.UserInt("coin") + coins;
    state.User()["star"] = state.UserInt("star") + 1;

    // Level 6 hands out three each of three boosters, so it is handled apart from LevelRewardProp,
    // which names a single one or 0 for none.
    if (current == 6) {
        for (int id : {Goods::Rocket, Goods::Bomb, Goods::Magnet})
            state.AddProp(id, 3);
    } else if (int64_t prop = LevelRewardProp(current)) {
        state.AddProp(static_cast<int>(prop), 3);
    }

    int64_t unlock = state.ConfigInt("conWinGiftUnlockLevel", 5);
    // With unlock at 5, winning level 4 starts the streak at 1, levels 1 to 3 leave it at 0, and
    // winning level 5 on a streak of 1 makes it 2.
    int64_t streak = current == unlock - 1 ? 1 : current < unlock ? 0 : oldStreak + 1;
    state.Extend()["continuedWinCount"] = streak;

    if (current > state.ConfigInt("grandTaskUnlockLevel", 8)) {
        // Clamped before the doubling, so with the buff running one level can add up to 1000.
        int64_t count = std::clamp<int64_t>(*targets.value, 0, kMaxGrandTargets);
        if (state.BuffRunning(Goods::BuffReward, now)) count *= 2;
        if (count > 0) CountGrandTask(state, count, now);
    }

    // With levelMax at 50, winning level 50 moves the player to 51; a win there leaves the level
    // at 51.
    if (current <= m_tables.Const("levelMax", 50)) state.User()["level"] = current + 1;
    return CallResult{ServerError::Ok, LivesReply(state)};
}

void GameRules::GrantReward(PlayerState& state, const std::string& name, int64_t amount, int64_t now,
                            bool allowChest) const {
    if (name.rfind("Chest", 0) == 0) {
        if (!allowChest) return;
        // As the client opens a chest: its content once, whatever the amount, a name listed twice
        // counting with its last amount, and no chest inside a chest.
        const auto& chests = m_tables.Get("Chest");
        for (auto& row : chests) {
            if (row.is_object() && row.value("Key", std::string()) == name) {
                std::vector<std::pair<std::string, int64_t>> content;
                for (auto& [entry, count] : SplitContent(row.value("Content", std::string()))) {
                    // "Coin:100, Rocket:1, Coin:50" becomes Coin 50 and Rocket 1, in the order the
                    // names first appear.
                    auto same = std::find_if(content.begin(), content.end(),
                                             [&](const auto& kept) { return kept.first == entry; });
                    if (same != content.end())
                        same->second = count;
                    else
                        content.emplace_back(entry, count);
                }
                // Passing false stops the recursion after one step: a chest named inside a chest
                // grants nothing.
                for (auto& [entry, count] : content)
                    GrantReward(state, entry, count, now, false);
                return;
            }
        }
        // A chest name without a row ends here and grants nothing, so it is not tried as any other
        // kind of reward.
        return;
    }
    int id = Goods::IdOfName(name);
    // Tested before the "Life" search below, because a name like "BuffLife" contains "Life" and
    // would otherwise be granted as lives. For a buff the amount is in minutes.
    if (name.rfind("Buff", 0) == 0) {
        if (Goods::IsBuff(id)) state.AddBuffMinutes(id, amount, now);
        return;
    }
    if (name == "Coin") return state.GrantGoods(Goods::Coin, amount, now);
    if (name.find("Life") != std::string::npos) return state.GrantGoods(Goods::Life, amount, now);
    // A name that matches no earlier case and has no positive id is skipped without an error.
    if (id > 0) state.GrantGoods(id, amount, now);
}

void GameRules::CountGrandTask(PlayerState& state, int64_t count, int64_t now) const {
    // Counted as the client counts it, also on a task whose time ran out during the level: the client
    // pays its steps, and only the lobby's next fetch replaces the task.
    auto& task = state.Extend()["grandTask"];
    if (!task.is_object()) return;
    const Engine::Json* row = Row("GrandTask", task.value("taskId", int64_t{0}));
    if (!row) return;
    const std::string type = row->value("TargetType", std::string());
    auto& server = state.ServerOnly();
    int64_t total = task.value("targetCount", int64_t{0}) + count;
    // One level can finish several steps. If steps 1 and 2 share a type and need 10 and 20, a
    // total of 35 pays step 1 and carries 25 on, which reaches step 2 as well.
    while (row && total >= row->value("TargetCount", int64_t{1})) {
        int64_t id = row->value("Id", int64_t{0});
        const Engine::Json* next = Row("GrandTask", id + 1);
        // A chain is a run of consecutive ids with the same TargetType; a change of type ends it
        // just as a missing row does.
        if (next && next->value("TargetType", std::string()) != type) next = nullptr;
        if (!next) {
            // The chain's last step pays once; it stays reached.
            if (server.value("grandTaskPaid", int64_t{0}) != id) {
                GrantReward(state, row->value("RewardType", std::string()),
                            row->value("RewardAmount", int64_t{0}), now, true);
                server["grandTaskPaid"] = id;
            }
            break;
        }
        GrantReward(state, row->value("RewardType", std::string()), row->value("RewardAmount", int64_t{0}),
                    now, true);
        total -= row->value("TargetCount", int64_t{1});
        row = next;
    }
    // row is never null here: the loop moves on only to a next row that exists, and leaves by
    // break on the last step.
    task["taskId"] = row->value("Id", int64_t{0});
    task["targetCount"] = total;
}

CallResult GameRules::FetchGrandTask(PlayerState& state, int64_t now) const {
    auto& task = state.Extend()["grandTask"];
    // A task ends in the very second of endTime. One without an endTime reads as 0 and is replaced
    // as well.
    if (!task.is_object() || task.value("endTime", int64_t{0}) <= now) {
        task = NewGrandTask(now);
        // Cleared along with the new task, so that the last step of a chain can pay again.
        state.ServerOnly()["grandTaskPaid"] = 0;
    }
    return CallResult{ServerError::Ok, Engine::Json{{"grandTask", task}}};
}

CallResult GameRules::Redeem(const Engine::Json& body, PlayerState& state, int64_t uid, int64_t now,
                             AccountStore& store) const {
    auto code = ReadText(body, "cdkey");
    if (!code) return CallResult::Error(MissingOrBad(body, "cdkey"));
    // Accepts 1 to 32 visible ASCII characters. The two comparisons refuse the bytes of other
    // scripts whether char is signed or not: as negative values they fail the first, as large ones
    // the second.
    bool printable = !code->empty() && code->size() <= kMaxGiftCodeLength &&
                     std::all_of(code->begin(), code->end(), [](char c) { return c > ' ' && c < 127; });
    CallResult result;
    result.Body["props"] = Engine::Json::array();
    result.Body["flag"] = state.ExtendInt("flag");
    const GiftCode* gift = printable ? m_codes.Find(*code) : nullptr;
    // An unknown or used code is a normal reply with a status, not a ServerError; props stays
    // empty and flag keeps its present value.
    if (!gift) {
        result.Body["status"] = "INVALID";
        return result;
    }
    if (store.CodeUsed(uid, *code)) {
        result.Body["status"] = "USED";
        return result;
    }
    // The mark lives in the store and the goods in the document. Both must be saved or dropped
    // together, or a code could pay twice or be spent for nothing.
    store.MarkCodeUsed(uid, *code);
    for (auto& [id, num] : gift->Props) {
        state.GrantGoods(id, num, now);
        result.Body["props"].push_back(Engine::Json{{"propId", id}, {"num", num}});
    }
    // Flags are joined bit by bit: 5 with a gift flag of 2 gives 7, and a bit already set stays
    // set.
    int64_t flag = state.ExtendInt("flag") | gift->Flag;
    state.Extend()["flag"] = flag;
    result.Body["flag"] = flag;
    result.Body["status"] = "OK";
    return result;
}

std::string SanitiseNickname(const std::string& name) {
    std::string kept;
    for (unsigned char c : name) {
        // Drops control characters and angle brackets. Bytes from 0x80 up pass, so UTF-8 text
        // comes through whole.
        if (c < 0x20 || c == 0x7f || c == '<' || c == '>') continue;
        kept.push_back(static_cast<char>(c));
    }
    size_t a = kept.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    size_t b = kept.find_last_not_of(' ');
    kept = kept.substr(a, b - a + 1);
    // Cut after 16 code points, never inside one.
    size_t points = 0, i = 0;
    while (i < kept.size() && points < 16) {
        unsigned char c = static_cast<unsigned char>(kept[i]);
        // The length is read from the lead byte: 玩 starts with 0xe7 and takes 3 bytes but counts
        // as one point. A byte that fits no pattern counts as 1, so the loop moves on.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 1;
        i += len;
        ++points;
    }
    // A sequence broken off at the end can push i past the size; without the min, resize would pad
    // the name with zero bytes.
    kept.resize(std::min(i, kept.size()));
    // The cut can expose a new trailing space: 15 letters, a space and another word are cut right
    // after the space.
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

CallResult GameRules::ChangeNickname(const Engine::Json& body, PlayerState& state) const {
    auto name = ReadText(body, "name");
    if (!name) return CallResult::Error(MissingOrBad(body, "name"));
    // The client sends the platform's name at every start while the name is the default one: a name
    // with nothing left after cleaning keeps the old one instead of failing every start.
    std::string kept = SanitiseNickname(*name);
    if (!kept.empty()) state.User()["name"] = kept;
    return {};
}

CallResult GameRules::BuyBundle(const Engine::Json& body, PlayerState& state, int64_t now) const {
    auto id = ReadInt(body, "bundleId");
    if (!id.value) return CallResult::Error(id.error);
    auto num = ReadInt(body, "num");
    if (!num.value) return CallResult::Error(num.error);
    // Also keeps a zero or negative count from making the purchase free or turning the price into
    // a payout.
    if (*num.value < 1 || *num.value > kMaxCount) return CallResult::Error(ServerError::BadValue);
    const Engine::Json* row = Row("GoodsBundle", *id.value);
    if (!row) return CallResult::Error(ServerError::UnknownItem);
    // Two bundles at 900 cost 1800. The balance is checked against the whole price before anything
    // changes, so a purchase is never filled in part.
    int64_t price = row->value("Price", int64_t{0}) * *num.value;
    if (state.UserInt("coin") < price) return CallResult::Error(ServerError::NotEnoughCoins);
    state.User()["coin"] = state.UserInt("coin") - price;
    // The extra-moves offers are spent on the board at once: nothing goes to stock.
    bool spentOnBoard = *id.value >= 301 && *id.value <= 310;
    if (!spentOnBoard) {
        // Each entry is multiplied by the number bought: "101:3" bought twice grants 6. An id
        // listed twice is granted for both entries, unlike in a chest.
        for (auto& [goods, amount] : SplitContent(row->value("Content", std::string()))) {
            int goodsId = ParseGoodsId(goods);
            if (goodsId > 0) state.GrantGoods(goodsId, amount * *num.value, now);
        }
    }
    return {};
}

// Moves a chapter through its states: 1 takes tasks, 2 has all tasks done, 3 has its reward
// collected, and a missing status reads as 0. All three members are required for each action,
// though each uses only one of the two ids.
CallResult GameRules::ChapterAction(const Engine::Json& body, PlayerState& state, int64_t now) const {
    auto action = ReadText(body, "action");
    if (!action) return CallResult::Error(MissingOrBad(body, "action"));
    auto chapterId = ReadInt(body, "chapterId");
    if (!chapterId.value) return CallResult::Error(chapterId.error);
    auto taskId = ReadInt(body, "taskId");
    if (!taskId.value) return CallResult::Error(taskId.error);

    if (*action == "CompleteTask") {
        const Engine::Json* task = Row("Task", *taskId.value);
        if (!task) return CallResult::Error(ServerError::UnknownItem);
        // The task's own chapter, whatever chapter the client names as current.
        int64_t ownChapter = task->value("Chapter", int64_t{0});
        Engine::Json* chapter = state.Chapter(ownChapter);
        if (!chapter || chapter->value("status", 0) != 1) return CallResult::Error(ServerError::WrongState);
        auto& done = (*chapter)["taskIds"];
        if (!done.is_array()) done = Engine::Json::array();
        // Refusing a repeat keeps the stars from being charged twice. It also keeps the list free
        // of duplicates, which the comparison of sizes below relies on.
        for (auto& id : done)
            if (id == *taskId.value) return CallResult::Error(ServerError::WrongState);
        int64_t cost = task->value("Cost", int64_t{0});
        if (state.UserInt("star") < cost) return CallResult::Error(ServerError::NotEnoughStars);
        state.User()["star"] = state.UserInt("star") - cost;
        done.push_back(*taskId.value);
        size_t all = 0;
        for (auto& row : m_tables.Get("Task"))
            if (row.is_object() && row.value("Chapter", int64_t{0}) == ownChapter) ++all;
        // In a chapter with three tasks, the third one completed moves it to 2, which opens
        // CollectReward and UnlockChapter.
        if (done.size() >= all) (*chapter)["status"] = 2;
        return {};
    }
    if (*action == "CollectReward") {
        Engine::Json* chapter = state.Chapter(*chapterId.value);
        // Only state 2 pays, and the move to 3 makes a second request fail, so the boosters and
        // the 250 coins are given once.
        if (!chapter || chapter->value("status", 0) != 2) return CallResult::Error(ServerError::WrongState);
        (*chapter)["status"] = 3;
        for (int id : {Goods::Rocket, Goods::Bomb, Goods::Magnet, Goods::Hammer, Goods::Glove,
                       Goods::BiggerRocket, Goods::Clover})
            state.AddProp(id, 1);
        state.GrantGoods(Goods::Coin, 250, now);
        return {};
    }
    if (*action == "UnlockChapter") {
        Engine::Json* chapter = state.Chapter(*chapterId.value);
        int status = chapter ? chapter->value("status", 0) : 0;
        // Both states are accepted, so the next chapter can be opened before or after the reward
        // is collected.
        if (status != 2 && status != 3) return CallResult::Error(ServerError::WrongState);
        if (!Row("Chapter", *chapterId.value + 1)) return CallResult::Error(ServerError::UnknownItem);
        auto& next = state.EnsureChapter(*chapterId.value + 1);
        // Only a chapter still at 0 is opened; a repeated unlock does not throw one that is
        // further along back to 1.
        if (next.value("status", 0) == 0) next["status"] = 1;
        return {};
    }
    return CallResult::Error(ServerError::BadValue);
}

CallResult GameRules::UseProp(const Engine::Json& body, PlayerState& state) const {
    auto id = ReadInt(body, "propId");
    if (!id.value) return CallResult::Error(id.error);
    auto num = ReadInt(body, "num");
    if (!num.value) return CallResult::Error(num.error);
    if (*num.value < 1 || *num.value > kMaxCount) return CallResult::Error(ServerError::BadValue);
    // A booster that fails on the board is handed back on the client only, so the client may use one
    // the server has already counted as used: the stock goes to zero, never below, and the call is not
    // refused (a refusal would stop the level with an error panel).
    int propId = static_cast<int>(*id.value);
    int64_t owned = state.PropCount(propId);
    // With 2 in stock and 3 reported, 2 are taken and the call still succeeds.
    if (owned > 0) state.AddProp(propId, -std::min(owned, *num.value));
    return {};
}

CallResult GameRules::CompleteTutorial(const Engine::Json& body, PlayerState& state) const {
    auto step = ReadInt(body, "step");
    if (!step.value) return CallResult::Error(step.error);
    if (*step.value < 1 || *step.value > 32) return CallResult::Error(ServerError::BadValue);
    uint32_t mask = static_cast<uint32_t>(state.ExtendInt("tutorialStep"));
    // Steps 1 to 32 map to bits 0 to 31, so step 3 sets the value 4, and repeating a step changes
    // nothing. Step 32 makes the stored number negative; the cast to uint32_t on the next read
    // brings back the same bits.
    mask |= 1u << (*step.value - 1);
    state.Extend()["tutorialStep"] = static_cast<int32_t>(mask);
    return {};
}

CallResult GameRules::ResetData(const Engine::Json& body, PlayerState& state, int64_t uid, int64_t now,
                                AccountStore& store) const {
    if (!m_debug) return CallResult::Error(ServerError::NotAllowed);
    int64_t values[5];
    const char* keys[] = {"coin", "level", "life", "star", "buffLife"};
    // All members, reset included, are read before anything is changed, so a missing or malformed
    // one leaves the player as is.
    for (int i = 0; i < 5; ++i) {
        auto value = ReadInt(body, keys[i]);
        if (!value.value) return CallResult::Error(value.error);
        values[i] = *value.value;
    }
    auto reset = ReadInt(body, "reset");
    if (!reset.value) return CallResult::Error(reset.error);
    // Runs before the values below are applied, so they land on the fresh document and are not
    // wiped by it.
    if (*reset.value) {
        // A new player again, gift codes included: a tester resets to replay the first run.
        state.Doc() = NewPlayer(uid, now);
        store.ForgetCodes(uid);
    }
    // Zero means "leave as it is" for each of the five values, so this call cannot set coins,
    // lives or stars to 0 by value.
    if (values[0]) state.User()["coin"] = values[0];
    if (values[1]) state.User()["level"] = values[1];
    if (values[2]) state.User()["life"] = values[2];
    if (values[3]) state.User()["star"] = values[3];
    if (values[4]) state.AddBuffMinutes(Goods::BuffLife, values[4], now);
    return {};
}

} // namespace Server
