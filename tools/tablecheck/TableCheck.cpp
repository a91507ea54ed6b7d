/*
 * Loads the game's tables from a content root and reports broken references between them, missing
 * required cells and channel variants that do not match their plain table. Run loads everything
 * first, noting which tables failed, and then calls one check per subject. Each check asks Loaded
 * before it reads a table, so one broken table costs only the checks that need it. Fail gathers
 * the faults as text in m_problems, and Guard turns an exception in a check into one more fault.
 * The tables are shared static state, so nothing else may use them during a run.
 */
#include "TableCheck.h"

#include "TemplateTexts.h"

#include "src/lobby/story/StoryScriptCheck.h"
#include "src/tables/Table.h"
#include "src/tables/TableError.h"
#include "src/tables/TableLog.h"
#include "src/tables/TableTool.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Tools {
namespace {

using namespace Framework::Tables;
using Json = Engine::Json;

// Effect rows and sound rows whose ids the game's code names.
const int kNamedEffects[] = {1,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,    17, 18,
                             19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 34, 35, 37,    38, 39,
                             40, 41, 42, 43, 44, 46, 48, 49, 52, 53, 54, 55, 58, 100504};
// These are ids of Sounds rows, while the list above holds ids of EffectAndSound rows. The number
// 100504 stands in both and is looked up in a different table each time.
const int kNamedSounds[] = {100106, 100107, 100305, 100504, 200020, 200021, 200022, 200023, 200024, 200025,
                            200026, 200027, 200028, 200029, 200030, 200031, 200032, 200033, 200035, 200036,
                            200037, 200038, 200039, 200040, 200041, 200042, 200043, 200044, 200045, 200046};
// Text ids the panels look up by name.
const char* const kPanelTexts[] = {
    "full",         "continue",      "new_levels",    "coming_soon",    "one_cube_des",   "row_des",
    "column_des",   "all_cube_des",  "select_rocket", "select_bomb",    "select_magent",  "change_name",
    "setting",      "uid",           "ver",           "change_success", "come_back",      "booster_wheel",
    "booster_new",  "remove_single", "remove_row",    "remove_column",  "remove_shuffle", "treat_calendar",
    "free_booster", "play_on",       "claim",         "Hammer",         "Glove",          "BiggerRocket",
    "Clover",       "Rocket",        "Bomb",          "Magnet"};
// The reward vocabulary: names the reward logic grants.
const char* const kRewardNames[] = {
    "Coin",         "Life",   "Star",       "Rocket",   "Bomb",       "Magnet",   "Hammer",     "Glove",
    "BiggerRocket", "Clover", "BuffReward", "BuffLife", "BuffRocket", "BuffBomb", "BuffMagnet", "AddFive"};

// Matches the whole name and its case. Because name is a std::string, the search compares the
// characters and not the pointers.
bool IsRewardName(const std::string& name) {
    return std::find(std::begin(kRewardNames), std::end(kRewardNames), name) != std::end(kRewardNames);
}

// Removes spaces and tabs only. A text of nothing but blanks becomes empty, which callers rely on
// to spot a missing value.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// An empty piece at the start or in the middle is kept, but a separator at the end adds none:
// "a,,b" gives three pieces, "a," gives one and an empty text gives none.
std::vector<std::string> SplitOn(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, sep))
        out.push_back(piece);
    return out;
}

// For messages only. Lookups use value_or("") so that a null cell is not searched for as the word
// "<null>".
std::string Str(const Text& t) {
    return t.value_or("<null>");
}

// The ids of a row table's text in document order, or none when it cannot be read.
std::optional<std::vector<std::string>> IdsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // With exceptions switched off, bad JSON gives a discarded document, which is turned into
    // "none" below.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    std::vector<std::string> ids;
    Cells::ForEachRow(doc, [&](const Json& row) {
        // A row without an Id still takes a place in the list, so that the rows after it keep
        // their positions. dump keeps the JSON type visible: the number 7 and the string "7"
        // differ.
        ids.push_back(row.is_object() && row.contains("Id") ? row["Id"].dump() : "<none>");
    });
    return ids;
}

} // namespace

