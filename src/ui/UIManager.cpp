/*
 * Opens, stacks and closes panels, and shows tips, a waiting display and a click mask. ShowUI
 * loads or reuses a panel, makes it curUI and the top of UIStack, and starts its enter animation.
 * CloseUI plays the exit animation and ends in ActualCloseUI, which unlists and recycles the panel
 * and lets ResumePreUI hand curUI to the one beneath. UIList keeps open panels in order of
 * creation, UIStack in order of showing, and m_pendingCloses the callbacks of closes still
 * animating. Prune drops entries whose panels have ended.
 */
#include "src/ui/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "src/app/Utils.h"
#include "src/ui/BaseUI.h"
#include "src/ui/TipMessage.h"
#include "src/ui/UIAnimationControl.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(UIManager)

namespace {

// The shared mask stands right behind this panel: the panel is the one it was placed for.
bool MaskStandsBehind(const Engine::UI::RectTransform* mask, const BaseUI* panel) {
    if (!mask || !panel) return false;
    const Engine::GameObject* maskObject = mask->gameObject();
    const Engine::GameObject* panelObject = panel->gameObject();
    return maskObject->ActiveSelf() && maskObject->Parent() == panelObject->Parent() &&
           maskObject->GetSiblingIndex() + 1 == panelObject->GetSiblingIndex();
}

void ResetPlacement(Engine::Transform* t) {
    t->SetLocalScale({1, 1, 1});
    t->SetLocalRotation(Engine::Quaternion::Identity());
}
} // namespace

void UIManager::OnAwake() {
    WaitingObj = gameObject()->FindChild("Canvas/Waiting");
    if (Engine::UI::RectTransform* mask = BgMask.Get())
        if (auto* button = mask->GetComponent<Engine::UI::Button>())
            button->OnClick().AddListener({this, &UIManager::OnCloseBgMask});
    // On such a screen the top edge of the mask and of both layers is lowered by 55; otherwise the
    // offset is 0.
    chainHeight = Framework::Utils::Utils::IsChinScreen() ? -55 : 0;
    const Engine::Vector2 top{0, static_cast<float>(chainHeight)};
    for (auto* rect : {BgMask.Get(), CommonLayer.Get(), TipLayer.Get()})
        if (rect) rect->SetOffsetMax(top);
}

void UIManager::OnDestroy() {
    // Callbacks of closes still animating are dropped here without being run.
    m_pendingCloses.clear();
    S_MonoSingleton<UIManager>::OnDestroy();
}

void UIManager::Remove(std::vector<Engine::Handle<BaseUI>>& list, const BaseUI* ui) {
    list.erase(std::remove_if(list.begin(), list.end(), [ui](const auto& h) { return h.Get() == ui; }),
               list.end());
}

void UIManager::Prune() {
    // Panels whose objects ended behind the manager's back (a scene unloaded under them) leave the lists.
    auto dead = [](const Engine::Handle<BaseUI>& h) { return !h; };
    UIList.erase(std::remove_if(UIList.begin(), UIList.end(), dead), UIList.end());
    UIStack.erase(std::remove_if(UIStack.begin(), UIStack.end(), dead), UIStack.end());
    for (auto it = m_pendingCloses.begin(); it != m_pendingCloses.end();) {
        // The key is a raw pointer to a panel that may be gone, so it is compared and not
        // dereferenced. An entry without an open panel goes without its callback being run.
        bool open =
            std::any_of(UIList.begin(), UIList.end(), [&](const auto& h) { return h.Get() == it->first; });
        it = open ? std::next(it) : m_pendingCloses.erase(it);
    }
}

// With several panels of one name open, the one created first is returned.
BaseUI* UIManager::GetUI(const std::string& prefabName) const {
    for (const auto& h : UIList)
        if (BaseUI* ui = h.Get(); ui && ui->m_PrefabName == prefabName) return ui;
    return nullptr;
}

