/*
 * Slides a button between its resting place and a point beyond its edge, while its layout slot
 * opens and folds with it. SetVisible is the way in: it runs Init to record the resting position
 * and slot size, then either jumps to the end state or lets PlayAnimation move there. The begin
 * and end hooks let a derived button follow both directions.
 */
#include "src/lobby/BaseSideButton.h"

#include "engine/anim/Ease.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIEventListener.h"

// Must run before the button is first moved or its slot folded, since it records the values that
// later shows return to. The flag stops a second run from recording a moved position or adding the
// listeners twice.
void BaseSideButton::Init() {
    if (m_bIsInit) return;
    m_bIsInit = true;
    if (!m_MainObjRectTrans) m_MainObjRectTrans = gameObject()->GetComponent<Engine::UI::RectTransform>();
    if (auto* slot = m_ContentRect.Get()) m_ContentSize = slot->SizeDelta();
    Engine::UI::RectTransform* main = m_MainObjRectTrans.Get();
    if (!main) return;
    m_StartAnchorePos = main->AnchoredPosition();
    if (UIEventListener* listener = UIEventListener::Get(main->gameObject())) {
        listener->onClick.Add({this, &BaseSideButton::OnPointerClick});
        listener->onDown.Add({this, &BaseSideButton::OnPointerDown});
        listener->onUp.Add({this, &BaseSideButton::OnPointerUp});
    }
}

void BaseSideButton::OnDestroy() {
    m_CurrentTweener.Kill();
}

void BaseSideButton::OnPointerClick(Engine::GameObject*) {
    SoundPlay::PlaySFX(Table::Sound.sfx_btn_normal().value_or(""));
}

// Slots in a group share a parent layout, so a slot that changes height needs the layout rebuilt
// at once; single buttons skip this.
void BaseSideButton::RebuildParent() {
    if (auto* parent = m_ParentRectTrans.Get(); parent && m_SideButtonType == SideButtonType::Group)
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

Engine::Vector2 BaseSideButton::AwayPosition() const {
    const Engine::Vector2 start = m_StartAnchorePos;
    Engine::UI::RectTransform* slot = m_ContentRect.Get();
    Engine::UI::RectTransform* main = m_MainObjRectTrans.Get();
    const float slotWidth = slot ? slot->Size().x : m_ContentSize.x;
    switch (m_DirType) {
    case SideButtonDirType::Left_Top:
    case SideButtonDirType::Left_Bottom: {
        // The left edge ignores the resting x. A slot at x 60 with a button 100 wide gives -160:
        // back past the slot's offset, then by the button's full width.
        const float slotX = slot ? slot->AnchoredPosition().x : 0.0f;
        return {-slotX - (main ? main->Size().x : 0.0f), start.y};
    }
    case SideButtonDirType::Right:
        // From a resting x of 0 and a slot 100 wide, the button waits at 120.
        return {start.x + 1.2f * slotWidth, start.y};
    case SideButtonDirType::Bottom:
        // Down by 1.2 slot widths (the width, as the buttons have always moved).
        return {start.x, start.y - 1.2f * slotWidth};
    }
    return start;
}

void BaseSideButton::PlayAnimation(bool enter, std::function<void()> callback) {
    // Ends the earlier move first, or two tweens would drive the same position when a show
    // interrupts a hide.
    m_CurrentTweener.Kill();
    Engine::UI::RectTransform* main = m_MainObjRectTrans.Get();
    if (!main) {
        // With nothing to move, the callback still runs, so the end hook and the slot folding are
        // not lost.
        if (callback) callback();
        return;
    }
    const Engine::Vector2 away = AwayPosition();
    if (enter) {
        main->SetAnchoredPosition(away);
        m_CurrentTweener = Engine::DOAnchorPos(main, m_StartAnchorePos, 1.0f);
        // Each priority step adds a tenth of a second: priority 3 waits 0.3 s before its
        // one-second move.
        m_CurrentTweener.SetEase(Engine::Ease::OutBack).SetDelay(static_cast<float>(m_Priority) * 0.1f);
    } else {
        main->SetAnchoredPosition(m_StartAnchorePos);
        m_CurrentTweener = Engine::DOAnchorPos(main, away, 0.5f);
        m_CurrentTweener.SetEase(Engine::Ease::OutCubic);
    }
    m_CurrentTweener.OnComplete(std::move(callback)).SetLink(gameObject());
}

void BaseSideButton::SetVisible(bool visible, bool immediately) {
    Init();
    Engine::UI::RectTransform* main = m_MainObjRectTrans.Get();
    Engine::Handle<BaseSideButton> self(this);
    if (visible) {
        // The slot gets its full height back before the rebuild, so the layout has made room by
        // the time the button moves in.
        if (auto* slot = m_ContentRect.Get()) slot->SetSizeDelta(m_ContentSize);
        if (main) main->gameObject()->SetActive(true);
        RebuildParent();
        OnShowBegin();
        if (immediately) {
            if (main) main->SetAnchoredPosition(m_StartAnchorePos);
            OnShowEnd();
        } else {
            PlayAnimation(true, [self] {
                if (BaseSideButton* me = self.Get()) me->OnShowEnd();
            });
        }
        return;
    }
    OnHideBegin();
    // Shared by the immediate and the animated hide. The slot keeps its width and loses its
    // height, for example 120 by 90 becomes 120 by 0, and the rebuild comes last so that the
    // parent closes the gap.
    auto finish = [self] {
        BaseSideButton* me = self.Get();
        if (!me) return;
        if (auto* m = me->m_MainObjRectTrans.Get()) m->gameObject()->SetActive(false);
        if (auto* slot = me->m_ContentRect.Get()) slot->SetSizeDelta({me->m_ContentSize.x, 0});
        me->OnHideEnd();
        me->RebuildParent();
    };
    if (immediately)
        finish();
    else
        PlayAnimation(false, finish);
}

// Moves the slot to the front of its siblings, then plays the entrance again from the away
// position, even if the button was already visible.
void BaseSideButton::ReActive() {
    if (auto* slot = m_ContentRect.Get()) slot->transform()->SetAsFirstSibling();
    SetVisible(true, false);
}
