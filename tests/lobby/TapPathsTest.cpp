/*
 * Walks the first run by taps: the agreement, the pre-story with its guest button, then the skip
 * of a story dialog. Each panel is settled before it is tapped, and Take() hands over the journal
 * and empties it, so every check sees just the actions since the last one.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/app/Input.h"
#include "src/lobby/story/UIPreStory.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "src/ui/UIModuleEnum.h"

namespace {

using Journal = std::vector<std::string>;

// The paths a first run is driven through, tapped where a player would tap them: nothing drawn over
// them takes the tap.
class TapPaths : public PanelFixture {
protected:
    void SetUp() override {
        // The input state is global, so it is reset on both sides of the fixture and no press
        // leaks between tests.
        Engine::Input::Reset();
        PanelFixture::SetUp();
    }
    void TearDown() override {
        PanelFixture::TearDown();
        Engine::Input::Reset();
    }
};

TEST_F(TapPaths, AgreementPreStoryGuestAndStorySkip) {
    BaseUI* agreement = ui->ShowUI(UIModuleEnum::UIUserAgreementPanel);
    Settle();
    ASSERT_TRUE(PanelTest::Tap(rt, agreement, "root/YesButton"));
    EXPECT_EQ(Take(), (Journal{"UserAgreePrivacy"}));
    Settle();

    auto* story = Show<UIPreStory>(UIModuleEnum::UIPreStory);
    Settle();
    // The guest button is tapped only after three skips have brought index to 3.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(PanelTest::Tap(rt, story, "btnSkip"));
    EXPECT_EQ(story->index, 3);
    ASSERT_TRUE(PanelTest::Tap(rt, story, "start/btnTapGuest"));
    EXPECT_EQ(Take(), (Journal{"CompletePreStory", "StartGuestLogin"}));

    auto* dialog = Show<UIStoryPanel>(UIModuleEnum::UIStoryPanel);
    Settle();
    ASSERT_TRUE(PanelTest::Tap(rt, dialog, "root/Dialog/SkipButton"));
    EXPECT_TRUE(dialog->Finishing());
}

} // namespace
