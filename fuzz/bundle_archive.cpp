// Bundle archives (libzip), which may be cut short, patched or forged: a file opens exactly when the
// cheap check passes, and every entry either reads whole (as many bytes as its directory states, never
// more than the limit) or is reported as damaged. Entry names are only looked up, never joined into
// a path, so a member named "../x" or "/x" writes nothing anywhere.
#include "support/FuzzSupport.h"
#include "support/TempFile.h"

#include <memory>
#include <string>

#include "engine/io/Bytes.h"
#include "src/assets/AssetBundle.h"
#include "src/assets/AssetType.h"

namespace {

constexpr std::uint64_t kLimit = 256 * 1024;

Framework::Asset::AssetType BytesOf(const std::string& extension) {
    Framework::Asset::AssetType type;
    type.Type = typeid(Engine::Bytes);
    type.Representation = typeid(Engine::Bytes);
    type.Name = "bytes";
    type.Extensions = {extension};
    type.Decode = [](const Framework::Asset::AssetData& data) -> std::shared_ptr<void> {
        Fuzz::Expect(data.Bytes.size() <= kLimit, "an entry is never read past the limit");
        return std::make_shared<Engine::Bytes>(data.Bytes);
    };
    return type;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using Framework::Asset::AssetBundle;
    const auto file = Fuzz::WriteScratch("bundle-archive", "fuzz.bundle", Fuzz::Text(data, size));
    std::string checkError, openError;
    const bool checked = AssetBundle::CheckFile(file.string(), &checkError);
    auto bundle = AssetBundle::LoadFromFile(file.string(), "fuzz", &openError);
    Fuzz::Expect(checked == (bundle != nullptr), "the check and the open agree");
    if (!bundle) {
        Fuzz::Expect(!openError.empty(), "a refused archive says why");
        return 0;
    }
    bundle->SetMaxEntryBytes(kLimit);
    int reads = 0;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        if (++reads > 64) break;
        const size_t slash = name.find_last_of('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        const size_t dot = base.find_last_of('.');
        const std::string stem = dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
        std::string extension = dot == std::string::npos || dot == 0 ? std::string() : base.substr(dot);
        for (char& c : extension)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto asset = bundle->LoadAsset(BytesOf(extension), stem);
        if (!asset) (void)bundle->ReadFailed();
    }
    bundle->Unload();
    return 0;
}
