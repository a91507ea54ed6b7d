#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/BaseUI.h"
#include "src/ui/SimpleItem.h"

// A plain row of rewards, each a picture with a caption; 140 wide per entry.
class UIRewardPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UIRewardPanel";
    static constexpr float ItemWidth = 140;
    using SimpleItem = Tavrin::Scripts::Common::SimpleItem;

    Engine::Handle<Engine::UI::RectTransform> listPanel;
    Engine::Handle<Engine::GameObject> itemPrefab;
    std::vector<Engine::Handle<Engine::GameObject>> gameObects;

    void OnAwake() override;
    // Arguments: the entries (std::vector<SimpleItem>); anything else shows none.
    void SetData(const UIArgs& args) override;
    void OnClose() override;

private:
    void DropEntries();
};
