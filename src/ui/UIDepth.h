#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/BaseRaycaster.h"

// Lifts a UI subtree (through a canvas of its own) or the sprite renderers below an object to a
// sorting order, and puts them back.
class UIDepth : public Engine::Component {
public:
    bool startEnable = true;
    bool isUI = true;
    std::string sortLayerName = "UI";
    int depth = 0;
    Engine::Handle<Engine::UI::GraphicRaycaster> raycaster;
    int lastDepth = 0;
    bool isFirstSet = false;

    int Depth() const { return depth; }
    void SetDepth(int value);
    void RefreshDepth();
    void RemoveCanvas();
    void IsMaskTouch(bool isMask);

    void Start() override;

    LV_FIELDS(UIDepth, startEnable, isUI, sortLayerName, depth)
};

// Spins a loading circle: 5 degrees clockwise every frame.
class TurningCircleComp : public Engine::Component {
public:
    void Update() override;
};
