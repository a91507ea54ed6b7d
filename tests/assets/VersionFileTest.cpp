/*
 * Builds bundle version documents and checks how they answer. Some documents are made in code by
 * Document, others are read from JSON by FromText. The path and lookup tests rest on the order in
 * which groups and bundles were added. Missing or refused input should end in an empty answer, a
 * kept old value or a log line, which Engine::LogCapture records from the moment it is created.
 * The version test also installs a global GameConfig, which it has to reset when it is done.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "src/app/GameConfig.h"
#include "src/assets/AssetBundleVersionInfo.h"

namespace AssetTest {
namespace {

using Framework::Asset::AssetBundleGroupInfo;
using Framework::Asset::AssetBundleInfo;
using Framework::Asset::AssetBundleVersionInfo;
using Framework::Asset::ReleaseMode;

// Takes nested vectors rather than maps because the order of groups and bundles decides which
// bundle a path finds. The groups made here are base groups and their bundles are Common, which
// later checks on kept values rely on.
AssetBundleVersionInfo Document(const std::vector<std::pair<std::string, std::vector<std::string>>>& groups) {
    AssetBundleVersionInfo info;
    info.Version = "1.0.0";
    for (const auto& [group, bundles] : groups) {
        AssetBundleGroupInfo g(group, true);
        for (const std::string& name : bundles)
            g.Add(name, AssetBundleInfo(ReleaseMode::Common, name));
        // The group is filled before it goes into the document, so the result does not depend on
        // whether Add copies it.
        info.Add(group, g);
    }
    return info;
}

TEST(VersionFilePathRuleTest, MapsPathsToTheFirstMatchingBundleInFileOrder) {
    const AssetBundleVersionInfo info =
        Document({{"A", {"ui/common", "ui", "texture/icons/coin"}}, {"B", {"ui/common/panel/start", "zz"}}});
    struct Case {
        const char* path;
        const char* bundle; // "" for none
    };
    // Order of trial is "ui/common", "ui", "texture/icons/coin", then group B. For "ui/commonx/y"
    // the first fails because an x follows the name instead of a slash, and "ui" matches because a
    // slash follows it. "texture/icons/coins" fails for the same reason as the first and has no
    // shorter bundle to fall back on.
    const Case cases[] = {
        {"ui/common/panel/start", "ui/common"}, // the first match wins, not the exact one in B
        {"ui/common/panel/start/x", "ui/common"},
        {"ui/common", "ui/common"}, // equality
        {"ui/common/", "ui"},       // one longer than "ui/common": not its folder test
        {"ui/commonx/y", "ui"},
        {"ab/ui/x", "ui"}, // "/" at index 2 and "ui" anywhere in the path
        {"menu/ui/x", ""}, // index 2 holds a letter
        {"texture/icons/coin", "texture/icons/coin"},
        {"texture/icons/coins", ""},
        {"ui", "ui"},
        {"u", ""},
        {"zz/a", "zz"},
        {"", ""},
    };
    for (const Case& c : cases) {
        AssetBundleInfo found = info.GuessBundleByAssetName(c.path);
        EXPECT_EQ(found.AssetBundleName, c.bundle) << c.path;
        // A path without a bundle is answered with an empty entry, so callers test isEmpty() and
        // not a pointer. Name and isEmpty() have to agree in both directions.
        EXPECT_EQ(found.isEmpty(), std::string(c.bundle).empty()) << c.path;
    }
}

// The member names in the text mix cases on purpose: "Version" beside "assetBundleGroups",
// "AssetBundleName" beside "assetBundleName". "table" carries its name alone and "extra" has no
// bundles, so they show what absent members become.
TEST(VersionFileReadingTest, ReadsCamelCaseMembersIgnoringCaseAndLeavesMissingOnesAtZero) {
    const char* text = R"({
        "Version": "1.2.3",
        "assetBundleGroups": {
            "base_1": {"baseGroup": true, "groupName": "base_1", "assetBundles": {
                "ui/main": {"releaseMode": 3, "AssetBundleName": "ui/main", "dependenciesBundleNames": ["table"],
                            "hashString": "ABCDEF", "size": 12, "baseBundle": true},
                "table": {"assetBundleName": "table"}
            }},
            "extra": {"groupName": "extra"}
        }
    })";
    auto info = AssetBundleVersionInfo::FromText(text);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Version, "1.2.3");
    EXPECT_EQ(info->GetGroupNames(), (std::vector<std::string>{"base_1", "extra"}));
    // An absent member of optional type stays unset, which differs from being present and empty.
    EXPECT_FALSE(info->preloadConditions.has_value());
    const AssetBundleGroupInfo* base = info->GetGroup("base_1");
    // ASSERT and not EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(base, nullptr);
    EXPECT_TRUE(base->BaseGroup);
    // File order is kept: sorted names would put "table" before "ui/main".
    EXPECT_EQ(base->GetAllBundleNames(), (std::vector<std::string>{"ui/main", "table"}));
    AssetBundleInfo main = base->Get("ui/main");
    // The number 3 in the text reads as Persistent; further down, "table" without a mode reads as
    // None.
    EXPECT_EQ(main.releaseMode, ReleaseMode::Persistent);
    EXPECT_EQ(main.DependenciesBundleNames, (std::vector<std::string>{"table"}));
    EXPECT_EQ(main.HashString, "ABCDEF");
    EXPECT_EQ(main.Size, 12);
    AssetBundleInfo table = base->Get("table");
    EXPECT_EQ(table.releaseMode, ReleaseMode::None);
    EXPECT_FALSE(table.BaseBundle);
    EXPECT_TRUE(table.DependenciesBundleNames.empty());
    EXPECT_FALSE(info->GetGroup("extra")->BaseGroup);
    EXPECT_TRUE(info->GetGroup("extra")->AssetBundles.Empty());

    // Writing, reading and writing again must give the same text, so the reader accepts what the
    // writer produces. The mode goes out as the number 3, the form in which it came in.
    auto again = AssetBundleVersionInfo::FromText(info->ToString());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ToString(), info->ToString());
    EXPECT_NE(info->ToString().find("\"releaseMode\":3"), std::string::npos);
}

// A name is refused if it is empty, absolute or climbs with "..", also in mid-path:
// "inner/../../out" goes down one folder and up two. The entry under "key" shows that the name
// inside is checked and not just its key; the JSON escape makes it "..\win".
TEST(VersionFileReadingTest, RefusesBundleNamesThatWouldLeaveTheBundleFolder) {
    const char* text = R"({"version": "1.0.0", "assetBundleGroups": {"g": {"groupName": "g", "assetBundles": {
        "ok": {"assetBundleName": "ok", "dependenciesBundleNames": ["../x", "fine"]},
        "../up": {"assetBundleName": "../up"},
        "/abs": {"assetBundleName": "/abs"},
        "inner/../../out": {"assetBundleName": "inner/../../out"},
        "key": {"assetBundleName": "..\\win"},
        "nameless": {}
    }}}})";
    Engine::LogCapture log;
    auto info = AssetBundleVersionInfo::FromText(text);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->GetAllBundles(), (std::vector<std::string>{"ok"}));
    // A refused dependency is dropped by itself; its bundle and the other dependency stay.
    EXPECT_EQ(info->GetGroup("g")->Get("ok").DependenciesBundleNames, (std::vector<std::string>{"fine"}));
    // Six refusals: the dependency "../x" and the five entries after "ok", the nameless one
    // included.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 6);
    EXPECT_TRUE(log.Contains("Refused the bundle name __../up__"));
}

// The last two texts are valid JSON, an array and a string, but a document has to be an object.
// The answer is then an empty optional and not an empty document.
TEST(VersionFileReadingTest, TextThatIsNotAnObjectGivesNothing) {
    Engine::LogCapture log;
    for (const char* text : {"", "not json", "[]", "\"1.0.0\""})
        EXPECT_FALSE(AssetBundleVersionInfo::FromText(text)) << text;
}

TEST(VersionFileLookupTest, GroupAndBundleLookupsAnswerEmptyForMissingNames) {
    AssetBundleVersionInfo info = Document({{"base", {"ui"}}});
    // Find gives access to the stored entry itself, so this write changes the document; the hash
    // lookup below reads "abc" back.
    info.GetGroup("base")->AssetBundles.Find("ui")->HashString = "abc";
    Engine::LogCapture log;
    EXPECT_EQ(info.GetAssetBundleByKeyAndName("base", "ui"), "ui");
    EXPECT_EQ(info.GetAssetBundleByKeyAndName("base", "nope"), "");
    EXPECT_EQ(info.GetAssetBundleByKeyAndName("nope", "ui"), "");
    // Has to stand before the hash lookups, because those do log when they miss.
    EXPECT_EQ(log.Lines().size(), 0u) << "the name lookup logs nothing";
    EXPECT_EQ(info.GetAssetBundleHash("base", "ui"), "abc");
    EXPECT_EQ(info.GetAssetBundleHash("nope", "ui"), "");
    // The two messages tell the cases apart: "error" when the group is missing, "error2" when the
    // group exists but lacks the bundle.
    EXPECT_TRUE(log.Contains("GetAssetBundleHash error:nope->ui"));
    EXPECT_EQ(info.GetAssetBundleHash("base", "nope"), "");
    EXPECT_TRUE(log.Contains("GetAssetBundleHash error2:base->nope"));
    EXPECT_TRUE(info.GetAssetBundlesByGroupName("nope").empty());
    EXPECT_FALSE(info.ContainGroup("nope"));

    // A second group of the same name is reported and dropped. It is offered with the base flag
    // false so that the flag, still true afterwards, shows which one was kept.
    info.Add("base", AssetBundleGroupInfo("base", false));
    EXPECT_TRUE(log.Contains("资源组重名:base"));
    EXPECT_TRUE(info.GetGroup("base")->BaseGroup) << "the first group stays";
    // Same rule for bundles: Immediate is offered, and the Common entry from Document stays.
    info.GetGroup("base")->Add("ui", AssetBundleInfo(ReleaseMode::Immediate, "ui"));
    EXPECT_TRUE(log.Contains("AssetBundle重名:ui"));
    EXPECT_EQ(info.GetGroup("base")->Get("ui").releaseMode, ReleaseMode::Common);
}

// The order is numeric, so level_2 comes before level_10, which a text sort would reverse. A
// suffix that is no number sorts ahead of these, and a name without an underscore comes last.
TEST(VersionFileLookupTest, NonBaseGroupsSortByTheNumberAfterTheUnderscore) {
    AssetBundleVersionInfo info;
    for (const char* name : {"plain", "level_10", "base_0", "level_2", "level_x"})
        info.Add(name, AssetBundleGroupInfo(name, false));
    // The flag takes base_0 out of the list below; it was added as a non-base group like the
    // others.
    info.GetGroup("base_0")->BaseGroup = true;
    EXPECT_EQ(info.GetNotBaseGroupNames(),
              (std::vector<std::string>{"level_x", "level_2", "level_10", "plain"}));
    // With several underscores the number after the first one counts, here 3 and not 9.
    EXPECT_EQ(AssetBundleVersionInfo::getNameIndex("a_3_9"), 3);
}

// The two entries differ in base flag and size, 10 against 99, and still count as equal. Changing
// the dependencies is enough to break the equality.
TEST(VersionFileLookupTest, EntriesCompareByModeNameHashAndDependenciesOnly) {
    AssetBundleInfo a(ReleaseMode::Common, "ui", {"x"}, "h", true, 10);
    AssetBundleInfo b(ReleaseMode::Common, "ui", {"x"}, "h", false, 99);
    EXPECT_TRUE(a.Equals(b));
    b.DependenciesBundleNames = {};
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(AssetBundleInfo().isEmpty());
    // Base flag and size do not make an entry non-empty either, whereas a name alone does.
    EXPECT_TRUE(AssetBundleInfo(ReleaseMode::None, "", {}, "", true, 5).isEmpty());
    EXPECT_FALSE(AssetBundleInfo(ReleaseMode::None, "ui").isEmpty());

    AssetBundleGroupInfo group("g", false);
    // An empty entry added under a key does not count as contained, so Contain cannot be used to
    // learn whether Add was called.
    group.Add("empty", AssetBundleInfo());
    EXPECT_FALSE(group.Contain("empty"));
    // Refresh takes over the hash but not the whole entry: mode Common, size 10 and the base flag
    // of the source arrive as None, 0 and false.
    group.Refresh("ui", a);
    AssetBundleInfo refreshed = group.Get("ui");
    EXPECT_EQ(refreshed.releaseMode, ReleaseMode::None);
    EXPECT_EQ(refreshed.Size, 0);
    EXPECT_FALSE(refreshed.BaseBundle);
    EXPECT_EQ(refreshed.HashString, "h");
}

TEST(VersionFileLookupTest, RaisingTheAssetVersionRaisesItsThirdNumberOrReportsAndKeepsIt) {
    // The version comes from a file or a server: whatever it holds, the document keeps a version and
    // the run goes on.
    struct Case {
        const char* version;
        const char* after;
        const char* line; // nullptr: no line
    } cases[] = {
        {"2.0.9", "2.0.10", nullptr},
        {"1.0.3.7", "1.0.4", nullptr},
        {"1.0", "1.0", "Asset version formate error "},
        {"", "", "Asset version formate error "},
        {"1.0.x", "1.0.x",
         "Asset version formate error 1.0.x: SubAssetVersionIncrease: 'x' is not an integer"},
        {"1.0.", "1.0.", "Asset version formate error 1.0.: SubAssetVersionIncrease: '' is not an integer"},
        {"1.0.99999999999", "1.0.99999999999", "'99999999999' is not an integer"},
        {"1.0.2147483647", "1.0.2147483647", "'2147483647' cannot be raised"},
        {"1.0.3-beta", "1.0.3-beta", "'3-beta' is not an integer"},
    };
    // The config is a global instance: it is installed before the loop and reset after it, so
    // later tests do not inherit the debug setting.
    auto game = std::make_unique<GameConfig>();
    game->DebugEnable = true;
    GameConfig::internal_SetInstance(std::move(game));
    for (const Case& c : cases) {
        // A new capture for each case, so a line logged by an earlier version cannot satisfy this
        // one.
        Engine::LogCapture log;
        AssetBundleVersionInfo info;
        info.Version = c.version;
        EXPECT_NO_THROW(info.SubAssetVersionIncrease()) << c.version;
        EXPECT_EQ(info.Version, c.after) << c.version;
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.version;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.version;
        }
    }
    GameConfig::internal_Reset();
}

} // namespace
} // namespace AssetTest
