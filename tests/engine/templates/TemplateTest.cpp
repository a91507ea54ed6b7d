/*
 * Builds object trees from JSON templates and checks the fields, references and assets they end up
 * with, the errors reported for bad input, and the copies made of live objects. Templates come
 * either from inline text through Template::Parse or from the fixtures folder through Assets,
 * which the fixture points there for the length of a test. Instantiate then makes the objects, and
 * LastInstantiateErrors holds what went wrong. Probe is the component under observation: its
 * fields cover the value kinds, and its hooks write to a journal that shows how complete the tree
 * was when they ran. ValidateTemplate looks for similar problems and returns them as a list of
 * issues.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/templates/AssetSource.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// The values are separate bits, so names can be joined in a template: "busy|Lit" gives 1 | 4 = 5,
// a value with no enumerator of its own. The lower-case "busy" also shows that case is ignored.
enum class Mood { Calm = 0, Busy = 1, Lit = 4 };

// The engine calls the hooks with no arguments, so the journal is reached through this global.
// While it is null, the hooks record nothing.
std::vector<std::string>* g_journal = nullptr;

// A row of a list field: a struct read as a JSON object.
struct Entry {
    std::string label;
    int weight = 0;
    Engine::Handle<Engine::GameObject> target;
    LV_FIELDS(Entry, label, weight, target)
};

// A game-style component with public fields of every kind templates read, which records what its
// hooks see.
class Probe : public Engine::Component {
public:
    int m_Count = 0;
    float speed = 1;
    bool flag = false;
    std::string title;
    Mood mood = Mood::Calm;
    Engine::Vector2 offset;
    Engine::Color tint;
    std::vector<int> numbers;
    std::vector<Entry> entries;
    // The same path can fill handles of different types: "kid" gives the GameObject here and that
    // object's Text component in label.
    Engine::Handle<Engine::GameObject> target;
    Engine::Handle<Engine::UI::Text> label;
    std::shared_ptr<Engine::Sprite> icon;
    // Holds the template itself, loaded by its asset path, and not an object in the tree.
    std::shared_ptr<const Engine::Template> itemTemplate;

    // Writes down the target's name and the child count at this very moment, so a hook that ran
    // before references were resolved or children attached would show up as "none" or as a lower
    // count.
    void Awake() override {
        if (g_journal)
            g_journal->push_back(title + ":Awake target=" + (target ? target->Name() : "none") +
                                 " children=" + std::to_string(gameObject()->ChildCount()));
    }
    void OnEnable() override {
        if (g_journal) g_journal->push_back(title + ":OnEnable");
    }

    LV_FIELDS(Probe, m_Count, speed, flag, title, mood, offset, tint, numbers, entries, target, label, icon,
              itemTemplate)
};

// A widget built on an engine one, adding its own fields to the button's.
class SpringButton : public Engine::UI::Button {
public:
    // The default differs from the 0.8 in the template, so a field that was skipped would be
    // noticed.
    float pressScale = 0.9f;
    LV_FIELDS_DERIVED(SpringButton, Engine::UI::Button, pressScale)
};

// A widget that adds nothing to describe: it takes its base's fields.
class QuietButton : public Engine::UI::Button {};

} // namespace

// These lines sit at global scope, between the two parts of the unnamed namespace, and must come
// before the tests: templates refer to the enumerators and the components by the names given here.
LV_ENUM_NAMES(Mood, Calm, Busy, Lit)
LV_REGISTER_COMPONENT(Probe)
LV_REGISTER_COMPONENT(SpringButton)
LV_REGISTER_COMPONENT(QuietButton)

using namespace Engine;

namespace {

// Points Assets at the fixtures folder and switches the journal on for each test. Both are shared
// by the whole process, so TearDown has to undo them or the next test would inherit them.
class Templates : public ::testing::Test {
protected:
    void SetUp() override {
        Assets::SetSource(std::make_unique<FolderAssetSource>(LV_SOURCE_DIR "/tests/fixtures"));
        g_journal = &journal;
    }
    void TearDown() override {
        // The journal is declared after the runtime and is therefore destroyed before it. Clearing
        // the pointer first keeps any hook that runs during teardown from writing to a dead
        // vector.
        g_journal = nullptr;
        Assets::SetSource(nullptr);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed load
    // is reported with its path and the null pointer goes back to the caller.
    std::shared_ptr<Template> Load(const char* path) {
        auto t = Assets::Load<Template>(path);
        EXPECT_TRUE(t) << path;
        return t;
    }
    Runtime runtime;
    std::vector<std::string> journal;
};

TEST_F(Templates, FieldsAreReadByNameWithReferencesAndAssets) {
    auto t = Template::Parse(R"({
        "name": "root",
        "components": [{"Probe": {
            "count": 7, "speed": 2.5, "flag": true, "title": "t", "mood": "busy|Lit",
            "offset": [3, -4], "tint": "#ff000080", "numbers": [1, 2, 3],
            "entries": [{"label": "x", "weight": 2, "target": "kid"}, {"label": "y", "target": ""}],
            "target": "kid", "label": "kid", "icon": "Sample/Texture/pieces/red", "itemTemplate": "Templates/Item"}}],
        "children": [{"name": "kid", "components": [{"Text": {"text": "hi"}}]}]})",
                             "inline");
    ASSERT_TRUE(t);
    GameObject* go = Instantiate(*t);
    ASSERT_TRUE(go);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LastInstantiateErrors().empty()) << LastInstantiateErrors().front();
    auto* p = go->GetComponent<Probe>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_Count, 7); // "count" matches the m_ member
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->mood, static_cast<Mood>(5));
    EXPECT_EQ(p->offset, (Vector2{3, -4}));
    // The last two of the eight hex digits are the alpha: "#ff000080" gives 0x80.
    EXPECT_EQ(p->tint.A8(), 0x80);
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->entries.size(), 2u);
    EXPECT_EQ(p->entries[0].target.Get(), go->FindChild("kid"));
    EXPECT_EQ(p->entries[1].target.Get(), nullptr);
    EXPECT_EQ(p->target.Get(), go->FindChild("kid"));
    EXPECT_EQ(p->label.Get(), go->FindChild("kid")->GetComponent<UI::Text>());
    ASSERT_TRUE(p->icon);
    EXPECT_EQ(p->icon->PixelSize(), (Vector2{80, 80}));
    ASSERT_TRUE(p->itemTemplate);
    EXPECT_EQ(p->itemTemplate->Root().name, "Item");
}

TEST_F(Templates, DerivedComponentsReadTheirBaseFieldsToo) {
    auto t = Template::Parse(R"({"name": "root", "children": [
        {"name": "spring", "components": [{"Image": {}}, {"SpringButton": {"interactable": false, "pressScale": 0.8}}]},
        {"name": "quiet", "components": [{"Image": {}}, {"QuietButton": {"interactable": false}}]}]})",
                             "inline");
    GameObject* go = Instantiate(*t);
    EXPECT_TRUE(LastInstantiateErrors().empty()) << LastInstantiateErrors().front();
    auto* spring = go->FindChild("spring")->GetComponent<SpringButton>();
    ASSERT_TRUE(spring);
    EXPECT_FLOAT_EQ(spring->pressScale, 0.8f);
    EXPECT_FALSE(spring->Interactable());
    // The template names no target graphic, yet the button ends up with the Image on its own
    // object.
    EXPECT_EQ(spring->TargetGraphic(), go->FindChild("spring")->GetComponent<UI::Image>());
    // QuietButton has no field list of its own, so "interactable" can reach it only through the
    // list of Button.
    EXPECT_FALSE(go->FindChild("quiet")->GetComponent<QuietButton>()->Interactable());
}

TEST_F(Templates, BadValuesAreReportedAndTheRestIsBuilt) {
    LogCapture log;
    auto t = Template::Parse(R"({"name": "root", "components": [
        {"Probe": {"count": "seven", "mood": "Grumpy", "target": "missing/child", "nosuch": 1, "icon": "Nope/none"}},
        {"Wobbler": {}}], "children": [{"name": "ok", "components": [{"Text": {"text": "still here"}}]}]})",
                             "inline");
    GameObject* go = Instantiate(*t);
    ASSERT_TRUE(go);
    ASSERT_TRUE(go->FindChild("ok"));
    EXPECT_EQ(go->FindChild("ok")->GetComponent<UI::Text>()->GetText(), "still here");
    std::string all;
    for (const auto& e : LastInstantiateErrors())
        all += e + "\n";
    // One error for each bad item: count, mood, target, nosuch, icon and the unknown component
    // Wobbler. None of them stops the build, so the child "ok" still exists with its text. Each
    // error is also logged once.
    EXPECT_EQ(LastInstantiateErrors().size(), 6u) << all;
    for (const char* needle :
         {"'count'", "'mood'", "missing/child", "unknown field 'nosuch'", "Nope/none", "'Wobbler'"})
        EXPECT_NE(all.find(needle), std::string::npos) << needle << "\n" << all;
    EXPECT_EQ(log.Count(LogType::Error), 6);
}

// Two instances of one template must share nothing: a path in the template resolves inside the
// instance being built, so the first root's target is c1 and the second's is c2.
TEST_F(Templates, RoundTripInstantiatesIndependentCopiesAndFindsSlashPaths) {
    auto t = Load("Templates/Nested");
    GameObject* first = Instantiate(*t);
    GameObject* second = Instantiate(*t);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), "Panel(Clone)");
    GameObject* c1 = first->FindChild("a/b/c");
    GameObject* c2 = second->FindChild("a/b/c");
    ASSERT_TRUE(c1 && c2);
    EXPECT_NE(c1, c2);
    EXPECT_EQ(first->GetComponent<Probe>()->target.Get(), c1);
    EXPECT_EQ(second->GetComponent<Probe>()->target.Get(), c2);
    // References may also point upwards, from a deep child to the root of its own instance.
    EXPECT_EQ(c1->GetComponent<Probe>()->target.Get(), first);
    EXPECT_EQ(first->GetComponent<Probe>()->label->GetText(), "关卡 12");
    // The nested item keeps its own paths, takes this node's name and gains its extra child.
    GameObject* slot = first->FindChild("slot");
    ASSERT_TRUE(slot);
    EXPECT_TRUE(slot->FindChild("extra"));
    // Inside the nested item, paths start at the item's own root, which is now the slot. From
    // outside, the "wired" node reaches the same kind of object with the longer path "slot/icon".
    EXPECT_EQ(slot->GetComponent<Probe>()->target.Get(), slot->FindChild("icon"));
    EXPECT_EQ(first->FindChild("wired")->GetComponent<Probe>()->target.Get(), first->FindChild("slot/icon"));
    EXPECT_EQ(UI::RectTransform::Ensure(slot)->SizeDelta(), (Vector2{64, 64}));
    // Renaming in the first instance must leave the path intact in the second.
    c1->SetName("renamed");
    EXPECT_TRUE(second->FindChild("a/b/c"));
    EXPECT_TRUE(LastInstantiateErrors().empty());
}

TEST_F(Templates, AwakeRunsInsideInstantiationOnceTheTreeIsComplete) {
    auto t = Load("Templates/Nested");
    GameObject* go = Instantiate(*t);
    // Every component woke before Instantiate returned, parents first, with references in place.
    ASSERT_GE(journal.size(), 4u);
    // The root wakes first, but it already sees its three children and a target that sits three
    // levels down, so the tree was finished before any Awake ran.
    EXPECT_EQ(journal[0], "outer:Awake target=c children=3");
    EXPECT_EQ(journal[1], "outer:OnEnable");
    // Searched for instead of indexed, because the exact position among the other entries is not
    // part of the check. The root already carries its "(Clone)" suffix at this point.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "deep:Awake target=Panel(Clone) children=0"),
              journal.end());
    ASSERT_TRUE(go);

    // An inactive template root wakes when it is first activated.
    journal.clear();
    auto quiet = Template::Parse(
        R"({"name": "q", "active": false, "components": [{"Probe": {"title": "q"}}]})", "inline");
    // No hook runs for an inactive root. SetActive(true) later brings Awake and OnEnable, in that
    // order.
    GameObject* q = Instantiate(*quiet);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(q->ActiveSelf());
    q->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"q:Awake target=none children=0", "q:OnEnable"}));
}

TEST_F(Templates, CloningALiveObjectCopiesStateAndRemapsInnerReferences) {
    auto t = Load("Templates/Nested");
    GameObject* outside = GameObject::Create("outside");
    GameObject* original = Instantiate(*t);
    auto* probe = original->GetComponent<Probe>();
    probe->speed = 9;
    // One handle points out of the tree and one into it. The copy must keep the first as it is and
    // turn the second into its own "a".
    probe->entries = {{"out", 1, Handle<GameObject>(outside)},
                      {"in", 2, Handle<GameObject>(original->FindChild("a"))}};
    original->FindChild("a/b")->SetActive(false);
    // Drops the entries made by the original, so what follows comes from the copy alone.
    journal.clear();

    GameObject* copy = Instantiate(*original);
    ASSERT_TRUE(copy);
    // The suffix is added to the live name, which already has one, and not to the name in the
    // template.
    EXPECT_EQ(copy->Name(), "Panel(Clone)(Clone)");
    auto* cp = copy->GetComponent<Probe>();
    // The value 9 was set at run time; finding it here shows that the live state was copied and
    // not the template read again.
    EXPECT_FLOAT_EQ(cp->speed, 9);
    EXPECT_EQ(cp->target.Get(), copy->FindChild("a/b/c"));
    EXPECT_EQ(cp->label.Get(), copy->FindChild("a/title")->GetComponent<UI::Text>());
    EXPECT_EQ(cp->entries[0].target.Get(), outside);
    EXPECT_EQ(cp->entries[1].target.Get(), copy->FindChild("a"));
    EXPECT_FALSE(copy->FindChild("a/b")->ActiveSelf());
    EXPECT_EQ(copy->FindChild("a/title")->GetComponent<UI::Text>()->GetText(), "关卡 12");
    EXPECT_EQ(journal.front(), "outer:Awake target=c children=3");
    // The inactive branch has not woken in the copy either.
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& s) { return s.rfind("deep:", 0) == 0; }),
              0);
}

TEST_F(Templates, ValidatorNamesTheOneBrokenPath) {
    auto t = Load("Templates/Broken");
    auto issues = ValidateTemplate(*t, Assets::Source());
    // Exactly one issue is expected, so a second report caused by the same path would fail as
    // well.
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].node, "GoalPanel");
    EXPECT_NE(issues[0].message.find("'bg/GoalTipp'"), std::string::npos) << issues[0].message;
    EXPECT_TRUE(ValidateTemplate(*Load("Templates/Nested"), Assets::Source()).empty());
    EXPECT_TRUE(ValidateTemplate(*Load("Sample/SampleScene"), Assets::Source()).empty());
}

TEST_F(Templates, ValidatorReportsEveryKindOfProblem) {
    auto t = Template::Parse(R"({"name": "root", "children": [
        {"name": "x", "layer": "NoSuchLayer", "rectTransform": {"anchor": "sideways"},
         "components": [{"Image": {"sprite": "Sample/Texture/ui/nothing", "fillAmount": "half"}}, {"Gizmo": {}},
                        {"Button": {"targetGraphic": "x/missing", "colorz": 1}}]},
        {"name": "y", "template": "Templates/Gone"}]})",
                             "inline");
    auto issues = ValidateTemplate(*t, Assets::Source());
    std::string all;
    for (const auto& i : issues)
        all += i.node + ": " + i.message + "\n";
    // Eight problems but nine needles: "half" and 'fillAmount' belong to the same issue, a bad
    // value that must be reported together with its field.
    EXPECT_EQ(issues.size(), 8u) << all;
    for (const char* needle : {"NoSuchLayer", "sideways", "Sample/Texture/ui/nothing", "\"half\"", "'Gizmo'",
                               "'colorz'", "Templates/Gone", "'x/missing'", "'fillAmount'"})
        EXPECT_NE(all.find(needle), std::string::npos) << needle << "\n" << all;
}

TEST_F(Templates, SceneTemplatesBuildRootsThroughTheSceneManager) {
    RegisterTemplateScene("Mini", "Templates/Scene");
    SceneManager::LoadScene("Mini");
    // The scene is looked at only after a frame has been stepped, to give the requested load time
    // to take effect.
    runtime.StepFrames(1);
    Scene* scene = SceneManager::GetActiveScene();
    ASSERT_EQ(scene->Name(), "Mini");
    auto roots = scene->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Main Camera");
    auto* canvas = roots[1]->GetComponent<UI::Canvas>();
    ASSERT_TRUE(canvas);
    // The two objects are separate scene roots, so this reference had to resolve across roots.
    EXPECT_EQ(canvas->WorldCamera(), roots[0]->GetComponent<Camera>());
    EXPECT_EQ(GameObject::Find("Canvas/Hello")->GetComponent<UI::Text>()->GetText(), "你好 Hello");
}

TEST_F(Templates, ResourcePathsCannotLeaveTheContentFolder) {
    LogCapture log;
    // The first path leads back to a template that does exist in the fixtures folder, so it has to
    // be refused for its form and not because the file is missing. The others climb out of the
    // folder, start at the file system root or use a backslash.
    for (const char* bad :
         {"../fixtures/Templates/Item", "Templates/../../CMakeLists", "/etc/passwd", "a\\b"}) {
        EXPECT_FALSE(Assets::Load<Template>(bad)) << bad;
        EXPECT_FALSE(Assets::Source().Exists(std::type_index(typeid(Template)), bad)) << bad;
    }
    EXPECT_FALSE(InstantiateTemplate("../fixtures/Templates/Item"));
}

} // namespace
