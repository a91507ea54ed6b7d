#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/app/S_MonoSingleton.h"
#include "src/ui/UIArgs.h"

class BaseUI;
class TipMessage;

// A notification whose listeners are called directly, in the order added: a failure inside one is not
// caught here and reaches whoever raised it.
template <class... Args> class UINotification {
public:
    using Listener = Engine::Delegate<void(Args...)>;
    void Add(Listener l) {
        if (l) m_listeners.push_back(std::move(l));
    }
    void Remove(const Listener& l) {
        for (auto it = m_listeners.begin(); it != m_listeners.end(); ++it)
            if (*it == l) {
                m_listeners.erase(it);
                return;
            }
    }
    bool Empty() const { return m_listeners.empty(); }
    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& l : snapshot)
            l(args...);
    }

private:
    std::vector<Listener> m_listeners;
};

// Owns the UI canvas and every open panel: opens them by resource path, stacks, pauses, resumes and
// closes them, keeps the shared background mask behind the current one, shows toasts, the waiting
// indicator and the click blocker, and answers the back key. Placed in the first scene with its
// layers (the "Prefab/Framework/UIManager" object) and kept across scene loads.
class UIManager : public S_MonoSingleton<UIManager> {
public:
    static constexpr const char* DefaultTipMessagePath = "Prefab/Framework/DefaultTipMessage";

    std::vector<Engine::Handle<BaseUI>> UIList;
    std::vector<Engine::Handle<BaseUI>> UIStack;
    Engine::Handle<Engine::Camera> UICamera;
    Engine::Handle<Engine::UI::Canvas> UICanvas;
    int chainHeight = 0;
    Engine::Handle<Engine::UI::RectTransform> BgMask;
    Engine::Handle<Engine::UI::RectTransform> StartGameImage;
    Engine::Handle<Engine::UI::RectTransform> CommonLayer;
    Engine::Handle<Engine::UI::RectTransform> TipLayer;
    Engine::Handle<Engine::UI::RectTransform> TopMask;
    Engine::Handle<Engine::UI::RectTransform> TopLayer;
    Engine::Handle<Engine::UI::RectTransform> TransitionLayer;
    Engine::Handle<Engine::UI::RectTransform> ClickMask;
    Engine::Handle<Engine::GameObject> WaitingObj;
    UINotification<BaseUI*> OnUIShow;
    UINotification<BaseUI*> OnUIClose;
    Engine::Handle<BaseUI> curUI;
    int showWaitingCount = 0;
    Engine::Handle<TipMessage> message;
    Engine::Handle<TipMessage> customMessage;

    BaseUI* ShowUI(const std::string& prefabName, bool isPop = false, const UIArgs& objs = {});
    void CloseUI(BaseUI* baseUI, std::function<void()> callback = nullptr, bool immediately = false);
    void CloseUI(const std::string& prefabName, std::function<void()> callback = nullptr,
                 bool immediately = false);
    BaseUI* GetUI(const std::string& prefabName) const;
    void Clear(int keepCount);
    bool Back();
    void DisableClick(bool value);
    Engine::UI::RectTransform* GetCommonLayer() const { return CommonLayer.Get(); }
    Engine::UI::RectTransform* GetTipLayer() const { return TipLayer.Get(); }
    Engine::UI::RectTransform* GetTopLayer() const { return TopLayer.Get(); }
    Engine::UI::RectTransform* GetTopMask() const { return TopMask.Get(); }
    void showWaiting();
    void hideWaiting();
    void ShowMessage(const std::string& str);
    void ShowCustomMessage(const std::string& prefabName, const std::string& str, Engine::GameObject* anchor,
                           Engine::Vector3 offset);
    void ActualOpenUI(BaseUI* baseUI, const std::function<void()>& callback);

    BaseUI* CurUI() const { return curUI.Get(); }

    LV_FIELDS(UIManager, UICamera, UICanvas, BgMask, StartGameImage, CommonLayer, TipLayer, TopMask, TopLayer,
              TransitionLayer, ClickMask)

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void setBgMask(BaseUI* baseUI);
    void OnCloseBgMask();
    void ActualCloseUI(BaseUI* baseUI, std::function<void()> callback);
    void ResumePreUI(bool isPop);
    void OnTipMessageFinish();
    void OnCustomTipMessageFinish();
    TipMessage* MakeTip(const std::string& path);
    static void Remove(std::vector<Engine::Handle<BaseUI>>& list, const BaseUI* ui);
    void Prune();

    // Callbacks of closes that are playing their exit animation, by panel.
    std::map<const BaseUI*, std::function<void()>> m_pendingCloses;
};
