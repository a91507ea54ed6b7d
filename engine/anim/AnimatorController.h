#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

#include "engine/anim/AnimationClip.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A move from one state to another: taken in the first frame in which its conditions hold (and,
// with an exit time, the state has reached that normalised time). Transitions switch at once.
struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    bool hasExitTime = false;
    float exitTime = 1;
    bool canTransitionToSelf = false;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    // Index into the controller's clips; -1 when the data names no clip or a clip it does not
    // define: the state then completes at once.
    int clip = -1;
    float speed = 1;
    std::string speedParameter;
};

// An animator controller as data: parameters, clips, states of one layer and transitions.
//   {"name", "defaultState", "parameters": [{"name", "type": "Float|Int|Bool|Trigger", "default"}],
//    "clips": [clip...], "states": [{"name", "clip" | inline "length"/"loop"/"events", "speed",
//    "speedParameter"}], "transitions": [{"from" ("Any" or omitted: any state), "to", "hasExitTime",
//    "exitTime", "conditions": [{"parameter", "mode": "If|IfNot|Greater|Less|Equals|NotEqual",
//    "threshold"}]}]}
// A state with inline clip members gets a clip of its own name; one with events but no length
// still fires its events when it completes (at once).
class AnimatorController {
public:
    std::string name;
    std::string defaultState;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Null (with the reason in the log) when the document is not a controller.
    // `problems`, when given, receives each error too (the clips' unreadable curves among them).
    static std::shared_ptr<AnimatorController> FromJson(const Engine::Json& json,
                                                        std::vector<std::string>* problems = nullptr);
    static std::shared_ptr<AnimatorController> FromText(std::string_view text);

    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimationClip* FindClip(std::string_view clipName) const;
    const AnimationClip* ClipOf(const AnimatorState& s) const;
    const AnimatorParameter* FindParameter(std::string_view paramName) const;

    // True the first time a key is seen: problems with shared data are logged once, not once per
    // object that uses it.
    bool FirstReport(const std::string& key) const { return m_reported.insert(key).second; }

private:
    mutable std::set<std::string, std::less<>> m_reported;
};

} // namespace Engine
