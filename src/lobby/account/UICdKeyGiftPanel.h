#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/storage/RewardLogic.h"
#include "src/ui/BaseUI.h"

// The gift-code panel: a code of at most 32 printable characters is sent to the backend; its gifts
// (already credited when the answer arrives) are shown by the reward panel, an error answer in a
// message box for a moment. The follow and group buttons open the community address the backend
// configured, when it is a safe web address.
class UICdKeyGiftPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/Panel/UICdKeyGiftPanel";
    static constexpr const char* RewardPanelPath = "Prefab/GameUI/UILobby/UIGrandRewardPanel";
    static constexpr const char* InvalidCodeMessage = "此兑换码无效";
    static constexpr size_t MaxCodeLength = 32;
    static constexpr float MessageSeconds = 1.5f;

    Engine::Handle<Engine::UI::Button> closeBtn;
    Engine::Handle<Engine::UI::Button> redeemBtn;
    Engine::Handle<Engine::UI::Button> followBtn;
    Engine::Handle<Engine::UI::Button> joinGroupBtn;
    Engine::Handle<Engine::GameObject> redeemMessage;
    Engine::Handle<Engine::UI::Text> redeemMessageText;
    Engine::Handle<Engine::UI::InputField> inputField;
    Engine::Handle<Engine::UI::Text> placeholder;

    // A code the backend could hold: 1 to 32 characters, each a printable ASCII character.
    static bool ValidCode(const std::string& code);

    void OnAwake() override;
    void SetData(const UIArgs& args) override;
    void OnClose() override;
    void Update() override;

    void OnRedeem_Click();
    void OnOpenGroup_Click();

    LV_FIELDS_DERIVED(UICdKeyGiftPanel, BaseUI, closeBtn, redeemBtn, followBtn, joinGroupBtn, redeemMessage,
                      redeemMessageText, inputField, placeholder)

private:
    void OnClose_Click() { Close(false); }
    void OnAnswer(const std::string& message, const RewardLogic::Rewards& rewards);
    void ShowError(const std::string& message);

    std::string m_placeholderText;
    bool m_placeholderCleared = false;
    float m_messageLeft = 0;
};
