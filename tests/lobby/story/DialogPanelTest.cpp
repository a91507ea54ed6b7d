/*
 * Checks how UIDialogPanel plays a StoryBo: the pace and text of its typing, its shaking, its
 * choices, and what is still running once it closes. The tests open the panel through the fixture,
 * move time on by seconds or single frames, and read the outcome from the panel's nodes and from
 * the sounds and music the fixture records. A line counts as typed when the arrow at
 * root/Dialog/NextArrow shows.
 */
#include <gtest/gtest.h>

#include "src/lobby/story/UIDialogPanel.h"
#include "src/lobby/story/UISimpleChoose.h"
#include "tests/lobby/story/StoryFixture.h"

namespace {

class DialogPanel : public StoryTest::Fixture {
protected:
    // std::any gives a value back only under its exact type, so the story must go in as
    // std::shared_ptr<StoryBo>.
    UIDialogPanel* Play(const std::shared_ptr<StoryBo>& story) {
        return Show<UIDialogPanel>(UIDialogPanel::Path, UIArgs{std::any(story)});
    }
    bool Typed(UIDialogPanel* panel) const { return PanelTest::Shown(panel, "root/Dialog/NextArrow"); }
    std::string Shown(UIDialogPanel* panel) const { return PanelTest::TextAt(panel, "root/TextPanel/Text"); }
    // Seconds from the first character shown to the arrow.
    double TypingTime(UIDialogPanel* panel) {
        // start stays -1 until the text is no longer empty, which keeps the opening out of the
        // result. The loop gives up after 1200 frames, 20 seconds at 60 frames a second.
        int start = -1, frame = 0;
        for (; frame < 60 * 20 && !Typed(panel); ++frame) {
            if (start < 0 && !Shown(panel).empty()) start = frame;
            rt.StepFrames(1);
        }
        EXPECT_TRUE(Typed(panel)) << "never finished typing";
        return (frame - start) / 60.0;
    }
};

TEST_F(DialogPanel, EachCharacterAndEachCommandCostsOnePeriod) {
    struct Case {
        const char* content;
        double seconds; // first character to the arrow
        const char* shown;
        int typingSounds;
    };
    // The default pace is 0.05 s a character, and the arrow comes one period after the last one.
    // "A[[sfx:bell]]B" takes three periods, A, the command and B, so 0.15 s. Commands before the
    // first character fall outside the measured time: in the colour case G, o, [[color:end]] and !
    // make 4 periods, 0.2 s. Commands play no typing sound, so that case counts 3.
    const Case cases[] = {
        {"Twenty characters!!!", 1.0, "Twenty characters!!!", 20},
        {"[[speed:40]]Twenty characters!!!", 0.5, "Twenty characters!!!", 20},
        {"A[[sfx:bell]]B", 0.15, "AB", 2},
        {"Hi player_name", 0.25, "Hi Bo", 5},
        // An unclosed "[[" types as it stands.
        {"Hi [[time:1", 0.55, "Hi [[time:1", 11},
        {"[[color:#FFD27A]]Go[[color:end]]!", 0.2, "<color=#FFD27A>Go</color>!", 3},
    };
    UserLogic::Inst()->User.NickName("Bo");
    for (const Case& c : cases) {
        sounds.clear();
        UIDialogPanel* panel = Play(MakeStory({{"baba", "Dark", c.content}}));
        EXPECT_NEAR(TypingTime(panel), c.seconds, 0.04) << c.content;
        EXPECT_EQ(Shown(panel), c.shown) << c.content;
        EXPECT_EQ(CountSounds("Audio/Sound/type_baba"), c.typingSounds) << c.content;
        // Closing the panel here lets the next case open its own and measure from an empty text.
        panel->OnSkip();
        Settle();
        EXPECT_FALSE(Open(UIDialogPanel::Path)) << c.content;
    }
}

TEST_F(DialogPanel, AShakeStartedWithoutAnEndStopsWithTheLineOrAfterAHundredSeconds) {
    // "Rumble" needs 6 x 0.05 = 0.3 s after the opening, so at 0.6 s it still shakes and at 1.6 s
    // the line has ended and taken the shake with it.
    UIDialogPanel* panel = Play(MakeStory({{"baba", "Dark", "[[shake:start]]Rumble"}}));
    Seconds(0.6);
    EXPECT_TRUE(panel->Shaking());
    Seconds(1);
    EXPECT_TRUE(Typed(panel));
    EXPECT_FALSE(panel->Shaking());
    panel->OnSkip();
    Settle();

    // The 150 s wait keeps the line unfinished, so the stop between 99 and 101 s can come only
    // from the time limit and not from the end of the line.
    panel = Play(MakeStory({{"baba", "Dark", "[[shake:start]][[time:150]]x"}}));
    Seconds(99);
    EXPECT_TRUE(panel->Shaking());
    Seconds(2);
    EXPECT_FALSE(panel->Shaking());
    EXPECT_FALSE(Typed(panel));
}

TEST_F(DialogPanel, AChoiceSharesTheStoryPanelsChoicePanelAndPicksTheVariant) {
    auto story = MakeStory({{"juniper", "Dark", "Friends?[[choose:friend:Yes/No]]"},
                            {"juniper", "Dark", "answer_friend:Glad/Pity"}});
    UIDialogPanel* panel = Play(story);
    Seconds(1.2);
    auto* choose = dynamic_cast<UISimpleChoose*>(ui->GetUI(UISimpleChoose::Path));
    ASSERT_NE(choose, nullptr);
    // Labels count from 1 and indexes from 0: Item1 reads "2:No", and Choose(0) below answers
    // "Yes", which picks "Glad".
    EXPECT_EQ(PanelTest::TextAt(choose, "root/bg/Items/Item1/Text"), "2:No");
    EXPECT_FALSE(PanelTest::Shown(panel, "root/Dialog"));
    choose->Choose(0);
    Settle();
    Seconds(0.5);
    EXPECT_EQ(story->GetAnswer("friend"), 0);
    EXPECT_EQ(Shown(panel), "Glad");
}

TEST_F(DialogPanel, WithoutAStoryItFinishesAndCloses) {
    int closed = 0;
    // The argument is present but holds a null story. The listener is added after Show, so the
    // count of 1 also tells that the panel had not yet closed when Show returned.
    auto* panel = Show<UIDialogPanel>(UIDialogPanel::Path, UIArgs{std::any(std::shared_ptr<StoryBo>())});
    panel->OnCloseLister.Add([&closed] { ++closed; });
    Seconds(1);
    EXPECT_FALSE(Open(UIDialogPanel::Path));
    EXPECT_EQ(closed, 1);
}

} // namespace

