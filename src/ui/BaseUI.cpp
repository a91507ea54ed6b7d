#include "src/ui/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIAnimationControl.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(BaseUI)
LV_REGISTER_COMPONENT(UIEmptyPanel)
LV_REGISTER_COMPONENT(StackBaseUI)

void BaseUI::Close(bool /*immediately*/) {
    if (UIManager* manager = UIManager::Inst()) manager->CloseUI(this, nullptr, false);
}

void BaseUI::internal_PlayAnimation(std::function<void()> callback, bool isEnter) {
    UIAnimationControl* control = UIAnimationControl::Inst();
    if (m_root && control) {
        control->PlayAnimation(this, std::move(callback), isEnter);
        return;
    }
    // Nothing to animate (no "root", or no animation controller in the scene): the step ends at once.
    if (callback) callback();
}

void BaseUI::internal_Resume() {
    Status = UIStatus::Active;
    internal_ShowTopBar();
    OnResume();
}

void BaseUI::internal_ShowTopBar() {
    if (IgnoreControlTopBar) return;
    if (TopBarManager* bar = TopBarManager::Inst()) bar->ShowTopBar(m_TopBarType);
}

void BaseUI::internal_Pause() {
    Status = UIStatus::Pause;
    OnPause();
}

void BaseUI::internal_EndOpening() {
    Engine::Multicast<> listeners = std::move(OnOpenLister);
    OnOpenLister.Clear();
    listeners.Invoke();
}

void BaseUI::internal_BeginClosing() {
    m_isCloseing = true;
}

void BaseUI::internal_EndClosing() {
    m_isCloseing = false;
    // Taken out first: a listener may add to the list for the panel's next opening.
    Engine::Multicast<> listeners = std::move(OnCloseLister);
    OnCloseLister.Clear();
    listeners.Invoke();
}

void BaseUI::Awake() {
    m_root = gameObject()->FindChild("root");
    OnAwake();
}

void BaseUI::Start() {
    OnStart();
    _passStart = true;
}