TableCheck::TableCheck(std::string contentRoot) : m_root(std::move(contentRoot)) {}

void TableCheck::Fail(const std::string& table, const std::string& message) {
    m_problems.push_back(table + ": " + message);
}

// Answers from the list of failures, so a name that is no slot at all also counts as loaded. It
// expects a slot's name, not its fileName, and has a meaning only after LoadTables.
bool TableCheck::Loaded(const std::string& slot) const {
    return std::find(m_failedSlots.begin(), m_failedSlots.end(), slot) == m_failedSlots.end();
}

// Faults reported before the exception stay in the list, and Run goes on with the next check. The
// name takes the table's place at the start of the message.
template <class Fn> void TableCheck::Guard(const char* name, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Fail(name, std::string("could not be checked: ") + e.what());
    }
}

// Can be called again, since it resets the faults and the failed slots first. The content root it
// sets on TableTool stays set afterwards.
std::vector<std::string> TableCheck::Run() {
    m_problems.clear();
    m_failedSlots.clear();
    TableTool::SetContentRoot(m_root);
    // Empty sources take away any text or channel source set earlier, so that what is checked
    // depends on the content root alone.
    TableTool::SetTextSource({});
    TableTool::SetChannelSource({}, {});
    Table::Inited = true;
    Table::Clear();

    // Must come before the checks: it fills the tables they read and the list that Loaded asks.
    LoadTables();
    Guard("GoodsId", [&] { CheckIds(); });
    Guard("Goods", [&] { CheckGoods(); });
    Guard("MatchElement", [&] { CheckBoard(); });
    Guard("EffectAndSound", [&] { CheckSounds(); });
    Guard("LevelInfo", [&] { CheckLevels(); });
    Guard("Levels", [&] { CheckLevelFiles(); });
    Guard("LevelTutorial", [&] { CheckTutorialCells(); });
    Guard("Task", [&] { CheckStory(); });
    Guard("Chest", [&] { CheckRewards(); });
    Guard("Language", [&] { CheckTexts(); });
    Guard("AdChannelPostfix", [&] { CheckVariants(); });
    Guard("Templates", [&] { CheckTemplateTexts(); });
    // The faults are plain strings with no pointers into the rows, so they outlive the tables.
    Table::Clear();
    return m_problems;
}

// Initialises each slot and records those that throw. A table that only logs errors is reported
// but still counts as loaded, so its checks run.
void TableCheck::LoadTables() {
    // Duplicate keys and malformed composite cells are reported through the table log while loading.
    std::string current;
    // The sink names the table through current, which the loop sets before each init. Messages
    // below the Error level are dropped.
    TableLog::SetSink([&](TableLog::Level level, std::string_view text) {
        if (level == TableLog::Level::Error) Fail(current, std::string(text));
    });
    for (const Table::Slot& slot : Table::Slots()) {
        current = slot.fileName;
        try {
            slot.init();
        } catch (const std::exception& e) {
            // The failed list takes the slot's name, which Loaded compares, while the message
            // takes its fileName.
            m_failedSlots.push_back(slot.name);
            Fail(slot.fileName, std::string("does not load: ") + e.what());
        }
    }
    // Table texts are read with no channel; variants are compared file by file below.
    TableLog::SetSink({});
}

