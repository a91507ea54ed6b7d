#include "engine/io/Json.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine {

JsonParseResult ParseJson(std::string_view text) {
    JsonParseResult result;
    try {
        result.Value = Json::parse(text.begin(), text.end());
        result.Ok = true;
    } catch (const Json::exception& e) {
        result.Value = Json();
        result.Error = e.what();
    }
    return result;
}

JsonParseResult ReadJsonFile(const std::filesystem::path& path) {
    std::string error;
    auto text = Files::ReadText(path, &error);
    if (!text) {
        JsonParseResult result;
        result.Error = error;
        return result;
    }
    return ParseJson(*text);
}

std::string DumpJson(const Json& value, JsonStyle style) {
    const int indent = style == JsonStyle::Pretty ? 2 : -1;
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool WriteJsonFile(const std::filesystem::path& path, const Json& value, JsonStyle style) {
    std::string text = DumpJson(value, style);
    if (style == JsonStyle::Pretty) text += '\n';
    std::string error;
    if (Files::WriteAtomic(path, text, &error)) return true;
    Log::Error("Could not write JSON file " + path.string() + ": " + error);
    return false;
}

} // namespace Engine
