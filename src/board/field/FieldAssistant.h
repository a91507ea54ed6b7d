#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "src/board/HitReason.h"
#include "src/board/ItemColor.h"
#include "src/board/SceneAssistant.h"
#include "src/board/display/DisplayCell.h"
#include "src/board/field/LightGroupHelper.h"
#include "src/board/kit/int2.h"

namespace Engine {
class GameObject;
}

namespace Match3 {

class ISlotContent;
class LevelDesign;
class Slot;
class SlotContent;

// Turns the design of the level being played into a board under the scene node "Fight": goals, the
// cell background, one slot per designed cell with its contents, 2x2 colonies, chip modifiers and
// light groups, then links the slots. It also puts new contents into slots for the rules, pieces,
// generators and boosters, places slots, and takes the whole board away again.
class FieldAssistant : public SceneAssistant<FieldAssistant> {
public:
    static constexpr const char* kSlotTemplate = "Match3Submodule/Export/Match/Main/Slot";

    Engine::Handle<Display::DisplayCell> displayCell;
    Engine::Handle<Engine::GameObject> sceneFolder;
    float slotOffsetX = 0;
    float slotOffsetY = 0;
    // The light groups of the current board; a new one per build.
    std::unique_ptr<LightGroupHelper> lightGroupHelper = std::make_unique<LightGroupHelper>();
    std::map<int, Engine::Handle<Display::DisplayCell>> lightGroupBg;

    // Projects a board position to the interface canvas; the level camera installs it (without one,
    // the board position itself).
    static inline std::function<Engine::Vector2(Engine::Vector3 boardPosition)> boardToUI;

    // Builds the session's design (resumable; pauses at most once every 2 seconds of building).
    Engine::Routine CreateField();
    // Builds the given design.
    Engine::Routine CreateField(LevelDesign& design);
    void RemoveField();

    Slot* CreateASlot(int2 position);
    Engine::Vector3 GetSlotPostion(int2 position) const;
    Engine::Vector3 GetSlotPostion(int x, int y) const { return GetSlotPostion(int2(x, y)); }
    Slot* GetSlot(int2 position) const;
    void HitSlots(const std::vector<int2>& positions, HitReason reason);

    // A new content of the element in the slot (a random fitting one when none is given), replacing
    // the chip or block there. None for an element without a template.
    ISlotContent* Add(int elementId, Slot* slot, ItemColor color, HitReason hitReason);
    ISlotContent* AddEntry(ISlotContent* reference, Slot* slot, ItemColor color, HitReason hitReason);
    ISlotContent* CreateNewContent(ISlotContent* reference, Slot* slot, Engine::Vector3 positionOffset,
                                   ItemColor color);
    // The generators' variant: by template name, set up from the slot record.
    ISlotContent* CreateNewContent(int elementId, const std::string& prefabName, Slot* slot,
                                   Engine::Vector3 positionOffset, ItemColor color,
                                   const SlotContent* slotContent);

    int getRemainChipCount() const;
    Engine::Vector2 GetSlotWorldPositionOfUI(int2 position) const;

    void CreateLightGroupBg(int width, int height);
    void DestroyLightGroupBg(int groupId);

    // A live content made from the feature template `name` and registered; none (and an error line)
    // when there is no such template, the name is not a plain template name, or it holds no board
    // content.
    static ISlotContent* EmitFeature(const std::string& name);

private:
    void PlaceBigSize(ISlotContent* content, Slot* slot);
    int m_width = 0;
    int m_height = 0;
};

} // namespace Match3