// Checks that the goods ids named by GoodsId exist, and that the four boosters below name the
// logic that adds them.
void TableCheck::CheckIds() {
    if (!Loaded("GoodsId") || !Loaded("Goods")) return;
    auto& ids = Table::GoodsId;
    // The macro list expands to pairs of a name and its value, so a name added to
    // LV_GOODS_ID_VALUES is checked here without further work.
    const std::pair<const char*, int> values[] = {
#define LV_GOODS_ID_PAIR(name) {#name, ids.name()},
        LV_GOODS_ID_VALUES(LV_GOODS_ID_PAIR)
#undef LV_GOODS_ID_PAIR
    };
    for (const auto& [name, id] : values) {
        if (!Table::Goods.Get(id))
            Fail("GoodsId",
                 std::string(name) + " names goods " + std::to_string(id) + ", which has no row in Goods");
    }
    for (const auto& [name, id] : {std::pair{"Rocket", ids.Rocket()},
                                   {"Bomb", ids.Bomb()},
                                   {"RainbowBall", ids.RainbowBall()},
                                   {"Add5Moves", ids.Add5Moves()}}) {
        const TableGoods* row = Table::Goods.Get(id);
        // A missing row is skipped here, since this loop is about the cell and not the row.
        if (row && row->AddBoosterLogicName.value_or("").empty()) {
            Fail("Goods", std::to_string(id) + " (GoodsId." + name + ") has no AddBoosterLogicName");
        }
    }
}

// Checks goods and bundles in both directions: a buyable booster needs its bundle, and the
// contents of a bundle need their goods.
void TableCheck::CheckGoods() {
    if (!Loaded("Goods") || !Loaded("GoodsBundle")) return;
    int middle = 0;
    for (TableGoods* g : Table::Goods.GetAll()) {
        if (g->Name.value_or("").empty()) Fail("Goods", std::to_string(g->Id) + " has no Name");
        if (g->MiddleBooster == 1) {
            ++middle;
            if (g->Prefab.value_or("").empty())
                Fail("Goods", std::to_string(g->Id) + " is in the booster bar without a Prefab");
        }
        if (g->MiddleBooster == 1 || g->FrontBooster == 1) {
            // Goods and bundle are tied by having the same id: booster 12 needs a bundle 12 whose
            // Content has the key 12.
            const TableGoodsBundle* b = Table::GoodsBundle.Get(g->Id);
            if (!b) {
                Fail("GoodsBundle",
                     "buyable booster " + std::to_string(g->Id) + " has no bundle of the same id");
            } else if (!b->Content.ContainsKey(g->Id)) {
                Fail("GoodsBundle",
                     std::to_string(b->Id) + " does not contain its goods " + std::to_string(g->Id));
            }
        }
    }
    if (middle > 4) Fail("Goods", std::to_string(middle) + " goods in the booster bar, which has 4 buttons");
    if (!Table::GoodsBundle.Get(3)) Fail("GoodsBundle", "the lives bundle 3 is missing");
    if (!Table::GoodsBundle.Get(301)) Fail("GoodsBundle", "the first extra-moves offer 301 is missing");
    for (TableGoodsBundle* b : Table::GoodsBundle.GetAll()) {
        // An empty Content passes this loop. Bundles with an id above 300 are offers, so their
        // goods also need a booster logic: bundle 301 is held to that, bundle 300 is not.
        for (const auto& [goods, count] : b->Content) {
            if (!Table::Goods.Get(goods))
                Fail("GoodsBundle", std::to_string(b->Id) + " contains goods " + std::to_string(goods) +
                                        ", which has no row in Goods");
            else if (b->Id > 300 && Table::Goods.Get(goods)->AddBoosterLogicName.value_or("").empty())
                Fail("GoodsBundle", std::to_string(b->Id) + " offers goods " + std::to_string(goods) +
                                        " without an AddBoosterLogicName");
        }
    }
}

// Follows the element ids named by MatchElementId to their rows and templates, then checks the ids
// that are written as numbers and the range of all ids.
void TableCheck::CheckBoard() {
    if (!Loaded("MatchElementId") || !Loaded("MatchElement")) return;
    auto& ids = Table::MatchElementId;
    const std::pair<const char*, int> values[] = {
#define LV_ELEMENT_ID_PAIR(name) {#name, ids.name()},
        LV_MATCH_ELEMENT_ID_VALUES(LV_ELEMENT_ID_PAIR)
#undef LV_ELEMENT_ID_PAIR
    };
    for (const auto& [name, id] : values) {
        const TableMatchElement* row = Table::MatchElement.Get(id);
        if (!row)
            Fail("MatchElementId", std::string(name) + " names element " + std::to_string(id) +
                                       ", which has no row in MatchElement");
        else if (row->prefabName.value_or("").empty())
            Fail("MatchElement",
                 std::to_string(id) + " (MatchElementId." + name + ") has no template (prefabName)");
    }
    // These ids do not come from MatchElementId, so the loop above need not cover them.
    for (int fixed : {21, 29, 37}) {
        if (!Table::MatchElement.Get(fixed))
            Fail("MatchElement",
                 "element " + std::to_string(fixed) + ", which the board code names, has no row");
    }
    for (TableMatchElement* e : Table::MatchElement.GetAll()) {
        if (e->Id < 1 || e->Id > 1000)
            Fail("MatchElement",
                 std::to_string(e->Id) + " lies outside 1 to 1000, which element codes cannot name");
    }
}

