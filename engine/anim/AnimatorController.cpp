/*
 * Turns a JSON document into an AnimatorController and answers lookups on the result. FromText
 * parses the text and hands it to FromJson, which reads parameters, clips, states and transitions
 * in that order: a state refers to its clip by index, and the default state falls back to the
 * first state read. Parameters and states without a name and transitions without a target are
 * dropped, while an exception on the way discards the whole controller. The lookups return
 * pointers into the vectors, which hold only until the vector concerned is changed.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

// Text that matches none of the listed spellings ends as Float, the same type a parameter without
// "type" gets.
AnimatorParameterType TypeFromText(const std::string& s) {
    if (s == "Int" || s == "int" || s == "Integer") return AnimatorParameterType::Int;
    if (s == "Bool" || s == "bool") return AnimatorParameterType::Bool;
    if (s == "Trigger" || s == "trigger") return AnimatorParameterType::Trigger;
    return AnimatorParameterType::Float;
}

// Matching is exact: "Less" gives Less, but "less" falls through to If, which is also the mode of
// a condition without "mode".
AnimatorConditionMode ModeFromText(const std::string& s) {
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    return AnimatorConditionMode::If;
}

} // namespace

// No problem list is passed on, so errors met on this route reach the log alone.
std::shared_ptr<AnimatorController> AnimatorController::FromText(std::string_view text) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed) {
        Log::Error("Animator controller: the text is not JSON: " + parsed.Error);
        return nullptr;
    }
    return FromJson(parsed.Value);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Engine::Json& j,
                                                                 std::vector<std::string>* problems) {
    if (!j.is_object()) {
        Log::Error("Animator controller: expected an object");
        if (problems) problems->push_back("Animator controller: expected an object");
        return nullptr;
    }
    // Created before the try block, and its name read first, so that the handler below can name
    // the controller in its message.
    auto c = std::make_shared<AnimatorController>();
    try {
        c->name = j.value("name", std::string());
        if (auto it = j.find("parameters"); it != j.end() && it->is_array()) {
            for (const auto& p : *it) {
                AnimatorParameter ap;
                ap.name = p.value("name", std::string());
                ap.type = TypeFromText(p.value("type", std::string("Float")));
                if (auto d = p.find("default"); d != p.end()) {
                    if (d->is_boolean())
                        ap.defaultBool = d->get<bool>();
                    else if (d->is_number()) {
                        // A number fills all three defaults, whatever the declared type: 3 gives
                        // 3.0, 3 and true. A boolean sets defaultBool alone and leaves the numbers
                        // at 0.
                        ap.defaultFloat = d->get<float>();
                        ap.defaultInt = d->get<int>();
                        ap.defaultBool = ap.defaultFloat != 0;
                    }
                }
                if (!ap.name.empty()) c->parameters.push_back(std::move(ap));
            }
        }
        if (auto it = j.find("clips"); it != j.end() && it->is_array())
            for (const auto& cj : *it)
                c->clips.push_back(AnimationClip::FromJson(cj, problems));
        if (auto it = j.find("states"); it != j.end() && it->is_array()) {
            for (const auto& sj : *it) {
                AnimatorState s;
                s.name = sj.value("name", std::string());
                if (s.name.empty()) continue;
                s.speed = sj.value("speed", 1.0f);
                s.speedParameter = sj.value("speedParameter", std::string());
                if (auto cl = sj.find("clip"); cl != sj.end() && cl->is_string()) {
                    const std::string clipName = cl->get<std::string>();
                    // The scan does not stop at a match, so the last clip of that name wins, as in
                    // FindClip. It also sees the inline clips of states read earlier. An unknown
                    // name leaves the index at -1.
                    for (size_t i = 0; i < c->clips.size(); ++i)
                        if (c->clips[i].name == clipName) s.clip = static_cast<int>(i);
                } else if (sj.contains("length") || sj.contains("events") || sj.contains("loop") ||
                           sj.contains("curves")) {
                    // The state's own object doubles as the clip's JSON; the copy is needed
                    // because the input is const and the name has to be set.
                    Engine::Json inlineClip = sj;
                    inlineClip["name"] = s.name;
                    c->clips.push_back(AnimationClip::FromJson(inlineClip, problems));
                    // An index survives the growth of the clip vector, where a pointer would not.
                    // With two clips listed, the first inline state gets index 2.
                    s.clip = static_cast<int>(c->clips.size() - 1);
                }
                c->states.push_back(std::move(s));
            }
        }
        if (auto it = j.find("transitions"); it != j.end() && it->is_array()) {
            for (const auto& tj : *it) {
                AnimatorTransition t;
                t.from = tj.value("from", std::string());
                // An empty source stands for any state, so "Any", "AnyState" and a missing "from"
                // all end up the same.
                if (t.from == "Any" || t.from == "AnyState") t.from.clear();
                t.to = tj.value("to", std::string());
                t.hasExitTime = tj.value("hasExitTime", false);
                t.exitTime = tj.value("exitTime", 1.0f);
                t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
                if (auto cs = tj.find("conditions"); cs != tj.end() && cs->is_array()) {
                    for (const auto& cj : *cs) {
                        AnimatorCondition cond;
                        cond.parameter = cj.value("parameter", std::string());
                        cond.mode = ModeFromText(cj.value("mode", std::string("If")));
                        cond.threshold = cj.value("threshold", 0.0f);
                        t.conditions.push_back(std::move(cond));
                    }
                }
                if (!t.to.empty()) c->transitions.push_back(std::move(t));
            }
        }
        // The fallback argument is evaluated even when "defaultState" is present, so the empty
        // check must guard front() in every case.
        c->defaultState = j.value("defaultState", c->states.empty() ? std::string() : c->states.front().name);
    } catch (const std::exception& e) {
        const std::string message = std::string("Animator controller '") + c->name + "': " + e.what();
        Log::Error(message);
        if (problems) problems->push_back(message);
        return nullptr;
    }
    return c;
}

// The first state of a name wins, unlike FindClip, where the last one does.
const AnimatorState* AnimatorController::FindState(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view n) const {
    const AnimationClip* found = nullptr;
    for (const auto& c : clips)
        if (c.name == n) found = &c; // a later clip of the same name wins
    return found;
}

// The range check covers both the -1 of a state without a clip and an index past the end of the
// vector.
const AnimationClip* AnimatorController::ClipOf(const AnimatorState& s) const {
    return s.clip >= 0 && s.clip < static_cast<int>(clips.size()) ? &clips[s.clip] : nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view n) const {
    for (const auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

} // namespace Engine
