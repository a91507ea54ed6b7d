#pragma once
#include "src/ui/BaseUI.h"

// An empty test panel: every hook does nothing, for trying the panel machinery on its own.
class UITest : public BaseUI {
public:
    void SetData(const UIArgs&) override {}
    void OnAwake() override {}
    void OnStart() override {}
    void OnResume() override {}
    void OnPause() override {}
    void OnClose() override {}
};
