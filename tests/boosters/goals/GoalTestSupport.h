#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "src/app/EventManager.h"
#include "src/board/Content.h"
#include "src/board/ILiveContent.h"
#include "src/board/Project.h"
#include "src/board/field/FieldSource.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/pieces/SimpleChip.h"
#include "support/ContentFolderFixture.h"

namespace GoalTest {

// A running engine whose board objects come straight from the game's content folder, with error lines
// and colour-goal arrivals collected.
class GoalFixture : public TestSupport::ContentFolderFixture {
public:
    GoalFixture() {
        Match3::FieldSource::Set({[](const std::string& path, bool) { return Engine::InstantiateTemplate(path); },
                                  [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
        EventManager::Subscribe(EventManagerType::ColorCollectionGoalArrive, this, &GoalFixture::OnArrive);
    }
    ~GoalFixture() {
        EventManager::Unsubscribe(EventManagerType::ColorCollectionGoalArrive, this, &GoalFixture::OnArrive);
        Match3::ILiveContent::Clear();
        Match3::Project::ClearDelegates();
        Match3::FieldSource::Set({});
    }

    void OnArrive(const std::any&) { ++arrivals; }

    Match3::SimpleChip* Chip(ItemColor color) {
        auto* chip = Match3::Content::Emit<Match3::SimpleChip>("SimpleChip", Match3::ContentType::Feature);
        chip->elementId = 21;
        chip->SetColor(color);
        return chip;
    }
    // The board announcing that the chip is about to be destroyed.
    static void Destroy(Match3::ISlotContent* piece) { Match3::Project::onSlotContentPrepareToDestroy.Invoke(piece); }

    int arrivals = 0;
};

// A goal entry with named integer (and colour) parameters.
inline Match3::LevelGoalInfo Info(const std::string& kind, int goalId,
                                  const std::vector<std::tuple<std::string, int, ItemColor>>& parameters) {
    Match3::LevelGoalInfo info(kind, goalId);
    for (const auto& [name, value, color] : parameters) {
        info[name].SetInt(value);
        info[name].ItemColor = color;
    }
    return info;
}

} // namespace GoalTest
