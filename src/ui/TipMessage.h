#pragma once
#include <functional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/Text.h"

// The floating toast: a text that rises and is then handed back by whoever started it.
class TipMessage : public Engine::Component {
public:
    Engine::Handle<Engine::UI::Text> textMessage;
    Engine::Tween tweener;

    void Awake() override;
    virtual void setTip(const std::string& tips);
    // Rises 150 units over 1.8 s; `callback` runs at the end. A running rise is not stopped here.
    virtual void StartAnim(std::function<void()> callback);
    // Back to the local origin; a running rise is killed without its completion.
    virtual void Reset();
};

// The shorter, quicker toast of unlocks: stops a running rise itself, then rises 70 units over 0.8 s.
class UnlockTipMessage : public TipMessage {
public:
    void StartAnim(std::function<void()> callback) override;
};
