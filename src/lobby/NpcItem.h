#pragma once
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/storage/TaskBo.h"
#include "src/tables/DialogTables.h"
#include "src/ui/AnimatorPlus.h"

// A story character in the lobby's background. With an active task of the current chapter it shows
// a bubble with the task's icon; a tap opens the task panel (title, star cost, start button), which
// closes by itself after 3 s. The start button pays the stars, each flying from the top bar's star
// counter, and starts the task; once it is done the character plays a check mark.
class NpcItem : public Engine::Component {
public:
    static constexpr const char* AnimPopIn = "ItemPopInAnimation";
    static constexpr const char* AnimPopOut = "ItemPopOutAnimation";
    static constexpr const char* AnimScaleIn = "ItemScaleInAnimation";
    static constexpr const char* AnimScaleOut = "ItemScaleOutAnimation";
    static constexpr const char* FinishState = "TaskFinish";
    static constexpr const char* FigureFolder = "Texture/Npc/";
    static constexpr const char* TaskIconFolder = "Texture/GameIcon/TaskIcon/";
    static constexpr const char* GainStarPanelPath = "Prefab/GameUI/Panel/UIGainStarPanel";
    static constexpr int FinishSound = 200030;
    static constexpr int PanelSound = 200031;
    static constexpr float PanelOpenSeconds = 3.0f;

    Engine::Handle<Engine::UI::Image> taskBorder;
    Engine::Handle<Engine::UI::Button> startTaskButton;
    Engine::Handle<Engine::GameObject> openPanel;
    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Text> numText;
    Engine::Handle<Engine::UI::Image> figureImage;
    Engine::Handle<Engine::UI::Image> taskIconImage;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RenderTask(const TaskBo* task);
    void StartTask();
    void ShowFinish(Engine::Sequence& sequence);
    void ShowTaskPanel(bool show);
    // Runs once, on the next accepted tap.
    void AddClickListener(std::function<void()> callback) { _listener = std::move(callback); }
    void setRole(const Framework::Tables::TableRole* role);
    // The tap on the character.
    void OnTap();

    const std::string& NpcName() const { return _npcName; }
    const TaskBo* Task() const { return _task; }
    bool Playing() const { return _playing; }
    bool OpeningPanel() const { return _openingPanel; }
    bool StartTasking() const { return _startTasking; }
    bool TaskFinishing() const { return _taskFinishing; }

    LV_FIELDS(NpcItem, taskBorder, startTaskButton, openPanel, titleText, numText, figureImage, taskIconImage)

private:
    void PlayPopIn(Engine::GameObject* target);
    void Show(Engine::GameObject* go, bool active);
    Engine::GameObject* Bubble() const;
    void FinishPayment();
    void SetMask(bool on);

    const Framework::Tables::TableRole* _role = nullptr;
    const TaskBo* _task = nullptr;
    int _showTaskFrame = 0;
    Engine::Sequence _curTaskPanelSeq;
    Engine::Sequence _paySeq;
    std::string _npcName;
    bool _playing = false;
    bool _openingPanel = false;
    bool _startTasking = false;
    bool _taskFinishing = false;
    bool _maskOn = false;
    Engine::Handle<Engine::UI::Image> _checkItemImage;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _checkAnimator;
    std::function<void()> _listener;
};