BaseUI* UIManager::ShowUI(const std::string& prefabName, bool isPop, const UIArgs& objs) {
    Prune();
    BaseUI* ui = GetUI(prefabName);
    if (!ui || ui->Multiple) {
        Engine::GameObject* go = UIRes::LoadObject(prefabName);
        BaseUI* made = go ? go->GetComponent<BaseUI>() : nullptr;
        if (!made) {
            Engine::Log::Error(prefabName + " is null");
            if (go) UIRes::Recycle(go);
            return nullptr;
        }
        // GetUI searches by this full path, while the object is named by its last part: "A/B/Shop"
        // becomes "Shop". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
        made->m_PrefabName = prefabName;
        // Named by the last segment of its path, so scene paths through the panel resolve.
        go->SetName(prefabName.substr(prefabName.find_last_of('/') + 1));
        UIList.emplace_back(made);
        ui = made;
    } else if (ui->IsCloseing()) {
        // Shown again while its exit animation plays: the close is called off (the enter animation below
        // stops the exit one), so the panel can be closed again later.
        m_pendingCloses.erase(ui);
        ui->SetIsCloseing(false);
    }
    // SetData runs the panel's own code, which may end the panel; the handle makes that visible
    // before the pointer is used again.
    Engine::Handle<BaseUI> shown(ui);
    ui->SetData(objs);
    if (!shown) return nullptr;
    ui->internal_Resume();
    // Remembered for the close: ResumePreUI must know whether the panel beneath was paused.
    ui->IsPop = isPop;
    // Showing the current panel again must not pause it: it stays the active, current panel.
    if (BaseUI* cur = curUI.Get(); cur && cur != ui && cur->IsActive() && !isPop) cur->internal_Pause();

    // Other layer values fall to CommonLayer, and a layer that is not set falls to the manager's
    // own object.
    Engine::UI::RectTransform* layer = ui->Layer == UILayer::Transition ? TransitionLayer.Get()
                                       : ui->Layer == UILayer::TIPS     ? TipLayer.Get()
                                                                        : CommonLayer.Get();
    Engine::GameObject* go = ui->gameObject();
    go->SetParent(layer ? layer->gameObject() : gameObject(), false);
    Engine::Transform* t = go->transform();
    t->SetPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(t)) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    ResetPlacement(t);
    // Has to come before setBgMask, which places the mask by the panel's sibling index.
    go->SetAsLastSibling();

    setBgMask(ui);
    // A panel shown again moves to the top of the stack instead of standing in it twice.
    Remove(UIStack, ui);
    UIStack.emplace_back(ui);
    // Set before the animation starts, since with nothing to animate the end callback runs at
    // once.
    curUI = ui;
    ui->internal_PlayAnimation(
        [shown] {
            if (BaseUI* p = shown.Get()) p->internal_EndOpening();
        },
        true);
    if (!OnUIShow.Empty()) OnUIShow.Invoke(curUI.Get());
    return shown.Get();
}

// When the panel wants no mask or is not active, the mask stays exactly where it was.
void UIManager::setBgMask(BaseUI* baseUI) {
    Engine::UI::RectTransform* mask = BgMask.Get();
    if (!baseUI || !mask || !baseUI->HasBgMask || !baseUI->IsActive()) return;
    Engine::GameObject* maskObject = mask->gameObject();
    Engine::GameObject* panel = baseUI->gameObject();
    // Done first because the sibling indices compared below mean something only under a common
    // parent.
    maskObject->SetParent(panel->Parent(), true);
    maskObject->SetActive(true);
    mask->SetOffsetMin({0, 0});
    // Undoes the lowered layer: with chainHeight -55 the mask reaches 55 above its parent's top
    // edge.
    mask->SetOffsetMax({0, static_cast<float>(-chainHeight)});
    ResetPlacement(mask);
    const int maskIndex = maskObject->GetSiblingIndex();
    const int panelIndex = panel->GetSiblingIndex();
    // Taking the mask out shifts later siblings down by one. Mask 0 and panel 3 give index 2, with
    // the panel still at 3; mask 5 and panel 3 give index 3, which pushes the panel to 4.
    maskObject->SetSiblingIndex(maskIndex < panelIndex ? panelIndex - 1 : panelIndex);
}

void UIManager::OnCloseBgMask() {
    BaseUI* cur = curUI.Get();
    if (cur && cur->IsActive() && cur->CanCloseByBgMask) CloseUI(cur, nullptr, false);
}

