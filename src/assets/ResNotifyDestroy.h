#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldSet.h"

// Sits on an object template and warns when a copy is destroyed instead of handed back to Res, except
// while the program shuts down.
class ResNotifyDestroy : public Engine::Component {
public:
    int UseCount = 0;
    int RecyltCount = 0;
    bool activeNotify = true;

    LV_FIELDS(ResNotifyDestroy, UseCount, RecyltCount, activeNotify)

    void OnApplicationQuit() override { _quit = true; }
    void OnDestroy() override;

private:
    bool _quit = false;
};
