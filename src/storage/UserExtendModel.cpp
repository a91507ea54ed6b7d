/*
 * Builds the extended user record from JSON and keeps its tutorial bits and chapter statuses. From
 * fills the chapter list and ChapterMap with the same shared records, which SetChapterStatus later
 * finds by id.
 */
#include "src/storage/UserExtendModel.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/storage/ModelJson.h"

UserExtendModel UserExtendModel::From(const Engine::Json& data) {
    UserExtendModel model = ModelJson::Read<UserExtendModel>(data);
    const Engine::Json& chapters = ModelJson::Member(data, "chapters");
    if (!chapters.is_array()) throw std::invalid_argument("userExtend has no chapter list");
    // One bad record must not cost the player the whole reply: the first chapter of an id wins.
    ChapterList unique;
    for (auto& chapter : model.Chapters) {
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        if (!model.ChapterMap.emplace(chapter->ChapterId, chapter).second) {
            Engine::Log::Error("userExtend: a second chapter " + std::to_string(chapter->ChapterId) +
                               " was left out");
            continue;
        }
        unique.push_back(chapter);
    }
    model.Chapters = std::move(unique);
    return model;
}

void UserExtendModel::CompleteTutorialStep(int step) {
    // Step 3 sets bit 2, so a value of 1 becomes 5. The mask keeps the shift within 0 to 31, and
    // the unsigned type lets step 32 use the top bit.
    TutorialStep = static_cast<int32_t>(static_cast<uint32_t>(TutorialStep) | (1u << ((step - 1) & 31)));
}

bool UserExtendModel::IsTutorialStepCompleted(int step) const {
    return (static_cast<uint32_t>(TutorialStep) & (1u << ((step - 1) & 31))) != 0;
}

void UserExtendModel::SetChapterStatus(int32_t chapterId, int32_t status) {
    auto it = ChapterMap.find(chapterId);
    if (it == ChapterMap.end()) {
        auto chapter = std::make_shared<ChapterModel>(ChapterModel::From(chapterId));
        it = ChapterMap.emplace(chapterId, std::move(chapter)).first;
    }
    it->second->Status = status;
}
