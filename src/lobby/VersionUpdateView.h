#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// A small update notice: keeps the address and the callback it was given and shows its close button
// only when the update may be put off. Nothing binds its update button yet.
class VersionUpdateView : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Button> buttonUpdate;
    Engine::Handle<Engine::UI::Button> CloseButton;
    Engine::Handle<Engine::UI::Text> textTitle;
    Engine::Handle<Engine::UI::Text> textDes;
    Engine::Handle<Engine::UI::Text> textContinue;
    std::string appUrl;
    std::function<void()> Callback;

    void SetData(const std::string& url, bool forceUpdate, std::function<void()> callback);
    void SetLanguage() {}
};
