#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The lives purchase panel: the time to the next life, counted every second while it is open, and
// the lives bundle bought with coins. The buy button stays off from the request until its answer,
// so a second press never charges twice; the answer's lives and coins are applied even when the
// panel was closed meanwhile.
class UIBuyLifePanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UIBuyLifePanel";
    static constexpr const char* RecoverText = "生命恢复剩余时间 ";
    static constexpr int LifeBundleId = 3;
    static constexpr int LivesBought = 5;

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> buyBtn;
    Engine::Handle<Engine::UI::Text> descText;

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    void OnDestroy() override;

    void OnBuy_Click();
    void OnSecond();

    LV_FIELDS_DERIVED(UIBuyLifePanel, BaseUI, closeBtn, buyBtn, descText)

private:
    void OnClose_Click() { Close(false); }
    void Listen(bool on);

    bool m_listening = false;
    bool m_pending = false;
};
