#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The list of the story's characters, one head per character row; the first time it opens on an
// installation it points at Mei's head.
class UIRoleList : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UIRole/UIRoleList";
    static constexpr const char* TutorialKey = "FinishTutorialRoleList";
    static constexpr const char* PointedRole = "xiaomei";
    static constexpr const char* TutorialPanelPath = "Prefab/Tutorial/UITutorialSimplePanel";
    static constexpr const char* TutorialText = "这是剧情中的关键人物，点击一下看看吧！";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::GameObject> headTemplate;
    Engine::Handle<Engine::GameObject> headRoot;
    std::vector<Engine::Handle<Engine::GameObject>> heads;
    Engine::Handle<BaseUI> tutorialPanel;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;

    LV_FIELDS_DERIVED(UIRoleList, BaseUI, closeBtn, headTemplate, headRoot)

private:
    void OnClose_Click() { Close(false); }
    void CloseTutorial();
    void ShowPointer(Engine::GameObject* head);
};