void UIManager::CloseUI(BaseUI* baseUI, std::function<void()> callback, bool immediately) {
    // A second close during the exit animation is ignored, and its callback is not run.
    if (!baseUI || baseUI->IsCloseing()) return;
    baseUI->internal_BeginClosing();
    if (immediately) {
        ActualCloseUI(baseUI, std::move(callback));
        return;
    }
    // Stored before the animation starts, because its end callback may run at once and looks for
    // this entry.
    m_pendingCloses[baseUI] = std::move(callback);
    Engine::Handle<BaseUI> panel(baseUI);
    Engine::Handle<UIManager> self(this);
    baseUI->internal_PlayAnimation(
        [panel, self] {
            UIManager* manager = self.Get();
            BaseUI* p = panel.Get();
            if (!manager || !p) return;
            auto it = manager->m_pendingCloses.find(p);
            // No pending close: it was called off by showing the panel again.
            if (it == manager->m_pendingCloses.end()) return;
            // Moved out first, as erasing the entry destroys the stored function.
            std::function<void()> cb = std::move(it->second);
            manager->m_pendingCloses.erase(it);
            manager->ActualCloseUI(p, std::move(cb));
        },
        false);
}

void UIManager::CloseUI(const std::string& prefabName, std::function<void()> callback, bool immediately) {
    if (BaseUI* ui = GetUI(prefabName)) CloseUI(ui, std::move(callback), immediately);
}

void UIManager::ActualCloseUI(BaseUI* baseUI, std::function<void()> callback) {
    // A panel already unlisted is ignored, so closing cannot run twice for it.
    if (!std::any_of(UIList.begin(), UIList.end(), [baseUI](const auto& h) { return h.Get() == baseUI; }))
        return;
    // A close at once leaves no animation of the panel running on its recycled object.
    if (UIAnimationControl* control = UIAnimationControl::Inst()) control->internal_Stop(baseUI);
    m_pendingCloses.erase(baseUI);
    if (curUI.Get() == baseUI) {
        if (Engine::UI::RectTransform* mask = BgMask.Get()) mask->gameObject()->SetActive(false);
        // ResumePreUI acts only while curUI is empty, so this is what lets the panel beneath take
        // over.
        curUI.Reset();
    } else if (MaskStandsBehind(BgMask.Get(), baseUI)) {
        // Closed under a later panel that has no mask of its own: the mask it stood on must not stay
        // over everything below, taking every tap.
        BgMask.Get()->gameObject()->SetActive(false);
        setBgMask(curUI.Get());
    }
    if (baseUI->IsActive()) baseUI->internal_Pause();
    baseUI->internal_EndClosing();
    baseUI->OnClose();
    // Both lists are updated before OnUIClose, so its listeners find the panel gone from GetUI.
    Remove(UIList, baseUI);
    Remove(UIStack, baseUI);
    if (!OnUIClose.Empty()) OnUIClose.Invoke(baseUI);
    // Read before recycling, after which the panel must not be touched.
    const bool isPop = baseUI->IsPop;
    UIRes::Recycle(baseUI->gameObject());
    // Runs before ResumePreUI: if the callback shows another panel, curUI is set and the older one
    // is not resumed over it.
    if (callback) callback();
    ResumePreUI(isPop);
}

void UIManager::ResumePreUI(bool isPop) {
    Prune();
    if (UIStack.empty() || curUI) return;
    curUI = UIStack.back();
    BaseUI* cur = curUI.Get();
    if (isPop) {
        // It was never paused under the pop-up: only its top bar comes back. The mask, hidden when the
        // pop-up closed, goes back under it.
        cur->internal_ShowTopBar();
    } else {
        cur->internal_Resume();
    }
    setBgMask(cur);
}

// Closes the most recently created panels first: with five open and keepCount 2, the last three
// go. Pausing, callbacks and resuming run for each, so panels may open during the loop.
void UIManager::Clear(int keepCount) {
    Prune();
    while (static_cast<int>(UIList.size()) > keepCount) {
        BaseUI* last = UIList.back().Get();
        const size_t before = UIList.size();
        if (last->IsCloseing()) {
            // In its exit animation it would ignore CloseUI: its close is completed now instead.
            std::function<void()> cb;
            if (auto it = m_pendingCloses.find(last); it != m_pendingCloses.end()) cb = std::move(it->second);
            ActualCloseUI(last, std::move(cb));
        } else {
            CloseUI(last, nullptr, true);
        }
        Prune();
        // No shrinkage alone is not a failure, as a callback may have opened a new panel; the same
        // panel must also still be last.
        if (UIList.size() >= before && UIList.back().Get() == last) {
            // Nothing could close it; drop it rather than loop for ever.
            Engine::Log::Error("UIManager.Clear could not close " + last->m_PrefabName);
            UIList.pop_back();
            Remove(UIStack, last);
        }
    }
}