// Follows the chain from an effect to its sound and on to the sound's resource, then checks the
// ids the code names in both tables.
void TableCheck::CheckSounds() {
    if (!Loaded("EffectAndSound") || !Loaded("Sounds")) return;
    for (TableEffectAndSound* e : Table::EffectAndSound.GetAll()) {
        if (!Table::Sounds.Get(e->Sound_ID))
            Fail("EffectAndSound", std::to_string(e->Id) + " has Sound_ID " + std::to_string(e->Sound_ID) +
                                       ", which has no row in Sounds");
        if (e->effectName.value_or("").empty())
            Fail("EffectAndSound", std::to_string(e->Id) + " has no effectName");
    }
    for (int id : kNamedEffects) {
        if (!Table::EffectAndSound.Get(id))
            Fail("EffectAndSound", "effect " + std::to_string(id) + ", which the game plays, has no row");
    }
    for (int id : kNamedSounds) {
        if (!Table::Sounds.Get(id))
            Fail("Sounds", "sound " + std::to_string(id) + ", which the game plays, has no row");
    }
    for (TableSounds* s : Table::Sounds.GetAll()) {
        if (s->Sound_Res.value_or("").empty()) Fail("Sounds", std::to_string(s->Id) + " has no Sound_Res");
    }
    // Sound is another table than Sounds and is asked for separately, so that its failure does not
    // stop the checks above.
    if (Loaded("Sound") && Table::Sound.sfx_btn_normal().value_or("").empty())
        Fail("Sound", "sfx_btn_normal is empty");
}

// Checks that the reachable levels have a design file, then that the steps of each level's
// tutorial are usable.
void TableCheck::CheckLevels() {
    if (!Loaded("LevelInfo") || !Loaded("GameConst")) return;
    const int levelMax = Table::GameConst.levelMax();
    if (levelMax < 1) Fail("GameConst", "levelMax is " + std::to_string(levelMax));
    // Runs one past levelMax: with a levelMax of 50, row 51 is required too. With a levelMax of 0
    // the loop still checks level 1.
    for (int level = 1; level <= levelMax + 1; ++level) {
        const TableLevelInfo* row = Table::LevelInfo.Get(level);
        if (!row)
            Fail("LevelInfo",
                 "level " + std::to_string(level) + " has no row (levels 1 to levelMax + 1 are reachable)");
        else if (row->fileId < 1)
            Fail("LevelInfo", "level " + std::to_string(level) + " names no design file");
    }
    if (!Loaded("LevelTutorial")) return;
    std::map<int, std::vector<TableLevelTutorial*>> byLevel;
    for (TableLevelTutorial* t : Table::LevelTutorial.GetAll())
        byLevel[t->Level].push_back(t);
    for (auto& [level, rows] : byLevel) {
        // The logic is read from the step with the lowest index, so the rows must be sorted first.
        // Rows with equal indexes keep their table order. front() is valid because a level enters
        // the map only together with a row.
        std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->index < b->index; });
        const std::string logic = rows.front()->TutorialLogic.value_or("");
        if ((logic == "CombineBomb" || logic == "CollectTarget") && rows.size() < 2) {
            Fail("LevelTutorial",
                 "level " + std::to_string(level) + " runs " + logic + " with fewer than two steps");
        }
        for (auto* r : rows) {
            // The value 0 passes and stands for no button; only values below 0 or above 4 are
            // reported.
            if (r->HLBooster < 0 || r->HLBooster > 4 || r->ArrowAtBooster < 0 || r->ArrowAtBooster > 4)
                Fail("LevelTutorial", std::to_string(r->Id) + " points at a booster button outside 1 to 4");
        }
    }
    if (Loaded("UITutorial") && !Table::UITutorial.Get("fornt_booster_1"))
        Fail("UITutorial", "row fornt_booster_1 is missing");
}

