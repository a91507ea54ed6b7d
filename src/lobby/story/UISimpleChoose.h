#pragma once
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "src/lobby/story/StoryBo.h"
#include "src/ui/BaseUI.h"

// The choice panel of the story players: one item per option of a choice command; a tap stores the
// answer in the story and closes the panel. Some questions show a hint above the options.
class UISimpleChoose : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Dialog/UISimpleChoosePanel";

    Engine::Handle<Engine::GameObject> _itemTemplate;
    Engine::Handle<Engine::GameObject> _container;
    Engine::Handle<Engine::GameObject> _phoneDialog;
    Engine::Handle<Engine::GameObject> _iPadDialog;

    void OnAwake() override;
    // [0] the story (std::shared_ptr<StoryBo>), [1] the choice (DialogCommandBo).
    void SetData(const UIArgs& args) override;
    // Taps an option (as its item's button does).
    void Choose(int index);

    // The localisation id of a question's hint; empty for a question without one.
    static std::string HintId(const std::string& questionId);

    LV_FIELDS_DERIVED(UISimpleChoose, BaseUI, _itemTemplate, _container, _phoneDialog, _iPadDialog)

private:
    Engine::GameObject* Dialog() const;

    std::shared_ptr<StoryBo> _story;
    std::string _questionId;
    bool _chosen = false;
};
