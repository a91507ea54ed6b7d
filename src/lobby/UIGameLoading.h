#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/assets/ProgressInfo.h"
#include "src/ui/BaseUI.h"

// The download screen of the app update check: a bar and a percentage that follow the download's
// progress record while one is set.
class UIGameLoading : public BaseUI {
public:
    static constexpr float StartFill = 0.5f;

    Engine::Handle<Engine::UI::Text> text;
    Engine::Handle<Engine::UI::Image> progress;
    std::shared_ptr<ProgressInfo> progressInfo;

    void OnAwake() override;
    void Update() override;

    LV_FIELDS_DERIVED(UIGameLoading, BaseUI, text, progress)
};
