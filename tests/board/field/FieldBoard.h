/*
 * Sets up a board in which the real field builder runs on simple pieces made in code. The
 * FieldBoard constructor clears static state, loads the element table and installs a loader that
 * sends feature names to the makers and other paths to the real templates. Build then drives
 * CreateField over a design, usually one put together with the helpers at the end. Pieces report
 * what happened to them through counters and the shared hit list, which the tests read afterwards.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FieldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Files.h"
#include "src/board/Abilities.h"
#include "src/board/BoardHooks.h"
#include "src/board/Content.h"
#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/IChipModifier.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/generation/SlotGenerator.h"
#include "src/tables/Table.h"

// Board pieces made in code for the field builder, by the template name a design gives them, and a
// design builder; the slot, generator and cell templates come from the game's content.
namespace FieldTest {

using namespace Match3;

// One list for the whole program, in the order the hits came. FieldBoard's constructor empties it,
// so a test must not read it before making its board.
inline std::vector<std::string>& Hits() {
    static std::vector<std::string> hits;
    return hits;
}

// A plain chip that counts only OnSetup. Set-up from a content record changes the colour but not
// the counter, so a test can tell the two routes apart.
class PaintedChip : public IChip, public IColored, public IDefaultSlotContent, public INeedToBeSetup {
public:
    ItemColor c = ItemColor::Unknown;
    int setups = 0;
    ItemColor color() const override { return c; }
    void SetColor(ItemColor value) override { c = value; }
    bool CanBeSetInNewSlot(const LevelDesign*, const SlotSettings*) override { return true; }
    // Without a record, or with one that has no "color" parameter, the colour stays as it was.
    void OnSetupByContentInfo(Slot*, const SlotContent* info) override {
        if (const LevelParameter* p = info ? FindParameter(info->parameters, "color") : nullptr)
            c = p->ItemColor;
    }
    void OnSetup(Slot*) override { ++setups; }
    int Hit(HitReason, ILiveContent*, bool) override {
        Hits().push_back("chip " + slot->position.ToString());
        return 1;
    }
};
class BigChip : public PaintedChip, public IBigSize {
public:
    int GetSize() override { return 2; }
};
// Counts the opposite route to PaintedChip: set-up from a content record, not OnSetup.
class Sticker : public IChipModifier, public INeedToBeSetup {
public:
    int setups = 0;
    void OnSetupByContentInfo(Slot*, const SlotContent*) override { ++setups; }
    void OnSetup(Slot*) override {}
};
class Crate : public IBlock {
public:
    bool CanItContainChip() override { return false; }
};
// Set up from the record of the slot it was drawn for.
class Shell : public IBlock, public ISetRandomElementData {
public:
    // -1 means never set up from a record, -2 a record without the parameter; any other value is
    // the index that was read.
    int drawnFromGroup = -1;
    bool CanItContainChip() override { return true; }
    void OnSetupRandomElementInfo(Slot*, const SlotContent* info) override {
        const LevelParameter* p = info ? FindParameter(info->parameters, "randomElementIndex") : nullptr;
        drawnFromGroup = p ? p->Int() : -2;
    }
};
class Lamp : public IBlock {
public:
    bool CanItContainChip() override { return true; }
    // Only a hit with the LightGroup reason gets the " light" suffix, so tests can tell a group
    // going out from an ordinary hit.
    int Hit(HitReason reason, ILiveContent*, bool) override {
        Hits().push_back("lamp " + slot->position.ToString() +
                         (reason == HitReason::LightGroup ? " light" : ""));
        return 0;
    }
};

// The field's objects: real slot, cell and generator templates; pieces made in code by name.
class FieldBoard : public FieldFixture {
public:
    Engine::GameObject* fight = Engine::GameObject::Create("Fight");
    FieldAssistant* field = Engine::GameObject::Create("Field")->AddComponent<FieldAssistant>();
    // Column and generator in the order the builder registered them; tests index it by column,
    // which holds when every column has one generator.
    std::vector<std::pair<int, ISlotModifier*>> registered;
    std::vector<std::string> featureLoads;

    FieldBoard() {
        // Hooks and slots are static and outlive a test, so leftovers are cleared before anything
        // new is installed.
        BoardHooks::Reset();
        Slot::ReleaseAll();
        Hits().clear();
        // The game's own table turns element ids into template names, which is how Add(5) arrives
        // at the "Box" maker below.
        auto table =
            Engine::Files::ReadText(std::string(LV_SOURCE_DIR) + "/content/bundles/Table/MatchElement.json");
        Table::MatchElement.Clear();
        Table::MatchElement.Init(*table);
        Table::MatchElement.Inited = true;
        // The hook captures this board, so the destructor has to reset the hooks before the board
        // is gone.
        BoardHooks::Get().registerSlotGenerator = [this](int column, ISlotModifier* g) {
            registered.emplace_back(column, g);
        };
        Match3::FieldSource::Set({
            [this](const std::string& path, bool) -> Engine::GameObject* {
                ++loads;
                const std::string folder = *Content::GetFolder(ContentType::Feature);
                // Only paths that begin with the feature folder are looked up among the makers. A
                // feature name with no maker falls through to the template loader like any other
                // path.
                if (path.rfind(folder, 0) == 0) {
                    const std::string name = path.substr(folder.size());
                    featureLoads.push_back(name);
                    if (auto maker = makers.find(name); maker != makers.end()) return maker->second();
                }
                return Engine::InstantiateTemplate(path);
            },
            [this](Engine::GameObject* go) {
                ++recycled;
                // Destroys at once instead of keeping the object for reuse, so a recycled object
                // cannot turn up again in a later load.
                Engine::Object::DestroyImmediate(go);
            },
        });
    }
    ~FieldBoard() {
        Slot::ReleaseAll();
        ILiveContent::KillEverything();
        // The selected design belongs to the test, so the static pointer must not outlast it.
        LevelDesign::selected = nullptr;
        BoardHooks::Reset();
        Table::MatchElement.Clear();
    }

    template <class T> static Engine::GameObject* Make(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<T>();
        return go;
    }
    // Keyed by the template name a design gives. A test may add its own entry before it builds, as
    // the one for "Plain" does.
    std::map<std::string, std::function<Engine::GameObject*()>> makers{
        {"SimpleChip", [] { return Make<PaintedChip>("SimpleChip"); }},
        {"BigChip", [] { return Make<BigChip>("BigChip"); }},
        {"Sticker", [] { return Make<Sticker>("Sticker"); }},
        {"Box", [] { return Make<Crate>("Box"); }},
        {"LightGroup", [] { return Make<Lamp>("LightGroup"); }},
        {"IronBox", [] { return Make<Shell>("IronBox"); }},
        {"SlotElementGroup", [] { return Make<SlotElementGroup>("SlotElementGroup"); }},
    };

    // Runs the build to its end (at most `frames` frames); true when it ended.
    bool Build(LevelDesign& design, int frames = 10) {
        // The design is kept by address, so it has to outlive the board's use of it. The frame
        // limit turns a build that never ends into a false result instead of a hang.
        LevelDesign::selected = &design;
        Engine::Coroutine c = field->StartCoroutine(field->CreateField(design));
        for (int i = 0; i < frames && c.IsRunning(); ++i)
            runtime.StepFrames(1);
        return !c.IsRunning();
    }
};

// Design building blocks.
inline SlotContent Chip(ItemColor color) {
    SlotContent c(21, "SimpleChip", SlotContent::Type::Chip);
    c["color"].ItemColor = color;
    return c;
}
inline SlotContent Generator(int groupIndex) {
    SlotContent c(1, "SlotGenerator", SlotContent::Type::Modifier);
    c["generatorGroupsIndex"].SetInt(groupIndex);
    return c;
}
inline SlotContent Named(const std::string& name, SlotContent::Type type, int elementId = 0) {
    return SlotContent(elementId, name, type);
}

// A width × height design, every slot a chip of colour (x + y) % colours, generators on the top row.
inline LevelDesign FilledDesign(int width, int height, int colours = 4) {
    LevelDesign design;
    design.SetWidth(width);
    design.SetHeight(height);
    design.colorCount = colours;
    GeneratorGroup group;
    for (int c = 0; c < colours; ++c) {
        // Keys and values run in parallel, so each colour gets the same value of 10.
        group.keys.push_back(static_cast<ItemColor>(c));
        group.values.push_back(10);
    }
    design.generatorGroups.push_back(group);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            SlotSettings s(int2(x, y));
            s.content.push_back(Chip(static_cast<ItemColor>((x + y) % colours)));
            // Added after the chip, so in the top row the generator is always content[1], an index
            // the tests rely on.
            if (y == height - 1) s.content.push_back(Generator(0));
            design.slots.push_back(s);
        }
    return design;
}

} // namespace FieldTest
