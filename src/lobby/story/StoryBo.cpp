/*
 * Steps through a story's dialogs by index, where an index equal to the count means past the last
 * one.
 */
#include "src/lobby/story/StoryBo.h"

void StoryBo::Start() {
    Status = StoryStatusEnum::Started;
    _dialogIndex = 0;
}

DialogBo* StoryBo::GetCurrentDialog() {
    if (_dialogIndex < 0 || _dialogIndex >= static_cast<int>(Dialogs.size())) return nullptr;
    return &Dialogs[static_cast<size_t>(_dialogIndex)];
}

DialogBo* StoryBo::GoNextDialog() {
    if (_dialogIndex >= static_cast<int>(Dialogs.size())) return nullptr;
    // With three dialogs the index goes 0, 1, 2, 3; the step to 3 returns none and further calls
    // leave it there.
    ++_dialogIndex;
    return GetCurrentDialog();
}

bool StoryBo::IsCompleted() const {
    // A story without dialogs is completed at once, as 0 equals its count.
    return Status == StoryStatusEnum::Done || _dialogIndex == static_cast<int>(Dialogs.size());
}

std::optional<int> StoryBo::GetAnswer(const std::string& questionId) const {
    auto it = _answers.find(questionId);
    if (it == _answers.end()) return std::nullopt;
    return it->second;
}
