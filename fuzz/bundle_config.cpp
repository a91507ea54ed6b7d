// The bundle build configuration ("Settings/AssetBundleConfig"): a file is refused exactly when it is
// not a JSON object, and the settings read from it are written and read back to the same text.
#include "support/FuzzSupport.h"
#include "support/TempFile.h"

#include "engine/io/Json.h"
#include "engine/io/Serializer.h"
#include "src/assets/AssetBundleConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string_view text = Fuzz::Text(data, size);
    const auto file = Fuzz::WriteScratch("bundle-config", "AssetBundleConfig.json", text);
    auto config = AssetBundleConfig::LoadFromFile(file.string());
    const Engine::JsonParseResult parsed = Engine::ParseJson(text);
    Fuzz::Expect((config != nullptr) == (parsed.Ok && parsed.Value.is_object()),
                 "settings exactly from a JSON object");
    if (!config) return 0;
    (void)config->GetAssetBundleInfo("table");
    (void)config->GuessBundleByAssetName("Table/Goods");
    const std::string written = Engine::Serializer::ToString(*config, Engine::NameMode::Verbatim);
    const auto again = Fuzz::WriteScratch("bundle-config", "AssetBundleConfig.json", written);
    auto reread = AssetBundleConfig::LoadFromFile(again.string());
    Fuzz::Expect(reread != nullptr, "written settings read back", written);
    Fuzz::Expect(Engine::Serializer::ToString(*reread, Engine::NameMode::Verbatim) == written,
                 "written settings read back equal", written);
    return 0;
}
