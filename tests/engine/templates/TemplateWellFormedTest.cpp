/*
 * Checks that malformed, looping, too deep or too large templates are refused with the path of the
 * guilty node, and that templates right at the limits still pass. Small cases are written as text
 * and served by an in-memory asset source; the large ones come from the fixtures folder. Validate
 * runs the validator's report function and captures its exit code and output, while the later
 * tests also call Instantiate to see that a refusal leaves no objects behind. The asset source and
 * the node budget are global settings, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateLimits.h"

using namespace Engine;

namespace {

// Templates held as texts, so each case states its whole set of files.
class TextTemplates : public AssetSource {
public:
    explicit TextTemplates(std::map<std::string, std::string> files) : m_files(std::move(files)) {}
    using AssetSource::Load;
    // Gives null for any type but Template and for unknown paths. A parsed template is kept, so
    // later loads of the path return the same object; a text that yields null is parsed again on
    // the next call.
    std::shared_ptr<void> Load(std::type_index type, std::string_view path) override {
        if (type != std::type_index(typeid(Template))) return nullptr;
        auto it = m_files.find(std::string(path));
        if (it == m_files.end()) return nullptr;
        auto& cached = m_cache[it->first];
        if (!cached) cached = Template::Parse(it->second, it->first, &m_parseErrors);
        return cached;
    }
    // Looks only at the texts, so a path whose text cannot be parsed still exists. That is what
    // lets a case tell a broken nested template from an absent one.
    bool Exists(std::type_index type, std::string_view path) override {
        return type == std::type_index(typeid(Template)) && m_files.count(std::string(path));
    }

private:
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::shared_ptr<Template>> m_cache;
    std::vector<std::string> m_parseErrors;
};

struct Validation {
    int exitCode;
    std::string output;
};

// The validator as --validate-template runs it, with what it prints.
Validation Validate(const std::string& path) {
    // The report is written to a FILE*, so it goes to a temporary file that vanishes when closed.
    std::FILE* out = std::tmpfile();
    Validation v{Application::ValidateTemplateAndReport(path, out), {}};
    // A stream that was just written must be repositioned before it is read, and the text has to
    // be read from its beginning.
    std::rewind(out);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0)
        v.output.append(buffer, n);
    std::fclose(out);
    return v;
}

// A chain of templates N0 -> N1 -> ... each including the next on its child "n".
std::map<std::string, std::string> Chain(int templates) {
    std::map<std::string, std::string> files;
    for (int i = 0; i < templates; ++i) {
        // The last template includes nothing, which ends the chain. Chain(2) gives N0 with a child
        // "n" that includes N1, and N1 with a plain child "n".
        std::string next = i + 1 < templates ? R"(, "template": "N)" + std::to_string(i + 1) + "\"" : "";
        files["N" + std::to_string(i)] =
            R"({"name": "N)" + std::to_string(i) + R"(", "children": [{"name": "n")" + next + "}]}";
    }
    return files;
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

// One tree of `levels` nested children named "d" in a single file, ending in `leaf`.
std::string DeepTree(int levels, const std::string& leaf = R"({"name": "d"})") {
    // The leaf comes on top of the levels: DeepTree(2) is three nodes deep, d/d/d, and
    // DeepTree(255) is 256 deep.
    return Repeat(R"({"name": "d", "children": [)", levels) + leaf + Repeat("]}", levels);
}

// Resets the asset source and the node budget after each test, since both outlive the fixture. A
// budget of 0 means the default one.
class WellFormedTemplates : public ::testing::Test {
protected:
    void TearDown() override {
        Assets::SetSource(nullptr);
        TemplateLimits::SetNodeBudget(0);
    }
    Runtime runtime;
};

TEST_F(WellFormedTemplates, TheValidatorRefusesEachMalformedTemplateNamingItsNodePath) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        // top is the template to validate, node the path expected in the report, and message a
        // part of the text that must follow that path.
        std::string top, node, message;
    };
    // A path of 256 nodes, the deepest a single file may hold. DeepTree(300) goes on below it, and
    // the report names this last allowed node because its "children" are what go too far.
    const std::string deep = "d" + Repeat("/d", 255);
    // With k steps of "/n" the path reaches the node that includes Nk. Chain(18) ends at N17,
    // which is the 17th nesting and so one more than the 16 allowed.
    const std::string chainNode = "N0" + Repeat("/n", 17);
    // In the two cases with "Deep", each file alone is within 256 levels and only the sum is too
    // much. Nested once, 100 levels lie above a tree of 201, and the report names the 257th
    // object. In the second case "Deep" is first included directly under Top, where it fits, and
    // then at level 102, where it does not; an earlier good visit must not excuse the later one,
    // and the node that includes it is named.
    std::vector<Case> cases{
        {"an unknown node key",
         {{"T", R"({"name": "Root", "children": [{"name": "Panel", "children": [
                {"name": "Button", "colour": "#ffffff"}]}]})"}},
         "T",
         "Root/Panel/Button",
         R"(unknown key "colour")"},
        {"components that are not a list",
         {{"T", R"({"name": "Root", "children": [{"name": "Panel", "components": {"Image": {}}}]})"}},
         "T",
         "Root/Panel",
         R"("components" must be a list, not an object)"},
        {"a component that is neither an entry nor a name",
         {{"T", R"({"name": "Root", "components": [{"Image": {}}, 42]})"}},
         "T",
         "Root",
         R"("components"[1] is neither)"},
        {"children that are not a list",
         {{"T", R"({"name": "Root", "children": [{"name": "Panel", "children": {"name": "x"}}]})"}},
         "T",
         "Root/Panel",
         R"("children" must be a list, not an object)"},
        {"a child that is not an object",
         {{"T",
           R"({"name": "Root", "children": [{"name": "Panel", "children": [{"name": "ok"}, "Button"]}]})"}},
         "T",
         "Root/Panel",
         R"("children"[1] must be a node object, not a string)"},
        {"a scene flag below the root",
         {{"T", R"({"name": "Root", "children": [{"name": "x", "scene": true}]})"}},
         "T",
         "Root/x",
         R"(unknown key "scene")"},
        {"a tree deeper than one file may hold",
         {{"T", DeepTree(300)}},
         "T",
         deep,
         R"("children" nested more than 256 levels deep)"},
        {"a template that includes itself",
         {{"Self", R"({"name": "Self", "children": [{"name": "again", "template": "Self"}]})"}},
         "Self",
         "Self/again",
         "template 'Self' nests itself: Self -> Self"},
        {"a template that includes itself through others",
         {{"A", R"({"name": "A", "children": [{"name": "b", "template": "B"}]})"},
          {"B", R"({"name": "B", "children": [{"name": "c", "template": "C"}]})"},
          {"C", R"({"name": "C", "children": [{"name": "x"}, {"name": "a", "template": "A"}]})"}},
         "A",
         "A/b/c/a",
         "template 'A' nests itself: A -> B -> C -> A"},
        {"a chain of templates nested too deep", Chain(18), "N0", chainNode,
         "templates nested more than 16 deep"},
        {"objects nested too deep through a nested template",
         {{"T", DeepTree(100, R"({"name": "d", "template": "Deep"})")}, {"Deep", DeepTree(200)}},
         "T",
         "d" + Repeat("/d", 256),
         "objects nested more than 256 levels deep, nested templates included"},
        {"a nested template included again where it reaches too deep",
         {{"T", R"({"name": "Top", "children": [{"name": "a", "template": "Deep"}, )" +
                    DeepTree(100, R"({"name": "d", "template": "Deep"})") + "]}"},
          {"Deep", DeepTree(200)}},
         "T",
         "Top" + Repeat("/d", 101),
         "objects nested more than 256 levels deep"},
        {"a nested template that is not JSON",
         {{"T", R"({"name": "Root", "children": [{"name": "slot", "template": "Broken"}]})"},
          {"Broken", R"({"name": "Item", "children": [)"}},
         "T",
         "Root/slot",
         "nested template 'Broken' is not a template"},
        {"a nested template that is not well formed",
         {{"Outer", R"({"name": "Outer", "children": [{"name": "slot", "template": "Item"}]})"},
          {"Item", R"({"name": "Item", "children": [{"name": "icon", "sprite": "x"}]})"}},
         "Outer",
         "Outer/slot",
         R"(nested template 'Item' is not well formed, node 'Item/icon': unknown key "sprite")"},
    };
    for (const auto& c : cases) {
        Assets::SetSource(std::make_unique<TextTemplates>(c.files));
        Validation v = Validate(c.top);
        EXPECT_EQ(v.exitCode, 1) << c.what << "\n" << v.output;
        // The report has the form "template: node: message". A search is enough because some cases
        // give only the beginning of the message.
        EXPECT_NE(v.output.find(c.top + ": " + c.node + ": " + c.message), std::string::npos)
            << c.what << "\n"
            << v.output;
        // A refused template must not be called ok somewhere else in the output.
        EXPECT_EQ(v.output.find(": ok"), std::string::npos) << c.what << "\n" << v.output;
    }
}

// The counterpart to the refusals: B is reached three times, but never from inside itself, so a
// loop check that merely remembers templates already seen would wrongly reject it. Chain(17) makes
// exactly 16 nestings, and DeepTree(255) exactly 256 levels.
TEST_F(WellFormedTemplates, SharedAndDeepButFiniteNestingStillValidates) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::string top;
    };
    std::vector<Case> cases{
        {"one template included twice and by another (not a loop)",
         {{"A", R"({"name": "A", "children": [{"name": "b1", "template": "B"}, {"name": "c", "template": "C"},
                                                {"name": "b2", "template": "B"}]})"},
          {"C", R"({"name": "C", "children": [{"name": "b", "template": "B"}]})"},
          {"B", R"({"name": "B", "$comment": "notes are allowed", "children": [{"name": "leaf"}]})"}},
         "A"},
        {"templates nested exactly as deep as allowed", Chain(17), "N0"},
        {"a tree exactly as deep as one file may hold", {{"T", DeepTree(255)}}, "T"},
        {"a scene", {{"S", R"({"name": "S", "scene": true, "children": [{"name": "Main"}]})"}}, "S"},
    };
    for (const auto& c : cases) {
        Assets::SetSource(std::make_unique<TextTemplates>(c.files));
        Validation v = Validate(c.top);
        EXPECT_EQ(v.exitCode, 0) << c.what << "\n" << v.output;
        // Compares the whole output, so an extra warning would also fail the case.
        EXPECT_EQ(v.output, c.top + ": ok\n") << c.what;
    }
}

// Counts the object itself plus everything below it, so a lone object gives 1.
int CountObjects(const GameObject* go) {
    int n = 1;
    for (int i = 0; i < go->ChildCount(); ++i)
        n += CountObjects(go->GetChild(i));
    return n;
}

class FannedOutTemplates : public WellFormedTemplates {
protected:
    void SetUp() override {
        Assets::SetSource(std::make_unique<FolderAssetSource>(LV_SOURCE_DIR "/tests/fixtures"));
    }
    // Taken before and after a refused build; an equal number shows that no root object was left
    // in the active scene.
    size_t SceneRoots() { return runtime.ActiveScene()->GetRootGameObjects().size(); }
};

// Six levels of templates that each include the next ten times describe 1,111,111 objects.
TEST_F(FannedOutTemplates, AreRefusedBeforeAnyObjectIsMade) {
    // Each part under the root stands for 111,111 objects. With the root, one part fits into the
    // budget of 200,000, but two make 222,223, so the refusal already names a direct child of the
    // root.
    auto t = Assets::Load<Template>("Templates/Fan/L6");
    ASSERT_TRUE(t);
    const size_t roots = SceneRoots();
    EXPECT_EQ(Instantiate(*t), nullptr);
    ASSERT_EQ(LastInstantiateErrors().size(), 1u);
    EXPECT_NE(LastInstantiateErrors()[0].find("Template 'Templates/Fan/L6' refused, node 'L6/part1': the "
                                              "template makes more than 200000 objects"),
              std::string::npos)
        << LastInstantiateErrors()[0];
    EXPECT_EQ(SceneRoots(), roots);

    // Building into a scene has to obey the same budget, and must leave this empty scene empty.
    Scene scene("fan");
    InstantiateScene(*t, scene);
    EXPECT_TRUE(scene.GetRootGameObjects().empty());

    Validation v = Validate("Templates/Fan/L6");
    EXPECT_EQ(v.exitCode, 1);
    EXPECT_NE(v.output.find("Templates/Fan/L6: L6/part1: the template makes more than 200000 objects"),
              std::string::npos)
        << v.output;
}

TEST_F(FannedOutTemplates, TheBudgetCountsExactlyTheObjectsABuildMakes) {
    auto t = Assets::Load<Template>("Templates/Fan/L3"); // 1 + 10 * (1 + 10 * (1 + 10))
    ASSERT_TRUE(t);
    // The budget is inclusive: 1111 objects pass with a budget of 1111 and are refused with 1110,
    // by the build and by the validator alike.
    TemplateLimits::SetNodeBudget(1111);
    GameObject* built = Instantiate(*t);
    ASSERT_TRUE(built);
    EXPECT_EQ(CountObjects(built), 1111);
    EXPECT_TRUE(LastInstantiateErrors().empty());
    TemplateLimits::SetNodeBudget(1110);
    EXPECT_EQ(Instantiate(*t), nullptr);
    EXPECT_EQ(Validate("Templates/Fan/L3").exitCode, 1);
    // Zero brings back the default instead of forbidding all objects.
    TemplateLimits::SetNodeBudget(0);
    EXPECT_EQ(TemplateLimits::NodeBudget(), TemplateLimits::kDefaultNodeBudget);
}

TEST_F(FannedOutTemplates, ATemplateThatIncludesItselfIsNotBuilt) {
    auto t = Assets::Load<Template>("Templates/Loop/B");
    ASSERT_TRUE(t);
    const size_t roots = SceneRoots();
    EXPECT_EQ(Instantiate(*t), nullptr);
    ASSERT_EQ(LastInstantiateErrors().size(), 1u);
    // The loop is found on the way down: nodes c and a are passed, and node b would bring in the
    // starting template again. The build stops there with a single error, not one per round.
    EXPECT_NE(LastInstantiateErrors()[0].find("node 'B/c/a/b': template 'Templates/Loop/B' nests itself"),
              std::string::npos)
        << LastInstantiateErrors()[0];
    EXPECT_EQ(SceneRoots(), roots);
}

} // namespace
