/*
 * Starts a coroutine that waits, then slides desText to x 0 frame by frame.
 */
#include "src/tutorial/Guide7_0.h"

#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Guide7_0)

void Guide7_0::Start() {
    StartCoroutine(Run());
}

Engine::Routine Guide7_0::Run() {
    co_await Engine::WaitForSeconds(Wait);
    if (!desText) co_return;
    const Engine::Vector3 from = desText->LocalPosition();
    for (float t = 0; t < Slide; t += Engine::Time::DeltaTime()) {
        Engine::UI::RectTransform* text = desText.Get();
        if (!text) co_return;
        // From x 200, t 0.125 gives 200 * 0.75 = 150.
        text->SetLocalPosition({from.x * (1 - t / Slide), from.y, from.z});
        co_await Engine::NextFrame{};
    }
    // The loop ends before the factor reaches 0, so the end position is set here.
    if (Engine::UI::RectTransform* text = desText.Get()) text->SetLocalPosition({0, from.y, from.z});
}
