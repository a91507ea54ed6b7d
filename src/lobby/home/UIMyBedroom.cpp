/*
 * Runs the bedroom: it places the stored furniture, lets the chooser swap a skin, and follows a
 * story task that asks for furniture to be added or removed. OnAwake fills the map of places that
 * the later calls look up by kind. An edit goes from OnEdit through previews to OnConfirm or
 * OnCancle, and only a confirmation writes to the room record. Confirming and removing both report
 * to watchTaskEvent, which strikes off the task's targets and brings the level and room buttons
 * back once the last is gone.
 */
#include "src/lobby/home/UIMyBedroom.h"

#include <algorithm>
#include <any>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/GameTasPanel.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/home/RoomRecord.h"
#include "src/lobby/home/SlectFurnitureComp.h"
#include "src/lobby/home/UIBuildItem.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/tables/TableBI.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UIMyBedroom)

using Framework::Tables::TableFurniture;

void UIMyBedroom::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = levelBtn.Get()) b->OnClick().AddListener({this, &UIMyBedroom::LevelStart});
    if (auto* b = roomBtn.Get()) b->OnClick().AddListener({this, &UIMyBedroom::OnRoom_Click});
    if (SlectFurnitureComp* chooser = slectFurnitureComp.Get()) {
        chooser->Init();
        chooser->Show(false);
        // The three callbacks hold a bare pointer to this panel, so the chooser must not call them
        // after the panel is gone.
        chooser->onCancleCallback = [this] { OnCancle(); };
        chooser->onConfirmCallback = [this](const TableFurniture* row) { OnConfirm(row); };
        chooser->onSelectFurnitureSkin = [this](const TableFurniture* row) { OnPreview(row); };
    }
    if (auto* t = tutorialComp.Get()) t->SetActive(false);
    Engine::GameObject* root = roomRoot.Get();
    if (!root) return;
    for (UIBuildItem* place : root->GetComponentsInChildren<UIBuildItem>(true)) {
        place->Init(this);
        // Places are keyed by object name, so two objects of the same name would leave only the
        // later one reachable through Place.
        builds[place->Kind()] = place;
        const std::optional<std::string> stored = RoomRecord::Furniture(place->Kind());
        if (stored) {
            // Something is stored, so the place is shown even if the id matches no row; it then
            // displays the outline of its kind.
            place->setSkin(Table::Furniture.Get(*stored));
            place->Show(true);
        } else {
            place->Show(false);
        }
    }
}

void UIMyBedroom::SetData(const UIArgs&) {
    if (auto* t = levelText.Get()) t->SetText(std::to_string(UserLogic::Inst()->User.Level()));
}

void UIMyBedroom::OnResume() {
    SoundPlay::PlayMusic(Music, true);
}

void UIMyBedroom::OnClose() {
    if (auto* t = tutorialComp.Get()) t->SetActive(false);
    // Both callbacks belong to whoever opened the panel for a task; dropping them here keeps a
    // later use of the panel from calling them.
    OnRemoveFurniture = nullptr;
    OnConfirmSelectFurnitureSkin = nullptr;
}

UIBuildItem* UIMyBedroom::Place(const std::string& kind) const {
    auto it = builds.find(kind);
    return it == builds.end() ? nullptr : it->second.Get();
}

void UIMyBedroom::LevelStart() {
    using Tavrin::Scripts::GameUI::Panel::GameStartPanel;
    const int level = UserLogic::Inst()->User.Level();
    Framework::Tables::TableBI::Click_Level(level);
    // The last level itself is still playable: with a maximum of 50, level 50 opens the start
    // panel and level 51 the other one.
    if (level > Table::GameConst.levelMax()) {
        LobbyPanels::Open(::GameTasPanel::Path, false);
        return;
    }
    LobbyPanels::Open(GameStartPanel::Path, false, UIArgs{std::any(GameStartPanel::GameStartType::Start)});
}

void UIMyBedroom::OnEdit(const std::string& kind) {
    UIBuildItem* place = Place(kind);
    SlectFurnitureComp* chooser = slectFurnitureComp.Get();
    if (!place || !chooser) return;
    // A kind the table has no skins of opens nothing; its button stays for the task.
    if (SlectFurnitureComp::RowsOf(kind).empty()) {
        Engine::Log::Error("no furniture of the kind \"" + kind + "\": the chooser stays closed");
        return;
    }
    // From here until confirm or cancel, previews go to this place.
    editingBuildItem = place;
    place->HideButton();
    // Must be read before the chooser selects anything, because a preview overwrites the place's
    // furniture and cancelling needs the earlier row.
    _oldFurniture = place->furniture;
    chooser->Show(true);
    chooser->SetData(kind);
    // Starts the chooser on the skin now in place: with rows A, B, C and B in place the index is
    // 1. A place with no row, or one not in the list, starts at 0.
    int index = 0;
    for (size_t i = 0; i < chooser->furnitures.size(); ++i)
        if (chooser->furnitures[i] == _oldFurniture) index = static_cast<int>(i);
    chooser->SelectFurniture(index);
}

// Changes only what is displayed; nothing is stored, so OnCancle can undo it by setting the old
// row again.
void UIMyBedroom::OnPreview(const TableFurniture* row) {
    if (UIBuildItem* place = editingBuildItem.Get()) {
        place->setSkin(row);
        place->Show(true);
    }
}