// Checks the story scripts and then the web of references between tasks, chapters, dialogs, roles
// and unlocks. Optional partners such as Role or Dialog are asked for one by one, so a failed one
// skips only its own rules.
void TableCheck::CheckStory() {
    // The scripts of both languages, read with the game's own parser.
    for (const std::string& problem : StoryScriptCheck::Run(m_root + "/bundles")) m_problems.push_back(problem);
    if (!Loaded("Task") || !Loaded("Chapter")) return;
    for (TableTask* t : Table::Task.GetAll()) {
        const std::string id = std::to_string(t->Id);
        if (!Table::Chapter.Get(t->Chapter))
            Fail("Task", id + " belongs to Chapter " + std::to_string(t->Chapter) + ", which has no row");
        if (Loaded("Role") && !Table::Role.Get(t->Npc.value_or("")))
            Fail("Task", id + " is offered by Npc " + Str(t->Npc) + ", which has no Role row");
        if (t->Cost < 0) Fail("Task", id + " has a negative Cost");
        if (Loaded("Dialog")) {
            const std::string group = t->PreDialogGroupId.value_or("");
            auto lines = Table::Dialog.FindAll([&](const TableDialog& d) { return d.Group == group; });
            if (lines.empty())
                Fail("Task", id + " plays story " + Str(t->PreDialogGroupId) + ", which has no Dialog lines");
        }
        // A value of 0 or less means that the task unlocks nothing, so no row is looked up. The
        // diary page below works the same way.
        if (Loaded("Collection") && t->Collection > 0 && !Table::Collection.Get(t->Collection))
            Fail("Task", id + " unlocks Collection " + std::to_string(t->Collection) + ", which has no row");
        if (Loaded("Diary") && t->UnlockDiary > 0 && !Table::Diary.Get(t->UnlockDiary))
            Fail("Task", id + " unlocks Diary page " + std::to_string(t->UnlockDiary) + ", which has no row");
    }
    // The reverse of the Chapter test above: a chapter must be used by at least one task.
    for (TableChapter* c : Table::Chapter.GetAll()) {
        if (Table::Task.FindAll([&](const TableTask& t) { return t.Chapter == c->Id; }).empty())
            Fail("Chapter", std::to_string(c->Id) + " has no tasks");
    }
    if (Loaded("GrandTask")) {
        // Groups the steps by TargetType. A chain may begin at any id, but must then go up by one:
        // 4, 5, 7 is reported as 5 followed by 7, and a chain of one step passes.
        std::map<std::string, std::vector<int>> chains;
        for (TableGrandTask* g : Table::GrandTask.GetAll())
            chains[g->TargetType.value_or("")].push_back(g->Id);
        for (auto& [type, steps] : chains) {
            std::sort(steps.begin(), steps.end());
            for (std::size_t i = 1; i < steps.size(); ++i) {
                if (steps[i] != steps[i - 1] + 1) {
                    Fail("GrandTask", "steps of " + type +
                                          " are not consecutive: " + std::to_string(steps[i - 1]) +
                                          " is followed by " + std::to_string(steps[i]));
                }
            }
        }
    }
    // Takes the ids by value, so the sort leaves the caller's list alone. For 1, 2, 4 the third
    // place holds 4 where 3 is expected, so 3 is named. It stops there, since one gap shifts all
    // the places after it. An empty table passes.
    auto checkRun = [&](const char* table, std::vector<int> ids) {
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] != static_cast<int>(i) + 1) {
                Fail(table, "ids must run from 1 without gaps; " + std::to_string(i + 1) + " is missing");
                return;
            }
        }
    };
    if (Loaded("Diary")) {
        std::vector<int> ids;
        for (auto* d : Table::Diary.GetAll())
            ids.push_back(d->Id);
        checkRun("Diary", ids);
    }
    if (Loaded("Collection")) {
        std::vector<int> ids;
        for (auto* c : Table::Collection.GetAll())
            ids.push_back(c->Id);
        checkRun("Collection", ids);
    }
    if (Loaded("Role")) {
        for (const char* fixed : {"baba", "xiaomei"}) {
            if (!Table::Role.Get(fixed))
                Fail("Role", std::string("role ") + fixed + ", which the lobby names, has no row");
        }
        if (Loaded("Archives")) {
            for (TableArchives* a : Table::Archives.GetAll())
                if (!Table::Role.Get(a->RoleId.value_or("")))
                    Fail("Archives",
                         Str(a->Id) + " belongs to RoleId " + Str(a->RoleId) + ", which has no Role row");
        }
        if (Loaded("Dialog")) {
            for (TableDialog* d : Table::Dialog.GetAll()) {
                const std::string role = d->RoleId.value_or("");
                // A line may have no speaker or be spoken by "player"; neither needs a Role row.
                if (!role.empty() && role != "player" && !Table::Role.Get(role))
                    Fail("Dialog", Str(d->Id) + " is spoken by RoleId " + role + ", which has no Role row");
                const std::string group = d->Group.value_or("");
                // Five characters is the shortest valid form, such as "task1". The length test is
                // what rejects a bare "task", because the digit search finds nothing wrong with an
                // empty rest.
                if (group.size() < 5 || group.rfind("task", 0) != 0 ||
                    group.find_first_not_of("0123456789", 4) != std::string::npos)
                    Fail("Dialog",
                         Str(d->Id) + " has Group " + Str(d->Group) + ", which is not \"task\" and a number");
            }
            if (Table::Dialog.FindAll([](const TableDialog& d) { return d.Group == "task1"; }).empty())
                Fail("Dialog", "the opening story task1 has no lines");
        }
    }
}

