/*
 * Holds the bedroom's state in three groups: the places found in the room, the edit in progress,
 * and the story task being followed. The edit state is set by OnEdit and cleared by confirming or
 * cancelling. The task state is replaced as a whole by SetTaskEvent and then worn down by
 * watchTaskEvent.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/lobby/home/SlectFurnitureComp.h"
#include "src/tables/StoryTables.h"
#include "src/ui/BaseUI.h"

class UIBuildItem;
// The player's bedroom: the furniture places under "Room/", each showing the skin stored for its
// kind (a kind with nothing stored is hidden), the chooser that changes a skin, the level start and
// the way back to the lobby. A furniture task of the story drives it through SetTaskEvent; the
// furnished bookcase opens the collection book.
class UIMyBedroom : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIMyBedroom/UIMyBedroom";
    static constexpr const char* BookcasePath = "Prefab/GameUI/UIBookcase/UIBookcase";
    static constexpr const char* TutorialPanelPath = "Prefab/Tutorial/UITutorialSimplePanel";
    static constexpr const char* BookcaseTutorialText = "这是你的收集品？能打开让我看一下吗？";
    static constexpr const char* Music = "bg_home";
    // These three strings are compared with the type and action given to SetTaskEvent, so a task
    // must use exactly these spellings.
    static constexpr const char* Event_Furniture = "furniture";
    static constexpr const char* Action_Add = "add";
    static constexpr const char* Action_Remove = "remove";

    Engine::Handle<Engine::UI::Button> levelBtn;
    Engine::Handle<Engine::UI::Button> roomBtn;
    Engine::Handle<Engine::UI::Text> levelText;
    Engine::Handle<Engine::GameObject> roomRoot;
    // Filled in OnAwake from the places under roomRoot, keyed by object name; Place returns null
    // for an unknown kind.
    std::map<std::string, Engine::Handle<UIBuildItem>> builds;
    Engine::Handle<SlectFurnitureComp> slectFurnitureComp;
    // Null outside an edit, in which case OnPreview and OnConfirm do nothing.
    Engine::Handle<UIBuildItem> editingBuildItem;
    // The row to return to on cancel; null when the place had none.
    const Framework::Tables::TableFurniture* _oldFurniture = nullptr;
    // Called after the room record has changed but before the task is checked, so the task may
    // still be unfinished at that moment.
    std::function<void()> OnRemoveFurniture;
    std::function<void()> OnConfirmSelectFurnitureSkin;
    // Called once per task, when its last target is done and the level and room buttons are
    // visible again.
    std::function<void()> OnTaskEventFinished;
    Engine::Handle<Engine::GameObject> tutorialComp;
    Engine::Handle<BaseUI> _tutorialPanel;
    const Framework::Tables::TableTask* task = nullptr;
    bool forceTask = false;
    std::string eventType;
    std::string eventAction;
    // Shrinks as the player works; the task finishes when a match empties it.
    std::vector<std::string> notFinishedTargets;
    // While true, further furniture changes are not counted and no task buttons are shown.
    bool finishTaskEvent = false;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnResume() override;
    void OnClose() override;

    UIBuildItem* Place(const std::string& kind) const;

    void OnEdit(const std::string& kind);
    void RemoveFurniture(const std::string& kind);
    void SetTaskEvent(const Framework::Tables::TableTask* forTask, const std::string& type,
                      const std::string& action, const std::vector<std::string>& targets, bool force);
    void watchTaskEvent(const std::string& type, const std::string& action, const std::string& target);
    void OnTaskFinished(int chapter, int part, int step);
    void OnQuickClick(const std::string& name);
    void LevelStart();

    LV_FIELDS_DERIVED(UIMyBedroom, BaseUI, levelBtn, roomBtn, levelText, roomRoot, slectFurnitureComp,
                      tutorialComp)

private:
    void OnRoom_Click() { Close(false); }
    void ShowTaskButtons();
    void OnPreview(const Framework::Tables::TableFurniture* row);
    void OnConfirm(const Framework::Tables::TableFurniture* row);
    void OnCancle();
    void CloseTutorialPanel();
};
