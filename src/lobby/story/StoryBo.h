#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/lobby/story/DialogBo.h"

// How far the player got with a story (stored as integers).
enum class StoryStatusEnum : int32_t { Init = 0, Started = 1, Done = 2 };

// One story being played: its dialogs in table order, the current dialog and the answers given to
// its questions during this run (they are never stored or sent).
class StoryBo {
public:
    explicit StoryBo(std::string storyId) : StoryId(std::move(storyId)) {}

    void AddDialog(DialogBo dialog) { Dialogs.push_back(std::move(dialog)); }
    // Status Started at the first dialog.
    void Start();
    // The dialog at the index, or none once the index has reached the count.
    DialogBo* GetCurrentDialog();
    // None, index unchanged, when the index has already reached the count; otherwise the next
    // dialog (none after the last).
    DialogBo* GoNextDialog();
    bool IsCompleted() const;
    void CompleteStory() { Status = StoryStatusEnum::Done; }
    void SetAnswer(const std::string& questionId, int answer) { _answers[questionId] = answer; }
    // None for a question not answered in this run.
    std::optional<int> GetAnswer(const std::string& questionId) const;
    int DialogIndex() const { return _dialogIndex; }

    std::vector<DialogBo> Dialogs;
    std::string StoryId;
    StoryStatusEnum Status = StoryStatusEnum::Init;

private:
    int _dialogIndex = 0;
    std::map<std::string, int> _answers;
};