void UIMyBedroom::OnConfirm(const TableFurniture* row) {
    UIBuildItem* place = editingBuildItem.Get();
    if (!place || !row) return;
    place->setSkin(row);
    place->Show(true);
    // The record is written under the row's Name but read back in OnAwake under the place's object
    // name, so the two must match for the choice to reappear.
    RoomRecord::SetFurniture(row->Name.value_or(""), row->Id.value_or(""));
    if (OnConfirmSelectFurnitureSkin) OnConfirmSelectFurnitureSkin();
    // The task is matched by the row's Name as well, so its targets must use that same spelling.
    watchTaskEvent(Event_Furniture, Action_Add, row->Name.value_or(""));
    editingBuildItem = nullptr;
}

void UIMyBedroom::OnCancle() {
    // OnEdit hid the build button, so an unfinished task has to get it back or the player could
    // not try again.
    ShowTaskButtons();
    if (UIBuildItem* place = editingBuildItem.Get()) place->setSkin(_oldFurniture);
    editingBuildItem = nullptr;
}

// The record is cleared even when the room has no place of that kind, and the task still hears of
// the removal.
void UIMyBedroom::RemoveFurniture(const std::string& kind) {
    RoomRecord::RemoveFurniture(kind);
    UIBuildItem* place = Place(kind);
    if (place) place->Show(false);
    if (OnRemoveFurniture) OnRemoveFurniture();
    watchTaskEvent(Event_Furniture, Action_Remove, kind);
    if (place) place->HideButton();
}

void UIMyBedroom::SetTaskEvent(const Framework::Tables::TableTask* forTask, const std::string& type,
                               const std::string& action, const std::vector<std::string>& targets,
                               bool force) {
    // The ways into a level and back to the lobby stay hidden until watchTaskEvent sees the last
    // target done.
    if (auto* b = levelBtn.Get()) b->gameObject()->SetActive(false);
    if (auto* b = roomBtn.Get()) b->gameObject()->SetActive(false);
    task = forTask;
    eventType = type;
    eventAction = action;
    notFinishedTargets = targets;
    forceTask = force;
    // Has to be reset before ShowTaskButtons, which returns at once while the previous task still
    // counts as finished.
    finishTaskEvent = false;
    ShowTaskButtons();
}

void UIMyBedroom::ShowTaskButtons() {
    if (eventType != Event_Furniture || finishTaskEvent) return;
    for (const std::string& target : notFinishedTargets) {
        UIBuildItem* place = Place(target);
        // Targets without a place in this room get no button.
        if (!place) continue;
        if (eventAction == Action_Remove) {
            place->ShowRemoveButton();
        } else if (eventAction == Action_Add) {
            // A kind with nothing stored was hidden in OnAwake, so the place must be shown for its
            // button to be reachable.
            place->Show(true);
            place->ShowBuildButton();
        }
    }
}

// Ticks one target off the current task. With targets bed and desk, adding the bed leaves desk,
// and adding the desk finishes the task. A target listed twice needs two matching events, since
// each erases one entry; events of another type, action or target change nothing.
void UIMyBedroom::watchTaskEvent(const std::string& type, const std::string& action,
                                 const std::string& target) {
    if (finishTaskEvent || type != eventType || action != eventAction) return;
    auto it = std::find(notFinishedTargets.begin(), notFinishedTargets.end(), target);
    if (it == notFinishedTargets.end()) return;
    notFinishedTargets.erase(it);
    if (!notFinishedTargets.empty()) return;
    // Set before the callback, which comes last so that it can start the next task through
    // SetTaskEvent without its new state being overwritten here.
    finishTaskEvent = true;
    if (auto* b = levelBtn.Get()) b->gameObject()->SetActive(true);
    if (auto* b = roomBtn.Get()) b->gameObject()->SetActive(true);
    if (OnTaskEventFinished) OnTaskEventFinished();
}

// Two story steps lead to a tutorial: 3-1-1 shows the panel's own tutorial object, and 7-1-1 opens
// an overlay pointing at the bookcase.
void UIMyBedroom::OnTaskFinished(int chapter, int part, int step) {
    if (chapter == 3 && part == 1 && step == 1) {
        if (auto* t = tutorialComp.Get()) t->SetActive(true);
        return;
    }
    if (chapter != 7 || part != 1 || step != 1) return;
    Engine::GameObject* border = gameObject()->FindChild("Room/bookcase/guide_border");
    BaseUI* panel = LobbyPanels::Open(TutorialPanelPath, false);
    auto* overlay = dynamic_cast<Tavrin::Scripts::GameUI::Panel::ITutorialOverlay*>(panel);
    if (!overlay || !border) return;
    // Kept so that the next furniture tap can close the overlay.
    _tutorialPanel = panel;
    overlay->ClearOverlay();
    if (auto* rect = border->GetComponent<Engine::UI::RectTransform>())
        overlay->HighlightRect(border->transform()->Position(), rect->Size());
    overlay->ShowDialog(BookcaseTutorialText, {150, 150, 0});
    overlay->PointArrow("left", border, {150, 0, 0});
}

void UIMyBedroom::CloseTutorialPanel() {
    if (BaseUI* panel = _tutorialPanel.Get()) panel->Close(false);
    _tutorialPanel = nullptr;
}

void UIMyBedroom::OnQuickClick(const std::string& name) {
    // A tap on any named furniture ends the bookcase tutorial, and it does so before the
    // collection book opens.
    CloseTutorialPanel();
    Engine::Log::Info("click " + name);
    if (name == "bookcase") LobbyPanels::Open(BookcasePath, false);
}
