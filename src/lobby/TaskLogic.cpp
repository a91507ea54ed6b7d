/*
 * Builds the chapters from the tables and the player's records, then moves them through Started,
 * Completed and Rewarded. Init must have run before the lookups find anything, since they read the
 * map it fills. Each change of state first checks that it is allowed, then sends the chapter
 * action, then updates the chapter held here and the user record. Claiming and unlocking end with
 * an event on the action bus; completing a task leaves that to its caller.
 */
#include "src/lobby/TaskLogic.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "src/app/ActionBus.h"
#include "src/net/RpcLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

// The name "Coin" is treated apart by ClaimChapterReward; every other name is passed on as goods.
const TaskLogic::RewardList TaskLogic::ChapterRewards = {{"Hammer", 1}, {"Rocket", 1}, {"Bomb", 1},
                                                         {"Magnet", 1}, {"Clover", 1}, {"BiggerRocket", 1},
                                                         {"Glove", 1},  {"Coin", 250}};
const TaskLogic::RewardList TaskLogic::ChapterInitRewards = {
    {"Hammer", 1}, {"Rocket", 1}, {"Bomb", 1}, {"Magnet", 1}, {"Coin", 250}};

namespace {

// The range check keeps the cast from producing a value outside the enum. An unknown status is
// logged and read as Init, so one bad record does not stop the whole rebuild.
ChapterStatusEnum StatusOf(const ChapterModel& model) {
    if (model.Status < 0 || model.Status > static_cast<int32_t>(ChapterStatusEnum::Rewarded)) {
        Engine::Log::Error("chapter " + std::to_string(model.ChapterId) + " has the unknown status " +
                           std::to_string(model.Status) + "; read as Init");
        return ChapterStatusEnum::Init;
    }
    return static_cast<ChapterStatusEnum>(model.Status);
}

// The first chapter Started; else the last Completed; else the last Rewarded; else, for a player who
// has none of them yet, the first chapter.
int ChooseCurrent(const std::vector<TaskLogic::ChapterPtr>& chapters) {
    // Expects a list that is not empty and ascends by id. With chapter 1 Rewarded, 2 Completed and
    // 3 Init it gives 2, so the player stays on 2 until the next chapter is unlocked.
    for (const auto& chapter : chapters)
        if (chapter->IsStarted()) return chapter->Id();
    // The outer loop is over the status, so a Completed chapter anywhere beats a Rewarded one: 1
    // Completed and 2 Rewarded gives 1. The reverse walk picks the highest id within a status.
    for (ChapterStatusEnum status : {ChapterStatusEnum::Completed, ChapterStatusEnum::Rewarded})
        for (auto it = chapters.rbegin(); it != chapters.rend(); ++it)
            if ((*it)->Status == status) return (*it)->Id();
    return chapters.front()->Id();
}

} // namespace

void TaskLogic::Init() {
    const std::map<int32_t, std::shared_ptr<ChapterModel>>& models =
        UserLogic::Inst()->User.UserExtend().ChapterMap;

    std::map<int, std::vector<const Framework::Tables::TableTask*>> groups;
    for (const Framework::Tables::TableTask* row : Table::Task.GetAll())
        groups[row->Chapter].push_back(row);
    // The front and back calls further down need at least one chapter.
    if (groups.empty()) throw std::invalid_argument("the task table has no task");

    // Everything is built in locals and moved into the members at the end, so a throw on the way
    // leaves the previous chapters in place.
    std::map<int, ChapterPtr> chapterMap;
    for (auto& [chapterId, rows] : groups) {
        const Framework::Tables::TableChapter* meta = Table::Chapter.Get(chapterId);
        if (!meta)
            throw std::invalid_argument("task " + std::to_string(rows.front()->Id) + " names chapter " +
                                        std::to_string(chapterId) + ", which the chapter table lacks");
        ChapterStatusEnum status = ChapterStatusEnum::Init;
        const std::vector<int32_t>* doneIds = nullptr;
        // A record that is present but null counts as no record: the chapter stays Init with no
        // task done.
        if (auto it = models.find(chapterId); it != models.end() && it->second) {
            status = StatusOf(*it->second);
            doneIds = &it->second->TaskIds;
        }
        // A chapter past its last task has every task done, whatever list of ids came with it.
        const bool allDone = status == ChapterStatusEnum::Completed || status == ChapterStatusEnum::Rewarded;
        std::vector<TaskBo> tasks;
        for (const Framework::Tables::TableTask* row : rows) {
            const bool done = allDone || (doneIds && std::find(doneIds->begin(), doneIds->end(), row->Id) !=
                                                         doneIds->end());
            tasks.emplace_back(row, done ? TaskStatusEnum::Done : TaskStatusEnum::Init);
        }
        // Puts the tasks in ascending id order, whatever order the table lists them in.
        std::stable_sort(tasks.begin(), tasks.end(),
                         [](const TaskBo& a, const TaskBo& b) { return a.Meta->Id < b.Meta->Id; });
        chapterMap[chapterId] = std::make_shared<ChapterBo>(meta, std::move(tasks), status);
    }

    // The map iterates by ascending id, so the list does too; ChooseCurrent and the last chapter's
    // id both depend on that.
    std::vector<ChapterPtr> chapters;
    for (const auto& [id, chapter] : chapterMap)
        chapters.push_back(chapter);

    _currentChapterId = ChooseCurrent(chapters);
    _lastChapterId = chapters.back()->Id();
    // Drops this object's hold on the old chapters. A raw pointer from GetChapter does not survive
    // this unless someone also holds the shared one.
    _chapterMap = std::move(chapterMap);
    _chapters = std::move(chapters);
}

