#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldSet.h"

// On a loading screen that carries its text as two pictures, shows the one of the current language
// (children "Text_CN" and "Text_EN").
class LoadingComponent : public Engine::Component {
public:
    void Start() override;

    static void DescribeFields(Engine::FieldSet<LoadingComponent>&) {}
};
