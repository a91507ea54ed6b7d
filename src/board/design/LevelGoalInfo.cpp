/*
 * Moves one level goal between a design node and record text, leaving the form of each parameter
 * to LevelParameter in both directions.
 */
#include "src/board/design/LevelGoalInfo.h"

#include "src/board/design/DesignNode.h"
#include "src/board/design/RecordText.h"

namespace Match3 {

void LevelGoalInfo::Parse(const DesignNode& node) {
    prefabName = node.Text("prefabName");
    goalId = node.Int("goalId");
    // Without this, parsing into a used object would put the new parameters behind the old ones.
    parameters.clear();
    for (const DesignNode& child : node.Array("parameters")) {
        LevelParameter parameter;
        parameter.Deserialize(child);
        parameters.push_back(std::move(parameter));
    }
}

std::string LevelGoalInfo::ToString() const {
    std::vector<std::string> items;
    for (const LevelParameter& p : parameters)
        items.push_back(p.ToString());
    return RecordText()
        .Text("prefabName", prefabName)
        .Int("goalId", goalId)
        .Array("parameters", items)
        .Finish();
}

} // namespace Match3
