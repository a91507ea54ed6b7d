#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "src/board/ILiveContent.h"
#include "src/rules/BoosterAccess.h"

namespace BoosterTest {

// A booster that notes when its logic starts and ends, one frame apart, in a shared journal.
class TestBooster : public Match3::ILiveContent, public Match3::IBoosterLogic {
public:
    std::vector<std::string>* journal = nullptr;
    bool multipleUse = false;
    int initialized = 0;
    int cancelled = 0;

    void Initialize() override { ++initialized; }
    bool IsMultipleUse() const override { return multipleUse; }
    void Cancel() override { ++cancelled; }
    Engine::Routine Logic() override {
        const std::string name = gameObject()->Name();
        if (journal)
            journal->push_back("start " + name + " source " + std::to_string(static_cast<int>(source)));
        co_await Engine::NextFrame{};
        if (journal) journal->push_back("end " + name);
    }
};

// Boosters made by name as the templates would make them: any name but "Missing".
inline void InstallMaker(std::vector<std::string>* journal) {
    Match3::Boosters::SetMaker([journal](const std::string& name) -> Match3::ILiveContent* {
        if (name == "Missing") return nullptr;
        auto* booster = Engine::GameObject::Create(name)->AddComponent<TestBooster>();
        booster->journal = journal;
        Match3::ILiveContent::Add(booster);
        return booster;
    });
}

} // namespace BoosterTest
