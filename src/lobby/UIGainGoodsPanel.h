#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// A list of goods to claim. Its titles depend on the panel that opened it; the confirm grants every
// entry once, closes, and hands the goods to the collect action.
class UIGainGoodsPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIGainGoodsPanel";
    using GoodsMap = std::map<int, int>;
    using CollectCallback = std::function<void(const GoodsMap&)>;

    Engine::Handle<Engine::GameObject> container;
    Engine::Handle<Engine::UI::Button> ConfirmButton;
    Engine::Handle<Engine::UI::Text> ConfirmButtonText;
    Engine::Handle<Engine::UI::Text> titleText;
    Engine::Handle<Engine::UI::Text> tipText;
    Engine::Handle<Engine::UI::Text> nameText;
    CollectCallback collectCallback;
    GoodsMap goods;
    std::vector<Engine::Handle<Engine::GameObject>> items;
    bool hasAddMove = false;

    void OnAwake() override;
    // Arguments: the goods (std::map<int, int>, goods id to amount) and the opener's resource path
    // (std::string). Without a map the list is empty.
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    void setCollectCallback(CollectCallback callback) { collectCallback = std::move(callback); }
    void OnConfirm();

private:
    void SetTexts(const std::string& opener);
    void ReleaseItems();
    bool _confirmed = false;
};
