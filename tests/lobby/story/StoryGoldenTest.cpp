/*
 * Compares whole drawn screens of the story and choice panels with checked-in pictures. A test
 * brings the panel to a settled state, with the text typed out or the choice open, and then draws
 * it offscreen at the size the screen was given. In update mode the picture is written and the
 * test is reported as skipped.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "src/lobby/story/UISimpleChoose.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "tests/lobby/story/StoryFixture.h"

namespace {

// Draws the screen at a size with the software renderer and compares it by colour with a checked-in
// picture (LV_UPDATE_GOLDEN=1 writes it instead).
void ExpectGoldenAt(int width, int height, const std::string& name) {
    // Returns void because the ASSERT and SKIP macros leave by a plain return. They leave just
    // this function, so it stands last in its tests.
    auto device = Engine::SdlRenderDevice::Offscreen(width, height);
    ASSERT_NE(device, nullptr);
    device->BeginFrame();
    Engine::RenderPipeline::Render(*device);
    auto shot = Engine::Texture::FromSurface(device->ReadPixels(), "shot");
    ASSERT_NE(shot, nullptr);
    const std::string golden = PanelTest::SourceDir() + "/tests/fixtures/lobby/golden/" + name + ".png";
    if (TestSupport::UpdatingGoldens()) {
        ASSERT_TRUE(device->SaveScreenshot(golden));
        GTEST_SKIP() << "golden picture written to " << golden;
    }
    auto expected = Engine::Texture::Load(golden);
    ASSERT_NE(expected, nullptr) << "missing " << golden;
    TestSupport::ExpectSameColours(*shot, *expected, name);
}

class StoryGolden : public StoryTest::Fixture {
protected:
    void TearDown() override {
        // The tablet test changes the resolution for the whole process, so the usual size is put
        // back for the tests after it.
        Engine::Screen::SetResolution(1280, 720);
        StoryTest::Fixture::TearDown();
    }
    // A dialog of Papa in the workshop, typed out, with a coloured section.
    void PlayMidStory(const char* content) {
        // The first dialog has 20 characters at 100 a second, 0.2 s, so it is typed well within
        // the first second and OnNext can move on to the dialog that is drawn.
        auto story = MakeStory(
            {{"baba", "workshop", "[[speed:100]]Back from the coach?"}, {"baba", "workshop", content}});
        auto* panel = Show<UIStoryPanel>(UIStoryPanel::Path, UIArgs{std::any(story)});
        Seconds(1.0);
        panel->OnNext();
        Seconds(2.0);
        ASSERT_TRUE(PanelTest::Shown(panel, "root/Dialog/NextArrow"));
    }
};

TEST_F(StoryGolden, ADialogMidStory) {
    // The speed is repeated after the colour because it holds for one section; without it the
    // coloured text would type at 10 a second and could miss the 2 s wait.
    PlayMidStory("[[emoji:Happy]][[speed:100]]Welcome home. [[color:#FFD27A]][[speed:100]]The lanterns are "
                 "waiting for you.[[color:end]]");
    ExpectGoldenAt(1280, 720, "story_dialog");
}

TEST_F(StoryGolden, ADialogMidStoryInChinese) {
    Framework::Tables::LanguageTool::_LangType = Framework::Tables::LanguageTool::LangType::CHN;
    PlayMidStory(
        "[[emoji:Happy]][[speed:100]]欢迎回家。[[color:#FFD27A]][[speed:100]]灯笼都在等你呢。[[color:end]]");
    ExpectGoldenAt(1280, 720, "story_dialog_chn");
}

TEST_F(StoryGolden, ADialogMidStoryOnATablet) {
    // Set before the panel opens, and equal to the size given to ExpectGoldenAt, so that layout
    // and picture agree.
    Engine::Screen::SetResolution(1024, 768);
    PlayMidStory("[[emoji:Show1]][[speed:100]]Look, [[color:#FFD27A]][[speed:100]]the first "
                 "lantern[[color:end]][[speed:100]] of the year!");
    ExpectGoldenAt(1024, 768, "story_dialog_tablet");
}

TEST_F(StoryGolden, TheChoicePanel) {
    auto story = MakeStory({{"xiaomei", "attic",
                             "[[emoji:Speaking]][[speed:100]]Will you keep writing?[[choose:diary:Every "
                             "night./Leave it in the attic.]]"}});
    Show<UIStoryPanel>(UIStoryPanel::Path, UIArgs{std::any(story)});
    Seconds(2.0);
    // Makes sure the choice is open before drawing, so that update mode cannot write a picture
    // without it.
    ASSERT_NE(ui->GetUI(UISimpleChoose::Path), nullptr);
    ExpectGoldenAt(1280, 720, "story_choice");
}

} // namespace