// Returns true when the current panel took the request, through its OnEscape; false leaves it to
// the caller.
bool UIManager::Back() {
    BaseUI* cur = curUI.Get();
    if (cur && cur->IsActive() && cur->CanCloseByBgMask) {
        cur->OnEscape();
        return true;
    }
    return false;
}

// True switches the click mask on, false takes it away.
void UIManager::DisableClick(bool value) {
    if (Engine::UI::RectTransform* mask = ClickMask.Get()) mask->gameObject()->SetActive(value);
}

void UIManager::showWaiting() {
    // Calls are counted, so two shows need two hides. Surplus hides can take the count below zero;
    // the next show then starts again from 1 instead of staying hidden.
    showWaitingCount = showWaitingCount < 0 ? 1 : showWaitingCount + 1;
    if (Engine::GameObject* w = WaitingObj.Get()) w->SetActive(true);
}

void UIManager::hideWaiting() {
    --showWaitingCount;
    if (Engine::GameObject* w = WaitingObj.Get()) w->SetActive(showWaitingCount > 0);
}

TipMessage* UIManager::MakeTip(const std::string& path) {
    Engine::GameObject* go = UIRes::LoadObject(path);
    if (!go) return nullptr;
    TipMessage* tip = go->GetComponent<TipMessage>();
    if (!tip) {
        Engine::Log::Error(path + " has no TipMessage");
        UIRes::Recycle(go);
        return nullptr;
    }
    Engine::UI::RectTransform* layer = TipLayer.Get();
    go->SetParent(layer ? layer->gameObject() : gameObject(), true);
    // The object keeps its world placement when it changes parent, which can alter its local
    // scale, so the scale is set back to 1.
    go->transform()->SetLocalScale({1, 1, 1});
    return tip;
}

void UIManager::ShowMessage(const std::string& str) {
    // A tip still on screen is reused and its animation started again; after OnTipMessageFinish
    // has emptied the handle, a new one is loaded.
    if (!message) {
        TipMessage* tip = MakeTip(DefaultTipMessagePath);
        if (!tip) return;
        tip->transform()->SetLocalPosition({0, 0, 0});
        message = tip;
    }
    TipMessage* tip = message.Get();
    tip->Reset();
    Engine::Handle<UIManager> self(this);
    tip->StartAnim([self] {
        if (UIManager* m = self.Get()) m->OnTipMessageFinish();
    });
    tip->setTip(str);
}

void UIManager::OnTipMessageFinish() {
    TipMessage* tip = message.Get();
    if (!tip) return;
    UIRes::Recycle(tip->gameObject());
    tip->Reset();
    message.Reset();
}

void UIManager::ShowCustomMessage(const std::string& prefabName, const std::string& str,
                                  Engine::GameObject* anchor, Engine::Vector3 offset) {
    // While a custom tip is showing, prefabName is not looked at: the present object gets the new
    // text.
    if (!customMessage) {
        TipMessage* tip = MakeTip(prefabName);
        if (!tip) return;
        customMessage = tip;
    }
    TipMessage* tip = customMessage.Get();
    tip->Reset();
    Engine::Transform* t = tip->transform();
    // The anchor gives a world position, and the offset is then added in the local space of the
    // tip's parent.
    if (anchor) t->SetPosition(anchor->transform()->Position());
    t->SetLocalPosition(t->LocalPosition() + offset);
    tip->setTip(str);
    Engine::Handle<UIManager> self(this);
    tip->StartAnim([self] {
        if (UIManager* m = self.Get()) m->OnCustomTipMessageFinish();
    });
}

void UIManager::OnCustomTipMessageFinish() {
    TipMessage* tip = customMessage.Get();
    if (!tip) return;
    UIRes::Recycle(tip->gameObject());
    tip->Reset();
    customMessage.Reset();
}

// Ends the opening just as the enter animation's callback in ShowUI does.
void UIManager::ActualOpenUI(BaseUI* baseUI, const std::function<void()>& /*callback*/) {
    if (baseUI) baseUI->internal_EndOpening();
}
