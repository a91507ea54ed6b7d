/*
 * Gives UI tests a small world to act in. Building the rig resets the shared screen and input
 * state, creates an event system and a scaled canvas, and forces one layout. Elements placed
 * through the rig hang under that canvas unless a parent is given. Taps and drags feed in
 * simulated mouse input and then step the runtime, so the UI can react to it within a frame.
 */
#pragma once
#include <string>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// A runtime with an event system and one canvas (screen overlay by default) scaled from 1280 x 720,
// plus helpers to place rectangles and tap the screen.
struct UIRig {
    Engine::Runtime runtime;
    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::UI::EventSystem* events = nullptr;

    // Resolution and input are set before the canvas exists, so the layout forced at the end
    // already works with the requested size.
    explicit UIRig(int width = 1280, int height = 720) {
        Engine::Screen::SetResolution(width, height);
        Engine::Input::Reset();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvasObject = Engine::UI::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
        canvasObject->AddComponent<Engine::UI::CanvasScaler>();
        canvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        Engine::UI::Canvas::ForceUpdateCanvases();
    }
    // Screen and input are static state that outlives the rig, so both are put back for the next
    // test.
    ~UIRig() {
        Engine::Input::Reset();
        Engine::Screen::SetResolution(1280, 720);
    }

    Engine::GameObject* Rect(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                             Engine::Vector2 sizeDelta, bool withImage = true) {
        Engine::GameObject* go = Engine::UI::CreateUIObject(name, parent ? parent : canvasObject);
        auto* rt = static_cast<Engine::UI::RectTransform*>(go->transform());
        rt->Set(anchorMin, anchorMax, pivot, position, sizeDelta);
        if (withImage) go->AddComponent<Engine::UI::Image>();
        return go;
    }
    // A centred box of the given size at a canvas position relative to the centre.
    Engine::GameObject* Box(const std::string& name, Engine::Vector2 center, Engine::Vector2 size,
                            Engine::GameObject* parent = nullptr, bool withImage = true) {
        return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, center, size, withImage);
    }

    static Engine::UI::RectTransform* RT(Engine::GameObject* go) {
        return static_cast<Engine::UI::RectTransform*>(go->transform());
    }
    // Screen rectangle (pixels, origin bottom-left) of an overlay canvas element.
    static Engine::Rect ScreenRect(Engine::GameObject* go, const Engine::Camera* cam = nullptr) {
        // Corners 0 and 2 lie diagonally opposite and serve as minimum and maximum. Without a
        // camera the world corners are taken as pixels directly.
        Engine::Vector3 c[4];
        RT(go)->GetWorldCorners(c);
        auto s0 = cam ? cam->WorldToScreenPoint(c[0]) : c[0];
        auto s2 = cam ? cam->WorldToScreenPoint(c[2]) : c[2];
        return Engine::Rect::MinMax(s0.x, s0.y, s2.x, s2.y);
    }

    void Tap(Engine::Vector2 screen) {
        Engine::Input::SimulateClick(screen);
        runtime.StepFrames(1);
    }
    // A frame passes after the press, after each move and after the release, so the default drag
    // takes 1 + 6 + 1 = 8 frames. With release false the button stays down.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 6, bool release = true) {
        Engine::Input::SimulateMouseDown(from);
        runtime.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from truncating to 0: from x = 0 to x = 60 in 6 steps
            // the moves land on 10, 20 and so on up to 60.
            Engine::Input::SimulateMouseMove(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            runtime.StepFrames(1);
        }
        if (release) {
            Engine::Input::SimulateMouseUp(to);
            runtime.StepFrames(1);
        }
    }
};
