/*
 * Reads skeleton data from JSON and looks up its parts by name. FromText parses the text and
 * passes the result to FromJson, which reads the skins before the default skin because the first
 * of them is the fallback. Either one returns null after logging when it fails, so callers never
 * receive a half-filled object.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view n) const {
    // The first match wins when names repeat. The result points into the vector and is valid only
    // while that is left unchanged.
    for (const auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

const SkinData* SkeletonData::FindSkin(std::string_view n) const {
    for (const auto& s : skins)
        if (s.name == n) return &s;
    return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::FromText(std::string_view text) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed) {
        Log::Error("Skeleton data: the text is not JSON: " + parsed.Error);
        return nullptr;
    }
    return FromJson(parsed.Value);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Engine::Json& j) {
    if (!j.is_object()) {
        Log::Error("Skeleton data: expected an object");
        return nullptr;
    }
    auto d = std::make_shared<SkeletonData>();
    try {
        // Read first, so that the error message in the catch below can name the data.
        d->name = j.value("name", std::string());
        if (auto it = j.find("skins"); it != j.end()) {
            if (it->is_array()) {
                for (const auto& s : *it)
                    d->skins.push_back(
                        SkinData{s.value("name", std::string()), s.value("sprite", std::string())});
            } else if (it->is_object()) {
                // In this form the key is the skin's name, and a value that is not an object gives
                // a skin without a sprite.
                for (const auto& [key, s] : it->items())
                    d->skins.push_back(
                        SkinData{key, s.is_object() ? s.value("sprite", std::string()) : std::string()});
            }
        }
        if (auto it = j.find("animations"); it != j.end() && it->is_array()) {
            for (const auto& a : *it) {
                SkeletonAnimationData ad;
                ad.name = a.value("name", std::string());
                // A negative length becomes 0. This has to be settled before the events are read,
                // because their times are clamped to 0..duration and std::clamp needs its bounds
                // in order.
                ad.duration = std::max(0.0f, a.value("duration", 0.0f));
                ad.fps = a.value("fps", 12.0f);
                if (auto f = a.find("frames"); f != a.end() && f->is_array())
                    for (const auto& fr : *f)
                        if (fr.is_string()) ad.frames.push_back(fr.get<std::string>());
                // An event at 3 in an animation of 2 s is moved to 2, so it is still raised, at
                // the end.
                if (auto e = a.find("events"); e != a.end() && e->is_array())
                    for (const auto& ev : *e)
                        ad.events.push_back(SkeletonEventData{
                            ev.value("name", std::string()),
                            std::clamp(ev.value("time", 0.0f), 0.0f, ad.duration), ev.value("int", 0),
                            ev.value("float", 0.0f), ev.value("string", std::string())});
                // StepEntry raises events in list order, so they must be sorted by time; the
                // stable sort keeps the authored order of events at the same time.
                std::stable_sort(ad.events.begin(), ad.events.end(),
                                 [](const auto& x, const auto& y) { return x.time < y.time; });
                // Animations are found by name, so one without a name is left out.
                if (!ad.name.empty()) d->animations.push_back(std::move(ad));
            }
        }
        d->defaultSkin = j.value("defaultSkin", d->skins.empty() ? std::string() : d->skins.front().name);
    } catch (const std::exception& e) {
        Log::Error("Skeleton data '" + d->name + "': " + e.what());
        return nullptr;
    }
    return d;
}

} // namespace Engine
