/*
 * Checks two start-up helpers in a bare engine runtime, on small object trees built by hand
 * instead of the shipped panels. One picks the text picture by the global language setting, the
 * other fades a full-screen image and reports back. Both need frames to be stepped before their
 * result can be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/LoadingComponent.h"
#include "src/lobby/UILoading.h"
#include "src/tables/LanguageTool.h"

namespace {

using Framework::Tables::LanguageTool;

TEST(LoadingComponent, ShowsTheTextPictureOfTheCurrentLanguage) {
    // The language is a static shared by the whole test process, so it is put back at the end.
    const auto previous = LanguageTool::_LangType;
    for (auto lang : {LanguageTool::LangType::CHN, LanguageTool::LangType::EN}) {
        LanguageTool::_LangType = lang;
        Engine::Runtime rt;
        Engine::GameObject* screen = Engine::UI::CreateUIObject("Loading");
        Engine::GameObject* cn = Engine::UI::CreateUIObject("Text_CN", screen);
        Engine::GameObject* en = Engine::UI::CreateUIObject("Text_EN", screen);
        screen->AddComponent<LoadingComponent>();
        rt.StepFrames(1);
        const bool chinese = lang == LanguageTool::LangType::CHN;
        EXPECT_EQ(cn->ActiveSelf(), chinese);
        EXPECT_EQ(en->ActiveSelf(), !chinese);
    }
    LanguageTool::_LangType = previous;
}

TEST(UILoading, ResetPaintsBlackAndTheFadeCallsBackAtItsEnd) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::UI::CreateUIObject("UILoading");
    Engine::GameObject* fade = Engine::UI::CreateUIObject("Fade", go);
    auto* image = fade->AddComponent<Engine::UI::Image>();
    auto* panel = go->AddComponent<UILoading>();
    panel->FadeImg = image;
    // Starts white and transparent so that Reset has to change both the colour and the alpha.
    image->SetColor(Engine::Color{1, 1, 1, 0});
    panel->Reset();
    EXPECT_EQ(image->Color().r, 0.0f);
    EXPECT_EQ(image->Color().a, 1.0f);
    int done = 0;
    // Fades to alpha 0 in half a second. An in-circular curve has covered 1 - sqrt(1 - 0.25),
    // about 0.134, at half time, which leaves an alpha near 0.87 where a linear fade would be at
    // 0.5.
    panel->FadeIn(0.5f, 0.0f, [&done] { ++done; });
    rt.StepFrames(15);
    // In-circular: slow at first, so half way through the alpha has moved far less than half.
    EXPECT_GT(image->Color().a, 0.8f);
    EXPECT_EQ(done, 0);
    // Runs past the end of the fade, so a callback repeated on later frames would show as a count
    // above 1.
    rt.StepFrames(20);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(image->Color().a, 0.0f, 1e-4);
}

} // namespace
