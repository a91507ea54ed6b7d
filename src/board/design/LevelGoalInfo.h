#pragma once
#include <string>
#include <string_view>

#include "src/board/design/LevelParameter.h"

namespace Match3 {

class ILevelGoal;

// One goal of a design: which goal template, which element it counts, its named parameters.
class LevelGoalInfo {
public:
    // The goal object once the field is built; not stored.
    ILevelGoal* goal = nullptr;
    std::string prefabName;
    int goalId = 0;
    LevelParameters parameters;

    LevelGoalInfo() = default;
    LevelGoalInfo(std::string prefabName_, int goalId_)
        : prefabName(std::move(prefabName_)), goalId(goalId_) {}

    LevelParameter& operator[](std::string_view name) { return ParameterNamed(parameters, name); }
    bool HasParameter(std::string_view name) const { return FindParameter(parameters, name) != nullptr; }

    LevelGoalInfo Clone() const { return *this; }
    void Parse(const DesignNode& node);
    std::string ToString() const;
};

} // namespace Match3