// Checks the contents of chests and then the rewards of the GrandTask steps, which may name a
// chest by its Key.
void TableCheck::CheckRewards() {
    if (!Loaded("Chest")) return;
    for (TableChest* c : Table::Chest.GetAll()) {
        const std::string id = std::to_string(c->Id);
        if (c->Key.value_or("").rfind("Chest", 0) != 0)
            Fail("Chest", id + " has Key " + Str(c->Key) + ", which does not begin with Chest");
        // Content is a list such as "Coin:100,Hammer:1". Blanks around a name or a count are
        // allowed, and an empty Content has no entries and passes.
        for (const std::string& entry : SplitOn(c->Content.value_or(""), ',')) {
            auto parts = SplitOn(entry, ':');
            const std::string name = parts.empty() ? "" : Trim(parts[0]);
            // The size is tested first, because parts[1] exists only with two parts. Only digits
            // count as a number, so "Coin:-5" is malformed, as are "Coin" and "Coin:".
            if (parts.size() != 2 || Trim(parts[1]).empty() ||
                Trim(parts[1]).find_first_not_of("0123456789") != std::string::npos) {
                Fail("Chest", id + " has the malformed entry \"" + entry + "\"");
            } else if (!IsRewardName(name)) {
                // Chest keys are not among the reward names, so an entry such as "Chest1:1" ends
                // here and gets the extra hint.
                Fail("Chest", id + " holds " + name + ", which is no reward name" +
                                  (name.rfind("Chest", 0) == 0 ? " (no chest inside a chest)" : ""));
            }
        }
    }
    if (!Loaded("GrandTask")) return;
    for (TableGrandTask* g : Table::GrandTask.GetAll()) {
        const std::string reward = g->RewardType.value_or("");
        bool chest = reward.rfind("Chest", 0) == 0;
        // A reward that begins with "Chest" must equal the Key of a chest row; any other must be a
        // plain reward name.
        if (chest ? Table::Chest.FindAll([&](const TableChest& c) { return c.Key == reward; }).empty()
                  : !IsRewardName(reward))
            Fail("GrandTask", std::to_string(g->Id) + " rewards " + reward + ", which is " +
                                  (chest ? "no chest Key" : "no reward name"));
        if (g->TargetCount < 1)
            Fail("GrandTask", std::to_string(g->Id) + " has TargetCount " + std::to_string(g->TargetCount));
    }
}

