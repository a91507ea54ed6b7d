#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/RectTransform.h"

// The text of guide view 7: one second after it starts it slides to x 0 over half a second.
class Guide7_0 : public Engine::Component {
public:
    static constexpr float Wait = 1.0f;
    static constexpr float Slide = 0.5f;
    Engine::Handle<Engine::UI::RectTransform> desText;
    void Start() override;
    LV_FIELDS(Guide7_0, desText)

private:
    Engine::Routine Run();
};
