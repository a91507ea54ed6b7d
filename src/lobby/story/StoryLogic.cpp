/*
 * Builds the stories from the dialog table and ties them to the user's list of finished story
 * numbers. Init groups the rows by key and reads each story's status from that list; CompleteStory
 * adds to the same list, so a rebuild from it finds the story done. StoryNumber links the text
 * keys to the stored integers.
 */
#include "src/lobby/story/StoryLogic.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/core/Log.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"

std::optional<int> StoryLogic::StoryNumber(std::string_view storyId) {
    if (!storyId.starts_with(KeyPrefix)) return std::nullopt;
    const std::string_view digits = storyId.substr(KeyPrefix.size());
    // The digit check refuses the minus sign that std::from_chars would accept. "task12" gives 12,
    // and so does "task012", so two such groups would share one finished number.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

void StoryLogic::Init() {
    const std::vector<int32_t>& finished = UserLogic::Inst()->User.StoryIds();

    // Groups keep the order of their first row; rows keep table order inside a group.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const Framework::Tables::TableDialog*>> groups;
    for (const Framework::Tables::TableDialog* row : Table::Dialog.GetAll()) {
        const std::string key = row->Group.value_or("");
        // Only a key not seen before is added, so each key enters the order once.
        auto [it, added] = groups.try_emplace(key);
        if (added) order.push_back(key);
        it->second.push_back(row);
    }

    std::map<std::string, StoryPtr> stories;
    for (const std::string& key : order) {
        if (key.empty() || !key.starts_with(KeyPrefix)) {
            Engine::Log::Info("Invalid Chapter Group key " + key);
            continue;
        }
        const std::optional<int> number = StoryNumber(key);
        if (!number) {
            Engine::Log::Error("Invalid Chapter Group key " + key + ": no story number after \"task\"");
            continue;
        }
        auto story = std::make_shared<StoryBo>(key);
        // Constructing a DialogBo parses ordinary content, so its script errors are logged during
        // Init.
        for (const Framework::Tables::TableDialog* row : groups[key])
            story->AddDialog(DialogBo(row));
        const bool done = std::find(finished.begin(), finished.end(), *number) != finished.end();
        story->Status = done ? StoryStatusEnum::Done : StoryStatusEnum::Init;
        stories[key] = std::move(story);
    }
    // The new map replaces the old one only when complete. A StoryPtr held elsewhere keeps the
    // earlier story with its index and answers, apart from the new one under the same key.
    _storyMap = std::move(stories);
}

StoryLogic::StoryPtr StoryLogic::GetStory(const std::string& storyId) const {
    auto it = _storyMap.find(storyId);
    return it == _storyMap.end() ? nullptr : it->second;
}

StoryLogic::StoryPtr StoryLogic::StartStory(const std::string& storyId) {
    StoryPtr story = GetStory(storyId);
    // Starting always goes back to the first dialog; the answers already given stay in the story.
    if (story) story->Start();
    return story;
}

bool StoryLogic::CompleteStory(StoryBo& story) {
    // Tested before the number is added, so a repeated call on a story that is still Done adds no
    // second entry.
    if (story.Status == StoryStatusEnum::Done) {
        Engine::Log::Info(story.StoryId + " is completed!");
        return true;
    }
    story.CompleteStory();
    if (const std::optional<int> number = StoryNumber(story.StoryId))
        UserLogic::Inst()->User.StoryIds().push_back(*number);
    return true;
}
