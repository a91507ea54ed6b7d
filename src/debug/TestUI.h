#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// A test panel whose one button closes it.
class TestUI : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/TestUI";

    Engine::Handle<Engine::UI::Button> btn;

    void OnAwake() override;
    void OnClick();
};
