#include "src/lobby/story/UISimpleChoose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "src/app/GameConfig.h"
#include "src/lobby/PanelText.h"

LV_REGISTER_COMPONENT(UISimpleChoose)

void UISimpleChoose::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* t = _itemTemplate.Get()) t->SetActive(false);
}

Engine::GameObject* UISimpleChoose::Dialog() const {
    return GameConfig::IsIpad() ? _iPadDialog.Get() : _phoneDialog.Get();
}

std::string UISimpleChoose::HintId(const std::string& questionId) {
    if (questionId == "diary") return "story_hint_diary";
    if (questionId == "friend") return "story_hint_friend";
    return "";
}

void UISimpleChoose::SetData(const UIArgs& args) {
    _chosen = false;
    if (Engine::GameObject* container = _container.Get())
        for (const auto& child : container->Children()) {
            // Destroyed at the frame's end; hidden now so a second SetData never shows both lists.
            child->SetActive(false);
            Engine::Object::Destroy(child.get());
        }
    for (Engine::GameObject* d : {_phoneDialog.Get(), _iPadDialog.Get()})
        if (d) d->SetActive(false);
    const std::shared_ptr<StoryBo>* story =
        args.size() > 0 ? std::any_cast<std::shared_ptr<StoryBo>>(&args[0]) : nullptr;
    const DialogCommandBo* command = args.size() > 1 ? std::any_cast<DialogCommandBo>(&args[1]) : nullptr;
    if (!command || command->Type() != DialogCommandBo::LabelChoose) return;
    _story = story ? *story : nullptr;
    _questionId = command->Value();

    const std::vector<std::string> options = command->Chooses();
    Engine::GameObject* item = _itemTemplate.Get();
    Engine::GameObject* container = _container.Get();
    for (size_t i = 0; item && container && i < options.size(); ++i) {
        Engine::GameObject* copy = Engine::Instantiate(*item, container);
        copy->SetName("Item" + std::to_string(i));
        copy->transform()->SetLocalScale({1, 1, 1});
        copy->SetActive(true);
        if (Engine::GameObject* label = copy->FindChild("Text"))
            if (auto* text = label->GetComponent<Engine::UI::Text>())
                text->SetText(std::to_string(i + 1) + ":" + options[i]);
        if (auto* button = copy->GetComponent<Engine::UI::Button>()) {
            Engine::Handle<UISimpleChoose> self(this);
            const int index = static_cast<int>(i);
            button->OnClick().AddListener([self, index] {
                if (UISimpleChoose* me = self.Get()) me->Choose(index);
            });
        }
    }
    const std::string hint = HintId(_questionId);
    if (Engine::GameObject* dialog = Dialog(); dialog && !hint.empty()) {
        dialog->SetActive(true);
        if (Engine::GameObject* label = dialog->FindChild("Bg/Text"))
            if (auto* text = label->GetComponent<Engine::UI::Text>()) text->SetText(PanelText::Get(hint));
    }
}

void UISimpleChoose::Choose(int index) {
    if (_chosen) return;
    _chosen = true;
    if (_story) _story->SetAnswer(_questionId, index);
    Close(false);
}
