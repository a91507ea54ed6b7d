#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The level scene's overlay above the board: the level's number and the way home.
class UIGameLevel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/PlayUI/UIGameLevel";

    Engine::Handle<Engine::UI::Text> levelText;
    Engine::Handle<Engine::UI::Button> homeButton;

    // Switches scenes by name; set by the start-up wiring (tests record it).
    static inline std::function<void(const std::string&)> LoadScene;

    void OnAwake() override;
    // [0] the level number.
    void SetData(const UIArgs& args) override;
    void OnEscape() override { OnHome(); }

    int Level() const { return m_level; }

    LV_FIELDS_DERIVED(UIGameLevel, BaseUI, levelText, homeButton)

private:
    void OnHome();

    int m_level = 0;
    bool m_leaving = false;
};