// Checks that each text has both languages, then that the ids used by panels, goods and daily
// targets exist.
void TableCheck::CheckTexts() {
    if (!Loaded("Language")) return;
    for (TableLanguage* row : Table::Language.GetAll()) {
        // Gives one line per row. When both texts are empty, the line names EN.
        if (row->CHA.value_or("").empty() || row->EN.value_or("").empty())
            Fail("Language",
                 Str(row->Id) + " lacks its " + (row->EN.value_or("").empty() ? "EN" : "CHA") + " text");
    }
    // The fault is filed under the table that uses the text and not under Language, so that it
    // points at the row to look into. Panel texts have no such table and go under Language.
    auto needKey = [&](const std::string& table, const std::string& key, const std::string& user) {
        if (!Table::Language.Get(key))
            Fail(table, user + " uses text id " + key + ", which has no Language row");
    };
    for (const char* key : kPanelTexts)
        needKey("Language", key, "a panel");
    if (Loaded("Goods")) {
        for (TableGoods* g : Table::Goods.GetAll())
            needKey("Goods", g->Name.value_or(""), std::to_string(g->Id) + " Name");
    }
    if (Loaded("DailyTarget")) {
        for (TableDailyTarget* d : Table::DailyTarget.GetAll()) {
            needKey("DailyTarget", d->TitleTxtId.value_or(""), std::to_string(d->Id) + " TitleTxtId");
            needKey("DailyTarget", d->descriptionTxtId.value_or(""),
                    std::to_string(d->Id) + " descriptionTxtId");
        }
    }
}

// Compares each channel's variant of a table with the plain file. Only the ids and their order
// must agree; other cells may differ.
void TableCheck::CheckVariants() {
    if (!Loaded("AdChannelPostfix")) return;
    // A set, so that channels sharing a postfix have their files compared once.
    std::set<std::string> postfixes;
    for (TableAdChannelPostfix* c : Table::AdChannelPostfix.GetAll()) {
        if (c->Postfix.value_or("").empty())
            Fail("AdChannelPostfix", Str(c->Id) + " has no Postfix");
        else
            postfixes.insert(*c->Postfix);
    }
    const std::string bundles = m_root + "/bundles/";
    for (const std::string& postfix : postfixes) {
        for (const Table::Slot& slot : Table::Slots()) {
            const std::string variant = bundles + slot.fileName + postfix + ".json";
            // A variant is optional, so a table without a file for this postfix is no fault.
            if (!std::filesystem::exists(variant)) continue;
            auto plainIds = IdsOf(bundles + slot.fileName + ".json");
            auto variantIds = IdsOf(variant);
            if (!variantIds) {
                Fail(std::string(slot.fileName) + postfix, "does not parse");
            } else if (plainIds && *plainIds != *variantIds) {
                Fail(std::string(slot.fileName) + postfix,
                     std::string("does not hold the same rows, in the same order, as ") + slot.fileName);
            }
        }
    }
}

// Checks the text ids that CollectTemplateTextKeys finds under the content root. The faults carry
// the template's file in place of a table name, and an id used by several entries is reported for
// each of them.
void TableCheck::CheckTemplateTexts() {
    if (!Loaded("Language")) return;
    for (const TemplateTextKey& use : CollectTemplateTextKeys(m_root)) {
        const TableLanguage* row = Table::Language.Get(use.key);
        if (!row)
            Fail(use.file, "uses text id " + use.key + ", which has no Language row");
        else if (row->CHA.value_or("").empty() || row->EN.value_or("").empty())
            Fail(use.file, "uses text id " + use.key + ", which lacks a text in one language");
    }
}

} // namespace Tools
