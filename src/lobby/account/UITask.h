#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/ui/BaseUI.h"

// The task list of the current chapter: one task row (from the hidden template) per active task.
class UITask : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/Task/UITask";

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::GameObject> taskContainer;
    Engine::Handle<Engine::GameObject> itemTemplate;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;

    const std::vector<Engine::Handle<Engine::GameObject>>& Items() const { return m_items; }

    LV_FIELDS_DERIVED(UITask, BaseUI, closeBtn, taskContainer, itemTemplate)

private:
    void OnClose_Click() { Close(false); }

    std::vector<Engine::Handle<Engine::GameObject>> m_items;
};
