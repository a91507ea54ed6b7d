#include "engine/anim/AnimationClip.h"

#include <algorithm>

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

AnimationClip AnimationClip::FromJson(const Engine::Json& j) {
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
                ev.time = ev.normalizedTime * c.length;
            } else {
                ev.time = std::max(0.0f, e.value("time", 0.0f));
                if (c.hasLength && c.length > 0) ev.time = std::min(ev.time, c.length);
            }
            c.events.push_back(std::move(ev));
        }
    }
    c.SortEvents();
    return c;
}

} // namespace Engine
