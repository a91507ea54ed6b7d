/*
 * Builds a clip from JSON and maps a playing time onto a time within the clip. FromJson reads the
 * length before the events, because their times are scaled or limited by it, and sorts the events
 * once all are read. WrapClipTime holds the wrapping rules, which SampleTime applies with the
 * clip's own mode.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine {
namespace {

ClipWrapMode WrapFromText(const std::string& s) {
    if (s == "Loop" || s == "loop") return ClipWrapMode::Loop;
    if (s == "PingPong" || s == "pingPong") return ClipWrapMode::PingPong;
    if (s == "ClampForever" || s == "clampForever") return ClipWrapMode::ClampForever;
    return ClipWrapMode::Once;
}

} // namespace

void AnimationClip::SortEvents() {
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

AnimationClip AnimationClip::FromJson(const Engine::Json& j, std::vector<std::string>* problems) {
    auto report = [&](const std::string& message) {
        Log::Error(message);
        if (problems) problems->push_back(message);
    };
    AnimationClip c;
    if (!j.is_object()) return c;
    c.name = j.value("name", std::string());
    if (auto it = j.find("length"); it != j.end() && it->is_number()) {
        c.length = std::max(0.0f, it->get<float>());
    } else {
        c.hasLength = false;
    }
    if (auto it = j.find("wrapMode"); it != j.end() && it->is_string())
        c.wrapMode = WrapFromText(it->get<std::string>());
    // A true loop flag overrides wrapMode, so it turns even PingPong into Loop.
    if (j.value("loop", false)) c.wrapMode = ClipWrapMode::Loop;
    if (auto it = j.find("events"); it != j.end() && it->is_array()) {
        for (const auto& e : *it) {
            if (!e.is_object()) continue;
            AnimationEvent ev;
            ev.functionName = e.value("function", std::string());
            ev.stringParameter = e.value("string", std::string());
            ev.floatParameter = e.value("float", 0.0f);
            ev.intParameter = e.value("int", 0);
            if (auto n = e.find("normalizedTime"); n != e.end() && n->is_number()) {
                ev.normalizedTime = std::clamp(n->get<float>(), 0.0f, 1.0f);
                // With length 2, a normalized 0.25 becomes 0.5 s; without a length the product is
                // 0.
                ev.time = ev.normalizedTime * c.length;
            } else {
                ev.time = std::max(0.0f, e.value("time", 0.0f));
                // An event at 5 s in a 2 s clip is pulled back to 2 s, where playback can still
                // reach it.
                if (c.hasLength && c.length > 0) ev.time = std::min(ev.time, c.length);
            }
            c.events.push_back(std::move(ev));
        }
    }
    if (auto it = j.find("curves"); it != j.end()) {
        if (!it->is_array()) {
            report("Animation clip '" + c.name + "': \"curves\" is not a list");
        } else {
            for (const auto& cj : *it) {
                std::string error;
                if (auto curve = ClipCurve::FromJson(cj, error))
                    c.curves.push_back(std::move(*curve));
                else
                    report("Animation clip '" + c.name + "': " + error);
            }
        }
    }
    // The sort is stable, so events sharing a time keep their order from the data.
    c.SortEvents();
    return c;
}

// The search starts from 0, so a clip with no curves, or with keys only at negative times, gives
// 0.
float AnimationClip::CurvesEnd() const {
    float end = 0;
    for (const auto& c : curves)
        end = std::max(end, c.EndTime());
    return end;
}

float WrapClipTime(ClipWrapMode mode, double len, double t) {
    // Also keeps the fmod calls below from dividing by zero, which would give NaN.
    if (len <= 0) return 0;
    if (t < 0) t = 0;
    switch (mode) {
    case ClipWrapMode::Loop:
        // A time equal to the length gives 0, so a 2 s clip at 2 s is back at its start.
        return static_cast<float>(std::fmod(t, len));
    case ClipWrapMode::PingPong: {
        const double r = std::fmod(t, 2 * len);
        // With length 2, time 3 gives r = 3 and then 4 - 3 = 1, on the way back.
        return static_cast<float>(r <= len ? r : 2 * len - r);
    }
    default:
        return static_cast<float>(std::min(t, len));
    }
}

float AnimationClip::SampleTime(double t) const {
    return hasLength ? WrapClipTime(wrapMode, length, t) : CurvesEnd();
}

} // namespace Engine
