#pragma once
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/RectTransform.h"

enum class SideButtonType { Single = 0, Group = 1 };
enum class SideButtonDirType { Left_Top = 0, Left_Bottom = 1, Right = 2, Bottom = 3 };

// The base of buttons that slide in and out at a screen edge, each in its layout slot: they enter with
// an overshooting move (later ones by priority) and leave with a short cubic one, their slot folding
// to no height while hidden.
class BaseSideButton : public Engine::Component {
public:
    bool m_bIsInit = false;
    SideButtonType m_SideButtonType = SideButtonType::Single;
    int m_Priority = 0;
    Engine::Handle<Engine::UI::RectTransform> m_ParentRectTrans;
    Engine::Handle<Engine::UI::RectTransform> m_ContentRect;
    Engine::Handle<Engine::UI::RectTransform> m_MainObjRectTrans;
    SideButtonDirType m_DirType = SideButtonDirType::Left_Top;
    Engine::Vector2 m_ContentSize{};
    Engine::Vector2 m_StartAnchorePos{};
    Engine::Tween m_CurrentTweener;

    virtual bool IsEnable() = 0;
    virtual int UnLockLevel() { return 0; }
    virtual void OnShowBegin() {}
    virtual void OnShowEnd() {}
    virtual void OnHideBegin() {}
    virtual void OnHideEnd() {}
    virtual void OnPointerClick(Engine::GameObject* go);
    virtual void OnPointerDown(Engine::GameObject*) {}
    virtual void OnPointerUp(Engine::GameObject*) {}

    void Init();
    void SetVisible(bool visible, bool immediately);
    void ReActive();
    // Where the moving object waits while away, by the edge it leaves through.
    Engine::Vector2 AwayPosition() const;
    void OnDestroy() override;

    LV_FIELDS(BaseSideButton, m_SideButtonType, m_Priority, m_ParentRectTrans, m_ContentRect,
              m_MainObjRectTrans, m_DirType)

private:
    void PlayAnimation(bool enter, std::function<void()> callback);
    void RebuildParent();
};