ChapterBo* TaskLogic::GetChapter(int id) {
    auto it = _chapterMap.find(id);
    if (it == _chapterMap.end()) {
        Engine::Log::Error("no chapter " + std::to_string(id));
        return nullptr;
    }
    return it->second.get();
}

TaskLogic::ChapterPtr TaskLogic::GetChapterShared(int id) const {
    auto it = _chapterMap.find(id);
    return it == _chapterMap.end() ? nullptr : it->second;
}

TaskBo* TaskLogic::GetTaskByNpcName(const std::string& npcName) {
    ChapterBo* chapter = GetCurrentChapter();
    if (!chapter) return nullptr;
    // The Npc name is optional, and a task without one never matches.
    for (TaskBo* task : chapter->GetActiveTasks())
        if (task->Meta->Npc && *task->Meta->Npc == npcName) return task;
    return nullptr;
}

TaskBo* TaskLogic::GetCurrentChapterTask(int taskId) {
    ChapterBo* chapter = GetCurrentChapter();
    return chapter ? chapter->GetTask(taskId) : nullptr;
}

bool TaskLogic::CompleteTask(const TaskBo& task) {
    const int chapterId = task.Meta->Chapter;
    const int taskId = task.Meta->Id;
    ChapterBo* chapter = GetChapter(chapterId);
    // Only the ids are taken from the argument; the task that gets changed is the one held by the
    // current chapters, so a copy from before a new login works too.
    TaskBo* own = chapter ? chapter->GetTask(taskId) : nullptr;
    if (!own) {
        Engine::Log::Error("task " + std::to_string(taskId) + " is in no chapter of this login");
        return false;
    }
    RpcLogic::Inst()->ChapterAction("CompleteTask", chapterId, taskId);
    chapter->CompleteTask(*own);
    // True once the chapter counts as finished after this task; until then its status in the user
    // record is left alone.
    if (chapter->IsCompleted())
        UserLogic::Inst()->User.SetChapterStatus(chapterId,
                                                 static_cast<int32_t>(ChapterStatusEnum::Completed));
    return true;
}

bool TaskLogic::ClaimChapterReward(ChapterBo& chapter) {
    if (!chapter.IsCompleted()) {
        Engine::Log::Error("chapter " + std::to_string(chapter.Id()) + " has no reward to claim");
        return false;
    }
    RpcLogic::Inst()->ChapterAction("CollectReward", chapter.Id(), 0);
    // Set before anything is granted, so a call that came back in here during the grants would
    // fail the check above.
    chapter.Status = ChapterStatusEnum::Rewarded;
    UserLogic& user = *UserLogic::Inst();
    // Coins go through AddCoin, while the rest is gathered for a single UpdateGoods call: 250
    // coins and seven goods of one each.
    RewardList props;
    for (const auto& [name, amount] : ChapterRewards) {
        if (name == "Coin")
            user.AddCoin(amount, false);
        else
            props.emplace_back(name, amount);
    }
    user.User.UpdateGoods(props);
    user.User.SetChapterStatus(chapter.Id(), static_cast<int32_t>(ChapterStatusEnum::Rewarded));
    ActionBus::Inst()->Send("ClaimChapterReward");
    return true;
}

bool TaskLogic::UnlockToNextChapter() {
    // The next chapter is strictly the current id plus one. With chapters 1, 2 and 4, a player on
    // 2 has no next chapter.
    if (!HasNewChapter()) return false;
    ChapterBo* current = GetCurrentChapter();
    // Either finished state will do, so an unclaimed reward does not hold back the next chapter.
    if (!current || !(current->IsCompleted() || current->IsRewarded())) {
        Engine::Log::Warning("chapter " + std::to_string(_currentChapterId) +
                             " is not finished; the next chapter stays locked");
        return false;
    }
    // Sent before the increment, so it carries the id of the chapter being left: going from 3 to 4
    // sends 3, while the status below is set for 4.
    RpcLogic::Inst()->ChapterAction("UnlockChapter", _currentChapterId, 0);
    ++_currentChapterId;
    // Cannot be null here, because HasNewChapter found this id in the map.
    ChapterBo* next = GetChapter(_currentChapterId);
    next->Unlock();
    UserLogic::Inst()->User.SetChapterStatus(_currentChapterId,
                                             static_cast<int32_t>(ChapterStatusEnum::Started));
    ActionBus::Inst()->Send("UnlockNewChapter");
    Engine::Log::Info("chapter " + std::to_string(_currentChapterId) + " set to Started!");
    return true;
}
