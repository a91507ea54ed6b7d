#pragma once
#include <functional>
#include <string>

#include "engine/anim/Multicast.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "src/ui/TopBarType.h"
#include "src/ui/UIAnimationTypes.h"
#include "src/ui/UIArgs.h"

enum class UILayer { COMMON = 0, TIPS = 1, Transition = 2 };
enum class HideType { DESTROY = 0, HIDE = 1 };

// The base of every screen and dialog: the component on the root of a panel template. UIManager opens,
// pauses, resumes and closes it and calls the On... hooks that panels override; the child "root" is
// what the enter and exit animations move.
class BaseUI : public Engine::Component {
public:
    enum class UIStatus { Pause = 0, Active = 1 };

    bool IsPop = false;
    bool Multiple = false;
    bool HasBgMask = true;
    bool CanCloseByBgMask = true;
    UILayer Layer = UILayer::COMMON;
    ::HideType HideType = ::HideType::DESTROY;
    bool IgnoreControlTopBar = false;
    TopBarType m_TopBarType = TopBarType::None;
    UIAnimatioinDetail m_AnimationDetail;
    Engine::Handle<Engine::UI::Button> CloseButton;
    UIStatus Status = UIStatus::Pause;
    std::string m_PrefabName;
    Engine::Handle<Engine::GameObject> m_root;
    Engine::Multicast<> OnCloseLister;
    Engine::Multicast<> OnOpenLister;
    bool _passStart = false;

    bool IsCloseing() const { return m_isCloseing; }
    void SetIsCloseing(bool value) { m_isCloseing = value; }
    bool IsActive() const { return Status == UIStatus::Active; }

    // The close always plays the exit animation; the argument is kept for callers and not consulted.
    void Close(bool immediately = false);

    virtual void SetData(const UIArgs& args) {}
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnResume() {}
    virtual void OnPause() {}
    virtual void OnClose() {}
    virtual void OnEscape() { Close(false); }
    virtual void internal_PlayAnimation(std::function<void()> callback, bool isEnter);

    void internal_Resume();
    void internal_ShowTopBar();
    void internal_Pause();
    void internal_EndOpening();
    void internal_BeginClosing();
    void internal_EndClosing();

    // Creation: finds "root", then OnAwake. First frame: OnStart.
    void Awake() override;
    void Start() override;

    LV_FIELDS(BaseUI, IsPop, Multiple, HasBgMask, CanCloseByBgMask, Layer, HideType, IgnoreControlTopBar,
              m_TopBarType, m_AnimationDetail, CloseButton)

private:
    bool m_isCloseing = false;
};

// A panel that does nothing of its own.
class UIEmptyPanel : public BaseUI {
public:
    void OnAwake() override {}
    void OnStart() override {}
    void OnClose() override {}
};

// A panel kind with one flag that nothing reads yet.
class StackBaseUI : public BaseUI {
public:
    bool stopPop = false;
    LV_FIELDS_DERIVED(StackBaseUI, BaseUI, stopPop)
};

LV_ENUM_NAMES(UILayer, COMMON, TIPS, Transition)
LV_ENUM_NAMES(HideType, DESTROY, HIDE)
LV_ENUM_NAMES(TopBarType, None, Coin, Energy, Star, Bg, Setting, All)