namespace {

// Skip, also during the opening, and the back key stop every routine: nothing types or plays after.
TEST_F(DialogPanel, SkipAndTheBackKeyStopEverythingAndClose) {
    struct Case {
        const char* name;
        double at;
        bool backKey;
    };
    for (const Case& c : {Case{"skip in the opening", 0.1, false}, Case{"skip while typing", 0.8, false},
                          Case{"back key", 0.8, true}}) {
        sounds.clear();
        music.clear();
        UIDialogPanel* panel =
            Play(MakeStory({{"baba", "Dark", "A long line that is still typing.", "night_theme"}}));
        Seconds(c.at);
        if (c.backKey)
            panel->OnEscape();
        else
            ASSERT_TRUE(PanelTest::Press(panel, "root/Dialog/SkipButton"));
        // Taken straight after the stop and compared a second later, so one more typed character
        // would show up as an extra sound.
        const size_t typed = sounds.size();
        Seconds(1.0);
        EXPECT_FALSE(Open(UIDialogPanel::Path)) << c.name;
        EXPECT_EQ(sounds.size(), typed) << c.name;
        // back() on an empty vector is undefined, so the test must end here if no music call was
        // recorded.
        ASSERT_FALSE(music.empty()) << c.name;
        EXPECT_EQ(music.back(), "stop") << c.name;
    }
}

} // namespace
