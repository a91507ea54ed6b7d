#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/ChapterBo.h"

// The chapters of the story and their tasks, rebuilt from the task and chapter tables and the
// player's chapter records on every start-up reply: which chapter the lobby works on, completing a
// task, claiming a finished chapter's reward and unlocking the next chapter. Chapters are shared so
// that a panel still holding one after a new login keeps a valid (if stale) object.
class TaskLogic : public D_MonoSingleton<TaskLogic> {
public:
    using RewardList = std::vector<std::pair<std::string, int>>;
    using ChapterPtr = std::shared_ptr<ChapterBo>;

    // What a rewarded chapter grants, in this order.
    static const RewardList ChapterRewards;
    // What the gift box of chapter 1 shows (the grant is still ChapterRewards).
    static const RewardList ChapterInitRewards;

    // Rebuilds every chapter. Fails with std::invalid_argument, changing nothing, when a task names
    // a chapter the chapter table lacks or there is no task at all.
    void Init();

    // The chapter of that id; none (with an error line) when no chapter has that id.
    ChapterBo* GetChapter(int id);
    ChapterBo* GetCurrentChapter() { return GetChapter(_currentChapterId); }
    // The same chapter for a holder that must keep it across a new login (a panel); none, silently,
    // for an unknown id.
    ChapterPtr GetChapterShared(int id) const;
    bool HasNewChapter() const { return _chapterMap.count(_currentChapterId + 1) != 0; }
    bool IsLastChapter(int id) const { return id == _lastChapterId; }
    int CurrentChapterId() const { return _currentChapterId; }
    int LastChapterId() const { return _lastChapterId; }
    // The first active task of the current chapter handed out by that character, or none.
    TaskBo* GetTaskByNpcName(const std::string& npcName);
    // The task of that id in the current chapter, or none.
    TaskBo* GetCurrentChapterTask(int taskId);

    // Tells the server and completes the task in its own chapter (the chapter id sent is the task's
    // own, which is the one the server applies it to). Payment and announcements are the task
    // mediator's. False, with nothing sent, for a task whose chapter is unknown.
    bool CompleteTask(const TaskBo& task);
    // Grants a Completed chapter's reward and marks it Rewarded. False, with nothing sent or
    // granted, for a chapter that is not Completed (a second claim would pay twice).
    static bool ClaimChapterReward(ChapterBo& chapter);
    // Moves on to the next chapter and starts it. False, with nothing sent, without a next chapter or
    // while the current one is not finished.
    bool UnlockToNextChapter();

    const std::map<int, ChapterPtr>& ChapterMap() const { return _chapterMap; }
    // Ascending by chapter id.
    const std::vector<ChapterPtr>& Chapters() const { return _chapters; }

protected:
    void OnAwake() override {}

private:
    std::map<int, ChapterPtr> _chapterMap;
    std::vector<ChapterPtr> _chapters;
    int _currentChapterId = 0;
    int _lastChapterId = 0;
};
