#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The app update check's notice: a text, and either a plain acknowledgement or a button that opens
// the new version's download page (the panel then stays, the update being required).
class UIAnnouncement : public BaseUI {
public:
    static constexpr const char* AcknowledgeLabel = "I KNOW";
    static constexpr const char* UpdateLabel = "UPDATE";

    Engine::Handle<Engine::UI::Button> buttonComplete;
    Engine::Handle<Engine::UI::Text> buttonLabel;
    Engine::Handle<Engine::UI::Button> btnClose;
    Engine::Handle<Engine::UI::Text> title;
    Engine::Handle<Engine::UI::Text> content;
    // Read by the update check: the player dismissed the notice.
    bool isClosed = false;

    void OnAwake() override;
    // [1] the notice, [2] a download address (may be empty), [3] whether the notice may be closed.
    void SetData(const UIArgs& args) override;
    void OnClose() override { isClosed = true; }

    const std::string& Url() const { return m_url; }

    LV_FIELDS_DERIVED(UIAnnouncement, BaseUI, buttonComplete, buttonLabel, btnClose, title, content)

private:
    void OnComplete();
    void OnCloseButton() {
        isClosed = true;
        Close(false);
    }

    std::string m_url;
};
