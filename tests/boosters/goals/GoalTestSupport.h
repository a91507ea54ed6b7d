#pragma once
#include <any>
#include <functional>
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
#include "src/board/effects/EffectManager.h"
#include "src/board/field/FieldSource.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/pieces/SimpleChip.h"
#include "support/ContentFolderFixture.h"
#include "support/ShippedTablesScope.h"

namespace GoalTest {

// A running engine whose board objects come straight from the game's content folder, with error lines,
// colour-goal arrivals, collect sounds and flights collected. Flights land at once unless `holdFlights`
// is set (then `LandFlights` lands them); `realFlights` sends them to the flight launcher as the game does.
class GoalFixture : public TestSupport::ContentFolderFixture {
public:
    GoalFixture() {
        Match3::FieldSource::Set(
            {[](const std::string& path, bool) { return Engine::InstantiateTemplate(path); },
             [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
        Match3::EffectManager::SetSource(
            {[](const std::string& path, bool) { return Engine::InstantiateTemplate(path); },
             [](Engine::GameObject* go) { Engine::Object::Destroy(go); }});
        EventManager::Subscribe(EventManagerType::ColorCollectionGoalArrive, this, &GoalFixture::OnArrive);
        m_sound = Match3::ILevelGoal::playSound;
        Match3::ILevelGoal::playSound = [this](const std::string& clip) { sounds.push_back(clip); };
        m_run = Match3::CollectionFlight::run;
        Match3::CollectionFlight::run = [this](Match3::CollectionFlight::Request request) {
            if (realFlights) {
                Match3::CollectionFlight::Launch(std::move(request));
                return;
            }
            flights.push_back(request);
            if (!holdFlights && request.onReach) request.onReach();
        };
    }
    ~GoalFixture() {
        Match3::CollectionFlight::run = m_run;
        Match3::ILevelGoal::playSound = m_sound;
        EventManager::Unsubscribe(EventManagerType::ColorCollectionGoalArrive, this, &GoalFixture::OnArrive);
        Match3::ILiveContent::Clear();
        Match3::Project::ClearDelegates();
        Match3::EffectManager::SetSource({});
        Match3::FieldSource::Set({});
    }

    // Lands every held flight that has not landed yet, in launch order.
    void LandFlights() {
        for (size_t i = m_landed; i < flights.size(); ++i)
            if (flights[i].onReach) flights[i].onReach();
        m_landed = flights.size();
    }

    void OnArrive(const std::any&) { ++arrivals; }

    Match3::SimpleChip* Chip(ItemColor color) {
        auto* chip = Match3::Content::Emit<Match3::SimpleChip>("SimpleChip", Match3::ContentType::Feature);
        chip->elementId = 21;
        chip->SetColor(color);
        return chip;
    }
    // The board announcing that the chip is about to be destroyed.
    static void Destroy(Match3::ISlotContent* piece) {
        Match3::Project::onSlotContentPrepareToDestroy.Invoke(piece);
    }

    TestSupport::ShippedTablesScope tables;
    int arrivals = 0;
    std::vector<std::string> sounds;
    std::vector<Match3::CollectionFlight::Request> flights;
    bool holdFlights = false;
    bool realFlights = false;

private:
    std::function<void(const std::string&)> m_sound;
    std::function<void(Match3::CollectionFlight::Request)> m_run;
    size_t m_landed = 0;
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
