/*
 * Reads and changes one player's JSON document in place through a reference, so a change is in the
 * caller's document at once. Number reads fall back to a default when a member is absent or not a
 * number, and list access creates the list it needs. Grants are routed by goods id to a user
 * counter, a timed buff or a stock entry, and a running life buff in turn suspends the life
 * refill.
 */
#include "server/PlayerState.h"

#include <algorithm>
#include <cctype>

namespace Server {

namespace Goods {
// Lengths are compared first, so std::equal cannot run past the end of the given name.
// "biggerrocket" gives 203; an unlisted name gives -1, which GrantGoods ignores.
int IdOfName(const std::string& name) {
    static const std::pair<const char*, int> kNames[] = {
        {"Coin", 1},           {"Life", 2},       {"Star", 3},         {"Rocket", 101},
        {"Bomb", 102},         {"Magnet", 103},   {"Hammer", 201},     {"Glove", 202},
        {"BiggerRocket", 203}, {"Clover", 205},   {"BuffReward", 261}, {"BuffLife", 262},
        {"BuffRocket", 263},   {"BuffBomb", 264}, {"BuffMagnet", 265}, {"AddFive", 301}};
    for (auto& [known, id] : kNames) {
        std::string a(known);
        if (a.size() == name.size() && std::equal(a.begin(), a.end(), name.begin(), [](char x, char y) {
                return std::tolower(static_cast<unsigned char>(x)) ==
                       std::tolower(static_cast<unsigned char>(y));
            }))
            return id;
    }
    return -1;
}
} // namespace Goods

namespace {
// Fractions are cut towards zero, so 2.9 reads as 2. A string such as "5" is not a number and
// gives the fallback.
int64_t IntOf(const Engine::Json& object, const char* key, int64_t fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<int64_t>();
}

// doc[key] inserts a missing member, so even a count or a lookup can leave an empty list in the
// document. A value of another type is replaced by an empty list.
Engine::Json& ArrayMember(Engine::Json& doc, const char* key) {
    Engine::Json& value = doc[key];
    if (!value.is_array()) value = Engine::Json::array();
    return value;
}
} // namespace

int64_t PlayerState::UserInt(const char* key, int64_t fallback) {
    return IntOf(User(), key, fallback);
}
int64_t PlayerState::ExtendInt(const char* key, int64_t fallback) {
    return IntOf(Extend(), key, fallback);
}
int64_t PlayerState::ConfigInt(const char* key, int64_t fallback) {
    return IntOf(Config(), key, fallback);
}

int64_t PlayerState::PropCount(int propId) {
    for (auto& prop : ArrayMember(m_doc, "props"))
        if (IntOf(prop, "propId", -1) == propId) return IntOf(prop, "num", 0);
    return 0;
}

void PlayerState::AddProp(int propId, int64_t num) {
    auto& props = ArrayMember(m_doc, "props");
    for (auto& prop : props) {
        if (IntOf(prop, "propId", -1) == propId) {
            prop["num"] = IntOf(prop, "num", 0) + num;
            return;
        }
    }
    props.push_back(Engine::Json{{"propId", propId}, {"num", num}});
}

int64_t PlayerState::BuffEnd(int buffId) {
    for (auto& buff : ArrayMember(m_doc, "buffs"))
        if (IntOf(buff, "buffId", -1) == buffId) return IntOf(buff, "buffTime", 0);
    return 0;
}

void PlayerState::AddBuffMinutes(int buffId, int64_t minutes, int64_t now) {
    auto& buffs = ArrayMember(m_doc, "buffs");
    for (auto& buff : buffs) {
        if (IntOf(buff, "buffId", -1) == buffId) {
            // A running buff is extended from its end, an expired one restarts from now: at now
            // 1000, 10 minutes turn an end of 1300 into 1900 and an end of 400 into 1600.
            buff["buffTime"] = std::max(IntOf(buff, "buffTime", 0), now) + minutes * 60;
            return;
        }
    }
    buffs.push_back(Engine::Json{{"buffId", buffId}, {"buffTime", now + minutes * 60}});
}

// Lives are not capped here; RefillLives returns early at or above the cap and so keeps the
// surplus.
void PlayerState::GrantGoods(int goodsId, int64_t amount, int64_t now) {
    auto& user = User();
    if (goodsId == Goods::Coin)
        user["coin"] = UserInt("coin") + amount;
    else if (goodsId == Goods::Life)
        user["life"] = UserInt("life") + amount;
    else if (goodsId == Goods::Star)
        user["star"] = UserInt("star") + amount;
    else if (Goods::IsBuff(goodsId))
        AddBuffMinutes(goodsId, amount, now);
    else if (goodsId > 0)
        AddProp(goodsId, amount);
}

void PlayerState::RefillLives(int64_t now) {
    if (BuffRunning(Goods::BuffLife, now)) return;
    int64_t lives = UserInt("life");
    int64_t cap = ConfigInt("lifeMaxCount", 5);
    if (lives >= cap) return;
    int64_t interval = ConfigInt("lifeRecoverTimeInterval", 0);
    // Also guards the division below: a missing interval reads as 0 and means no refill.
    if (interval <= 0) return;
    int64_t since = UserInt("lifeUpdateTime");
    int64_t whole = (now - since) / interval;
    if (whole <= 0) return;
    User()["lifeUpdateTime"] = now;
    // With 2 lives, a cap of 5 and an interval of 1800, 4000 seconds give whole = 2 and 4 lives;
    // 9000 seconds give whole = 5, but only the 3 missing lives are added.
    User()["life"] = lives + std::min(cap - lives, whole);
}

Engine::Json* PlayerState::Chapter(int64_t chapterId) {
    for (auto& chapter : ArrayMember(Extend(), "chapters"))
        if (IntOf(chapter, "chapterId", -1) == chapterId) return &chapter;
    return nullptr;
}

// Adding a chapter may move the list's elements, so a pointer or reference to a chapter obtained
// earlier must not be used afterwards.
Engine::Json& PlayerState::EnsureChapter(int64_t chapterId) {
    if (auto* chapter = Chapter(chapterId)) return *chapter;
    auto& chapters = ArrayMember(Extend(), "chapters");
    chapters.push_back(
        Engine::Json{{"chapterId", chapterId}, {"status", 0}, {"taskIds", Engine::Json::array()}});
    return chapters.back();
}

} // namespace Server
