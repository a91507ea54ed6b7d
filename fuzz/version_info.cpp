// The version file "Version.txt", which may come from a server: any text is either refused or gives
// groups whose bundle names all stay inside the bundle folder, and the document written from what
// was read reads back to the same text. The lookups the asset layer makes on it answer without harm.
#include "support/FuzzSupport.h"

#include <string>

#include "src/assets/AssetBundleVersionInfo.h"

namespace {

bool StaysInside(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    using Framework::Asset::AssetBundleVersionInfo;
    auto info = AssetBundleVersionInfo::FromText(Fuzz::Text(data, size), "Fuzz/Version.txt");
    if (!info) return 0;
    for (const std::string& bundle : info->GetAllBundles())
        Fuzz::Expect(StaysInside(bundle), "a bundle name stays inside the bundle folder", bundle);
    for (const std::string& group : info->GetGroupNames()) {
        for (const std::string& bundle : info->GetAssetBundlesByGroupName(group)) {
            Fuzz::Expect(StaysInside(bundle), "a group's bundle stays inside the bundle folder", bundle);
            (void)info->GetAssetBundleHash(group, bundle);
        }
    }
    (void)info->GetNotBaseGroupNames();
    (void)info->GuessBundleByAssetName("table/goods");
    (void)info->GuessBundleByAssetName("");
    const std::string written = info->ToString();
    auto again = AssetBundleVersionInfo::FromText(written, "Fuzz/Version.txt (written)");
    Fuzz::Expect(again.has_value(), "a written version file reads back", written);
    Fuzz::Expect(again->ToString() == written, "a written version file reads back equal", written);
    info->SubAssetVersionIncrease();
    return 0;
}
