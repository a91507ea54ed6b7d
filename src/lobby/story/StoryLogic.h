#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/app/D_MonoSingleton.h"
#include "src/lobby/story/StoryBo.h"

// The stories of the meta game (one per dialog group "task<N>") and which of them the player has
// finished, rebuilt on every start-up reply. Stories are shared so that an open story panel keeps
// its story across a new login.
class StoryLogic : public D_MonoSingleton<StoryLogic> {
public:
    using StoryStatusEnum = ::StoryStatusEnum;
    using StoryPtr = std::shared_ptr<StoryBo>;
    static constexpr std::string_view KeyPrefix = "task";

    // Groups that are no story key ("task" and a number) are left out with a line in the log.
    void Init();
    StoryPtr GetStory(const std::string& storyId) const;
    // The story at its first dialog, Started; none for an unknown id.
    StoryPtr StartStory(const std::string& storyId);
    // Marks the story done and records its number once; a story already done changes nothing.
    bool CompleteStory(StoryBo& story);

    const std::map<std::string, StoryPtr>& StoryMap() const { return _storyMap; }

    // The story number of a key "task<N>"; none for anything else (no prefix, no digits, a sign,
    // trailing text, a number past the int range).
    static std::optional<int> StoryNumber(std::string_view storyId);

protected:
    void OnAwake() override {}

private:
    std::map<std::string, StoryPtr> _storyMap;
};
