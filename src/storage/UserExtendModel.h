#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/io/Json.h"
#include "engine/io/Serializable.h"
#include "engine/io/Serializer.h"
#include "src/storage/ChapterModel.h"

// The chapter records of the start-up reply. The list and ChapterMap share the records, so a status
// set through one is seen through the other.
class ChapterList : public std::vector<std::shared_ptr<ChapterModel>> {
public:
    friend void LvWriteJson(const ChapterList& list, Engine::Json& out, Engine::SerialWriter& writer) {
        out = Engine::Json::array();
        for (const auto& chapter : list)
            out.push_back(writer.Write(*chapter));
    }
    friend void LvReadJson(const Engine::Json& in, ChapterList& list, Engine::SerialReader& reader) {
        std::vector<ChapterModel> plain;
        reader.Read(in, plain);
        list.clear();
        for (auto& chapter : plain)
            list.push_back(std::make_shared<ChapterModel>(std::move(chapter)));
    }
};

// The "userExtend" member of the start-up reply: tutorial steps, chapters, stories, win streak,
// the grand task and the one-time claims.
struct UserExtendModel {
    // Bit n-1 is set once tutorial step n is done.
    int32_t TutorialStep = 0;
    ChapterList Chapters;
    std::vector<int32_t> StoryIds;
    int32_t ContinuedWinCount = 0;
    GrandTaskModel GrandTask;
    // Bit 0: the follow gift has been redeemed.
    int64_t Flag = 0;
    // Not read from the reply: built from Chapters by From.
    std::map<int32_t, std::shared_ptr<ChapterModel>> ChapterMap;

    // Reads the record and builds ChapterMap. A missing object, or one without a chapter list, fails
    // with std::invalid_argument; a second chapter of one id is left out and logged.
    static UserExtendModel From(const Engine::Json& data);

    void CompleteTutorialStep(int step);
    bool IsTutorialStepCompleted(int step) const;
    // Sets the status of the chapter's record, adding a record (to ChapterMap) when there is none.
    void SetChapterStatus(int32_t chapterId, int32_t status);
};
LV_SERIALIZABLE(UserExtendModel, TutorialStep, Chapters, StoryIds, ContinuedWinCount, GrandTask, Flag)
