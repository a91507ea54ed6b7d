#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "src/rules/LevelRule.h"

namespace LevelUiTest {

// A rule that does nothing, so a session can exist under the panels and bars being tested.
class IdleRule : public Match3::LevelRule {
public:
    void Control(bool, bool, bool, Engine::Vector2) override {}
    void Control() override {}
    bool IsThereAnyMoves() override { return true; }
    bool IsThereAnySolutions() override { return true; }
    std::optional<std::vector<Match3::ItemColor>> ColorGeneration(const std::vector<Match3::ItemColor>&,
                                                                  const std::vector<std::pair<Match3::Side, Match3::ItemColor>>&,
                                                                  GenerationType) override {
        return std::nullopt;
    }
};

} // namespace LevelUiTest
