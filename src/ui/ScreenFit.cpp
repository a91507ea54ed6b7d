/*
 * Turns screen or canvas measurements into a scale or size for backgrounds. The arithmetic sits in
 * static functions that take plain numbers, and the lifecycle methods measure, call them and apply
 * the result. ScaleFit and BgScreenFit work in Awake from the screen, while AdjustBgSize waits for
 * OnEnable and reads the canvas and notch height from UIManager. The notch simulation stands apart
 * and builds its own canvas.
 */
#include "src/ui/ScreenFit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(ScaleFit)
LV_REGISTER_COMPONENT(BgScreenFit)
LV_REGISTER_COMPONENT(AdjustBgSize)

Engine::Vector3 ScaleFit::ScaleFor(int w, int h) {
    if (w <= 0 || h <= 0) return {1, 1, 1};
    // Integer division drops the fraction, which does not affect the test against 2. A 1536x2048
    // screen gives 1 and an x scale of about 1.33; 1080x2400 gives 2 and a y scale of 1.25.
    const int ratio = h / w;
    if (ratio < 2) return {1280.0f / static_cast<float>(h) * static_cast<float>(w) / 720.0f, 1, 1};
    return {1, 720.0f / static_cast<float>(w) * static_cast<float>(h) / 1280.0f, 1};
}

void ScaleFit::Awake() {
    transform()->SetLocalScale(ScaleFor(Engine::Screen::Width(), Engine::Screen::Height()));
}

Engine::Vector2 BgScreenFit::SizeFor(Engine::Vector2 rect, Engine::Vector2 target, Engine::Vector2 screen) {
    const float w = rect.x, h = rect.y, tw = target.x, th = target.y;
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0 || screen.x <= 0 || screen.y <= 0) return rect;
    const float screenAspect = screen.y / screen.x;
    const float rectAspect = h / w;
    // With rectangle and target both 720x1280, a 1080x2400 screen is taller, so f is 1.25 and the
    // result 900x1600. A 1536x2048 screen takes the lower path: g is about 1.33, the width 960 and
    // the height about 1707.
    if (screenAspect > rectAspect) {
        const float f = screenAspect / (th / tw);
        return {w * f, th * f};
    }
    const float g = (screen.x / screen.y) / (tw / th);
    const float newWidth = tw * g;
    return {newWidth, h * newWidth / w};
}

void BgScreenFit::Awake() {
    m_RectTrans = GetComponent<Engine::UI::RectTransform>();
    Engine::UI::RectTransform* rect = m_RectTrans.Get();
    if (!rect) return;
    const Engine::Vector2 size = SizeFor(rect->Size(), m_TargetResolution, Engine::Screen::Size());
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, size.y);
}

float AdjustBgSize::ScaleFor(Engine::Vector2 c, Engine::Vector2 design) {
    if (design.x <= 0 || design.y <= 0) return 1;
    const float a = c.x / design.x, b = c.y / design.y;
    // The larger ratio covers both axes. A 1558x900 canvas against a 1558x720 design gives 1 and
    // 1.25; choosing 1 would leave a strip uncovered.
    return a > b ? a : b;
}

void AdjustBgSize::Awake() {
    image = GetComponent<Engine::UI::Image>();
}

void AdjustBgSize::OnEnable() {
    if (m_fitted) return;
    // Later enablings stop at the flag, which keeps the notch offset from being subtracted from
    // the position again.
    m_fitted = true;
    Engine::UI::Image* img = image.Get();
    if (!img) return;
    UIManager* manager = UIManager::Inst();
    Engine::UI::Canvas* canvas = manager ? manager->UICanvas.Get() : nullptr;
    Engine::UI::RectTransform* canvasRect = canvas ? canvas->GetRectTransform() : nullptr;
    if (!canvasRect) return;
    const float s = ScaleFor(canvasRect->Size(), DesignSize);
    Engine::Transform* t = img->transform();
    t->SetLocalScale({s, s, 1});
    if (offsetChain) {
        Engine::Vector3 p = t->LocalPosition();
        // The manager cannot be null here, since the canvas rectangle was reached through it.
        t->SetLocalPosition({p.x, p.y - static_cast<float>(manager->chainHeight), p.z});
    }
}

void ChinScreenSimulate::OpenSimulate() {
    SimulateChinScreen = true;
    UIManager* manager = UIManager::Inst();
    if (manager && manager->GetComponent<Engine::UI::RectTransform>()) CreateSimulateUI();
}

void ChinScreenSimulate::CreateSimulateUI() {
    // The lookup by name keeps a second call from adding another notch.
    if (Engine::GameObject::Find(ObjectName)) return;
    Engine::GameObject* root = Engine::UI::CreateUIObject(ObjectName);
    if (!root) return;
    Engine::GameObject::DontDestroyOnLoad(root);
    root->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    // Constant pixel size keeps the notch at 328 by 80 screen pixels whatever the resolution.
    root->AddComponent<Engine::UI::CanvasScaler>()->SetUiScaleMode(
        Engine::UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    Engine::GameObject* notch = Engine::UI::CreateUIObject("Notch", root);
    notch->AddComponent<Engine::UI::Image>()->SetColor(Engine::Color{0, 0, 0, 1});
    auto* rect = notch->GetComponent<Engine::UI::RectTransform>();
    rect->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {328, 80});
}
