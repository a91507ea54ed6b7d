/*
 * Makes booster contents by template name and hands one back only when it also has a booster side,
 * logging each failure and answering null.
 */
#include "src/rules/BoosterAccess.h"

#include <exception>

#include "engine/core/Log.h"
#include "src/board/Content.h"

namespace Match3::Boosters {

namespace {

std::function<ILiveContent*(const std::string&)>& Maker() {
    static std::function<ILiveContent*(const std::string&)> maker;
    return maker;
}

} // namespace

void SetMaker(std::function<ILiveContent*(const std::string& name)> maker) {
    Maker() = std::move(maker);
}

IBoosterLogic* Logic(ILiveContent* content) {
    // A null content gives null here, so callers may pass the result of an expired handle straight
    // in.
    return dynamic_cast<IBoosterLogic*>(content);
}

ILiveContent* Make(const std::string& name) {
    ILiveContent* content = nullptr;
    try {
        content = Maker() ? Maker()(name) : Content::Emit<ILiveContent>(name, ContentType::Booster);
    } catch (const std::exception& e) {
        Engine::Log::Error("Booster '" + name + "': " + e.what());
        return nullptr;
    }
    if (!content) {
        Engine::Log::Error("Booster template '" + name + "' not found");
        return nullptr;
    }
    if (!Logic(content)) {
        Engine::Log::Error("Booster template '" + name + "' holds no booster");
        // The content exists by now, so it is killed rather than left behind when the caller gets
        // null.
        content->Kill();
        return nullptr;
    }
    return content;
}

} // namespace Match3::Boosters
