#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/templates/FieldSet.h"

// The guide views' pointing hand: drawn on the "Top" layer, above the guides' shadow.
class GuideHand : public Engine::Component {
public:
    static constexpr const char* Layer = "Top";
    Engine::Handle<Engine::Renderer> hand;
    void Awake() override {
        if (Engine::Renderer* r = hand.Get()) r->SetSortingLayerName(Layer);
    }
    LV_FIELDS(GuideHand, hand)
};
