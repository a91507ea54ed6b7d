/*
 * Handles three kinds of UI feedback: a numbered badge, a loading indicator and a shared busy
 * overlay. The badge filters number changes by its key and shows or hides its whole object. The
 * indicator looks up its parts by child path in Init, then scales them in and out with half-second
 * tweens. The overlay is static state: AddRef and ReleaseRef move one count, and the panel is
 * switched only when it has to appear or disappear.
 */
#include "src/ui/RedDot.h"

#include <exception>

#include "engine/anim/SkeletonAnimationState.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/StackTrace.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(RedDot)
LV_REGISTER_COMPONENT(LoadingTip)

void RedDot::onNumChange(RedDotEnum redDot_id, int /*oldValue*/, int newValue) {
    if (redDot_id == key) setCount(newValue);
}

void RedDot::setCount(int count) {
    num = count;
    if (Engine::UI::Text* text = Text.Get()) {
        if (count >= 100)
            text->SetText("99+");
        else if (count >= 1)
            text->SetText(std::to_string(count));
    }
    // Runs even when no text is bound, so the badge still appears and disappears. A count of zero
    // or below hides the object with its old label still in place.
    gameObject()->SetActive(num > 0);
}

// Looks up only the handles that are still empty, so it can be called again before each use; a
// child that was not found is tried again next time.
void LoadingTip::Init() {
    Engine::GameObject* go = gameObject();
    if (!loadingTrans)
        if (Engine::GameObject* c = go->FindChild("Loading"))
            loadingTrans = c->GetComponent<Engine::UI::RectTransform>();
    if (!loading)
        if (Engine::GameObject* c = go->FindChild("Loading/LoadingImage"))
            loading = c->GetComponent<Engine::UI::Image>();
    if (!loadingTextTrans)
        if (Engine::GameObject* c = go->FindChild("LoadingText")) {
            loadingTextTrans = c->GetComponent<Engine::UI::RectTransform>();
            // Hidden only while binding. Once the handle is filled, a later Init skips this branch
            // and leaves a visible text alone.
            c->SetActive(false);
        }
    // The skeleton is not below this object but under its parent's Container, so an indicator
    // without a parent gets none.
    if (!skeletonGraphic)
        if (Engine::GameObject* parent = go->Parent())
            if (Engine::GameObject* c = parent->FindChild("Container/SkeletonGraphic_WinCur"))
                skeletonGraphic = c->GetComponent<Engine::SkeletonAnimation>();
}

void LoadingTip::SetRandomSprite() {
    if (loadingImage.empty()) return;
    const int index = Engine::Random::Range(0, static_cast<int>(loadingImage.size()));
    const auto& sprite = loadingImage[static_cast<size_t>(index)];
    if (!sprite) return;
    if (Engine::UI::Image* image = loading.Get()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void LoadingTip::ShowLoading(bool isShow) {
    if (isShow) {
        Init();
        SetRandomSprite();
        if (Engine::UI::RectTransform* t = loadingTrans.Get()) {
            // The scale drops to zero before the object is activated, so the picture grows from
            // nothing instead of appearing at its old size first.
            t->SetLocalScale({0, 0, 0});
            t->gameObject()->SetActive(true);
            // The callback holds a handle, not the raw pointer, because the rectangle may be
            // destroyed during the half second the tween takes.
            Engine::Handle<Engine::UI::RectTransform> h(t);
            Engine::DOScale(t, 1.0f, 0.5f).OnComplete([h] {
                if (auto* r = h.Get()) r->SetLocalScale({1, 1, 1});
            });
        }
    }
    if (Engine::UI::RectTransform* text = loadingTextTrans.Get()) text->gameObject()->SetActive(true);
}

void LoadingTip::HideLoading() {
    Init();
    if (Engine::UI::RectTransform* t = loadingTrans.Get()) {
        Engine::Handle<Engine::UI::RectTransform> h(t);
        // The object stays active until the tween completes, otherwise the shrinking would not be
        // seen; the text below goes at once.
        Engine::DOScale(t, 0.0f, 0.5f).OnComplete([h] {
            if (auto* r = h.Get()) {
                r->SetLocalScale({0, 0, 0});
                r->gameObject()->SetActive(false);
            }
        });
    }
    if (Engine::UI::RectTransform* text = loadingTextTrans.Get()) text->gameObject()->SetActive(false);
}

void LoadingTip::PlayAnim(const std::string& AnimName) {
    try {
        if (!skeletonGraphic) Init();
        Engine::SkeletonAnimation* skeleton = skeletonGraphic.Get();
        if (!skeleton)
            Engine::Log::Info(
                "LoadingTip PlayAnim() skeletonGraphic is null !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        Engine::Log::Info("LoadingTip play Anim: " + AnimName);
        // Thrown to reach the handler below, which logs a trace and deactivates the parent. A
        // skeleton without an animation state takes the milder path: one log line and a return.
        if (!skeleton) throw std::runtime_error("the indicator has no skeleton");
        Engine::SkeletonAnimationState* state = skeleton->AnimationState();
        if (!state) {
            Engine::Log::Info("LoadingTip skeletonGraphic has no AnimationState");
            return;
        }
        state->SetAnimation(0, AnimName, false);
    } catch (const std::exception& e) {
        std::string trace = e.what();
        for (const std::string& line : Engine::StackTrace::Capture(0))
            trace += "\n" + line;
        Engine::Log::Error("LoadingTip Exception ::" + trace);
        Engine::Log::Error("LoadingTip Exception ::>>>" + AnimName);
        if (Engine::GameObject* parent = gameObject()->Parent()) parent->SetActive(false);
    }
}

void LoadingTipManager::Initialize(Engine::GameObject* panel, Engine::GameObject* /*busyHome*/) {
    busyPanel = panel;
    if (panel) panel->SetActive(false);
}

void LoadingTipManager::AddRef() {
    ++refCount;
    Engine::GameObject* panel = busyPanel.Get();
    // An already visible panel is not moved again; it becomes the last sibling only on the change
    // from hidden to shown.
    if (panel && !panel->ActiveSelf()) {
        panel->SetActive(true);
        panel->SetAsLastSibling();
    }
}

void LoadingTipManager::ReleaseRef() {
    // A surplus release stops at zero, so the next AddRef still brings the count to 1. After two
    // AddRef calls, one release leaves 1 and the panel stays up.
    if (refCount > 0) --refCount;
    Engine::GameObject* panel = busyPanel.Get();
    if (refCount == 0 && panel && panel->ActiveSelf()) panel->SetActive(false);
}
