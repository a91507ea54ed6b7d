/*
 * Checks UIStoryPanel from opening to close: typing, taps, backgrounds, speakers, sounds, choices
 * and music. A test shows the panel with a fixture story, waits until the arrow appears, and moves
 * on with a tap or OnNext. Loops over cases close the panel before the next one. What the screen
 * does not tell, such as a veil that has run, is read from the log or from the fixture's recorded
 * lists.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "src/lobby/story/UISimpleChoose.h"
#include "src/lobby/story/UIStoryPanel.h"
#include "tests/lobby/story/StoryFixture.h"

namespace {

using StoryTest::Line;

class StoryPanel : public StoryTest::Fixture {
protected:
    UIStoryPanel* Play(const std::shared_ptr<StoryBo>& story) {
        return Show<UIStoryPanel>(UIStoryPanel::Path, UIArgs{std::any(story)});
    }
    bool Typed(UIStoryPanel* panel) const { return PanelTest::Shown(panel, "root/Dialog/NextArrow"); }
    // Steps until the current dialog has typed all of it; the seconds from its first character.
    double TypingTime(UIStoryPanel* panel) {
        // start stays -1 while the text box is empty, so the opening is not counted. The loop
        // steps single frames, which makes the result exact to about 1/60 s.
        int start = -1, frame = 0;
        for (; frame < 60 * 20 && !Typed(panel); ++frame) {
            if (start < 0 && !PanelTest::TextAt(panel, "root/TextPanel/Text").empty()) start = frame;
            rt.StepFrames(1);
        }
        EXPECT_TRUE(Typed(panel)) << "never finished typing";
        return (frame - start) / 60.0;
    }
    // Gives up after 1200 frames without failing, so a test should check the text or the arrow
    // afterwards. It can follow OnNext directly because the previous dialog's arrow is hidden by
    // then.
    void WaitTyped(UIStoryPanel* panel) {
        for (int frame = 0; frame < 60 * 20 && !Typed(panel); ++frame)
            rt.StepFrames(1);
    }
};

TEST_F(StoryPanel, TypingTimeIsCharactersOverSpeed) {
    struct Case {
        const char* content;
        const char* nickname;
        double seconds;
        const char* shown;
    };
    // Unlike UIDialogPanel with its 20 characters a second, this panel defaults to 10, so 20
    // characters take 2.0 s. The Chinese line also has 20 characters and takes the same time,
    // which shows that characters count and not bytes. The nickname counts with its own length:
    // the fourth text becomes 24 characters, 2.4 s. In the last one the angle brackets turn into
    // full-width signs, so no markup arises, and 11 characters at 20 a second take 0.55 s.
    const Case cases[] = {
        {"Twenty characters!!!", "", 2.0, "Twenty characters!!!"},
        {"[[speed:40]]Twenty characters!!!", "", 0.5, "Twenty characters!!!"},
        {"灯笼在山谷里亮了起来我们一起点亮它们吧好", "", 2.0, "灯笼在山谷里亮了起来我们一起点亮它们吧好"},
        // The nickname goes in before the time is counted, and as plain text.
        {"Hi player_name!", "Robin Lantern-Keeper", 2.4, "Hi Robin Lantern-Keeper!"},
        {"[[speed:20]]Hi player_name", "<b>x</b>", 0.55, "Hi ＜b＞x＜/b＞"},
    };
    for (const Case& c : cases) {
        UserLogic::Inst()->User.NickName(c.nickname);
        UIStoryPanel* panel = Play(MakeStory({{"baba", "Dark", c.content}}));
        const double t = TypingTime(panel);
        // The margin is three frames at 60 a second, less than one character at the default speed.
        EXPECT_NEAR(t, c.seconds, 0.05) << c.content;
        EXPECT_EQ(PanelTest::TextAt(panel, "root/TextPanel/Text"), c.shown) << c.content;
        EXPECT_TRUE(panel->_nextBtn->IsInteractable());
        panel->OnSkip();
        Settle();
    }
}

TEST_F(StoryPanel, SectionsBuildUpInOneBoxEachInItsColour) {
    UIStoryPanel* panel =
        Play(MakeStory({{"baba", "Dark", "[[speed:100]]A[[color:#FFD27A]]B[[color:end]]C"}}));
    WaitTyped(panel);
    // The colour tags close around B alone. "A" stays in the box as later sections arrive, so a
    // section adds to the text and does not replace it.
    EXPECT_EQ(PanelTest::TextAt(panel, "root/TextPanel/Text"), "A<color=#FFD27A>B</color>C");
}

TEST_F(StoryPanel, TheBoxTakesNoTapUntilTypedAndATapAtItsCentreAdvances) {
    auto story =
        MakeStory({{"baba", "Dark", "[[speed:40]]First line."}, {"baba", "Dark", "[[speed:40]]Second."}});
    UIStoryPanel* panel = Play(story);
    Seconds(0.7);
    // The tap itself must succeed here although the dialog stays at index 0: what is checked is
    // that the panel ignores it.
    ASSERT_TRUE(PanelTest::Tap(rt, panel, "root/Dialog"));
    EXPECT_EQ(story->DialogIndex(), 0) << "a tap while typing does nothing";
    WaitTyped(panel);
    ASSERT_TRUE(PanelTest::Tap(rt, panel, "root/Dialog"));
    // Read straight after the tap, so the index must move at once and not after some closing
    // animation.
    EXPECT_EQ(story->DialogIndex(), 1);
    WaitTyped(panel);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/TextPanel/Text"), "Second.");
}

TEST_F(StoryPanel, AVeilRunsOnlyWhenTheBackgroundNameChanges) {
    struct Case {
        const char* from;
        const char* to;
        bool veil;
    };
    // Names are compared as they stand, so going from "home" to an empty name runs the veil while
    // two empty names do not.
    const Case cases[] = {
        {"street_night", "street_night", false},
        {"home", "", true},
        {"Dark", "Dark", false},
        {"Dark", "workshop", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        // Captures from before the story opens, so the first dialog's background must not log a
        // veil either: the first case expects none over its whole run.
        Engine::LogCapture log;
        UIStoryPanel* panel =
            Play(MakeStory({{"baba", c.from, "[[speed:100]]One"}, {"baba", c.to, "[[speed:100]]Two"}}));
        WaitTyped(panel);
        panel->OnNext();
        Seconds(0.6);
        EXPECT_EQ(log.Contains("Enter ChangeBg"), c.veil) << c.from << " -> " << c.to;
        WaitTyped(panel);
        EXPECT_EQ(panel->BgName(), c.to);
        // The veil must be gone once the text is typed, or it would cover the dialog.
        EXPECT_FALSE(PanelTest::Shown(panel, "root/Mask"));
        panel->OnSkip();
        Settle();
    }
}

TEST_F(StoryPanel, PlateAndFigureFollowTheSpeaker) {
    struct Case {
        const char* roleId;
        const char* content;
        const char* plate; // "" hidden
        bool figure;
    };
    // A role without a known entry, "nobody", is treated like the narrator: neither plate nor
    // figure. The player has a plate but the figure is left out of the check below.
    const Case cases[] = {
        {"player", "[[emoji:Happy]]Me.", "我", false},
        {"", "Narrated.", "", false},
        {"baba", "[[emoji:Happy]]Papa.", "Papa Oren", true},
        {"nobody", "Who?", "", false},
    };
    for (const Case& c : cases) {
        UIStoryPanel* panel = Play(MakeStory({{c.roleId, "Dark", c.content}}));
        // Long enough for the opening to be over, so the plate is already set.
        Seconds(0.7);
        EXPECT_EQ(PanelTest::Shown(panel, "root/Dialog/Name"), *c.plate != 0) << c.roleId;
        if (*c.plate) EXPECT_EQ(PanelTest::TextAt(panel, "root/Dialog/Name/Txt"), c.plate);
        // Emoji commands run as the text is typed, so the figure is looked at only after the end.
        WaitTyped(panel);
        // The player's dialog hides the figure only when it starts; an emoji shows it again.
        if (std::string(c.roleId) != "player")
            EXPECT_EQ(PanelTest::Shown(panel, "root/Figure"), c.figure) << c.roleId;
        if (c.figure) EXPECT_EQ(panel->_figure->RoleId(), c.roleId);
        panel->OnSkip();
        Settle();
    }
}

TEST_F(StoryPanel, TheTypingSoundIsTheRoleLastShownByAnEmoji) {
    struct Case {
        const char* roleId;
        const char* content;
        const char* sound;
    };
    // Naming a role in the emoji takes that role's sound although another one speaks. With no
    // emoji the general sound plays, even for a speaker who has a sound of his own; UIDialogPanel
    // differs here and uses the speaker's.
    const Case cases[] = {
        {"baba", "[[emoji:Happy]]Hi", "Audio/Sound/type_baba"},
        {"baba", "Hi", "Audio/Sound/sfx_da"},
        {"baba", "[[emoji:xiaomei:Happy]]Hi", "Audio/Sound/type_xiaomei"},
    };
    for (const Case& c : cases) {
        sounds.clear();
        UIStoryPanel* panel = Play(MakeStory({{c.roleId, "Dark", c.content}}));
        WaitTyped(panel);
        EXPECT_EQ(CountSounds(c.sound), 2) << c.content;
        // "Hi" gives one sound for each character. The total of 2 also rules out a second sound
        // beside the expected one.
        EXPECT_EQ(static_cast<int>(sounds.size()), 2) << c.content;
        panel->OnSkip();
        Settle();
    }
}

TEST_F(StoryPanel, AChoiceEndsItsDialogAndItsAnswerPicksTheVariant) {
    // The choice ends the first dialog, so "Never typed" is dropped. The second dialog holds two
    // variants, each with its own speed command, since a speed written in one does not reach the
    // other.
    auto story =
        MakeStory({{"xiaomei", "Dark", "[[speed:100]]Keep writing?[[choose:diary:Yes/No]]Never typed"},
                   {"xiaomei", "Dark", "answer_diary:[[speed:100]]Glad!/[[speed:100]]Pity."}});
    UIStoryPanel* panel = Play(story);
    // 13 characters at 100 a second take 0.13 s, which leaves the rest of the time for the opening
    // and for the choice panel.
    Seconds(1.2);
    auto* choose = dynamic_cast<UISimpleChoose*>(ui->GetUI(UISimpleChoose::Path));
    ASSERT_NE(choose, nullptr);
    EXPECT_FALSE(PanelTest::Shown(panel, "root/Dialog"));
    // A dialog that ends in a choice shows no arrow: the way on is the answer, not a tap.
    EXPECT_FALSE(Typed(panel));
    EXPECT_EQ(PanelTest::TextAt(choose, "root/bg/Items/Item0/Text"), "1:Yes");
    EXPECT_EQ(PanelTest::TextAt(choose, "root/bg/Items/Item1/Text"), "2:No");
    EXPECT_TRUE(PanelTest::Shown(choose, "root/dialog"));
    EXPECT_EQ(PanelTest::TextAt(choose, "root/dialog/Bg/Text"), "Will a different answer change the story?");
    // Item1 is the second option, so the stored answer is 1 and the variant after the "/" plays,
    // "Pity."
    ASSERT_TRUE(PanelTest::Press(choose, "root/bg/Items/Item1"));
    Settle();
    EXPECT_EQ(story->GetAnswer("diary"), 1);
    EXPECT_TRUE(PanelTest::Shown(panel, "root/Dialog"));
    WaitTyped(panel);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/TextPanel/Text"), "Pity.");
}

TEST_F(StoryPanel, AQuestionClosedUnansweredPlaysVariantZero) {
    Engine::LogCapture log;
    auto story = MakeStory({{"xiaomei", "Dark", "[[choose:diary:Yes/No]]"},
                            {"xiaomei", "Dark", "answer_diary:[[speed:100]]Glad!/[[speed:100]]Pity."}});
    UIStoryPanel* panel = Play(story);
    Seconds(1.0);
    BaseUI* choose = ui->GetUI(UISimpleChoose::Path);
    ASSERT_NE(choose, nullptr);
    // Closes the question without storing an answer. The story must still go on and not wait for
    // one.
    choose->OnEscape();
    Settle();
    WaitTyped(panel);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/TextPanel/Text"), "Glad!");
    // The message names d2 because the fixture numbers its rows from 1 and the answering dialog is
    // the second.
    EXPECT_TRUE(log.Contains("question|diary has no answer; variant 0 plays at dialog|d2"));
}

TEST_F(StoryPanel, BrokenChoicesAndEmptyDialogsEndTheirDialogWithTheArrow) {
    // In turn: a choice without options, one with an empty question id, the bare word without a
    // command, and a command with no text, which gives no section. A panel that waited for an
    // answer or for typing would hang on these.
    const char* contents[] = {"[[choose:diary]]", "[[choose::A/B]]", "choose", "[[time:1]]"};
    for (const char* content : contents) {
        UIStoryPanel* panel = Play(MakeStory({{"baba", "Dark", content}}));
        Seconds(2.0);
        EXPECT_TRUE(Typed(panel)) << content;
        EXPECT_EQ(ui->GetUI(UISimpleChoose::Path), nullptr) << content;
        // The story has a single dialog, so going on from it must close the panel.
        panel->OnNext();
        Settle();
        EXPECT_FALSE(Open(UIStoryPanel::Path)) << content;
    }
}

TEST_F(StoryPanel, SkipBackKeyAndAnEmptyStoryCloseAfterTheFinishAndStopEverything) {
    struct Case {
        const char* name;
        double at; // seconds after opening
        int how;   // 0 skip button, 1 back key, 2 no story
    };
    // The two times aim at different phases: 0.1 s falls into the opening, 0.8 s into the typing.
    const Case cases[] = {{"skip in the first dialog", 0.8, 0},
                          {"skip in the opening", 0.1, 0},
                          {"back key", 0.8, 1},
                          {"no story", 0.0, 2}};
    for (const Case& c : cases) {
        music.clear();
        sounds.clear();
        int closed = 0;
        UIStoryPanel* panel =
            c.how == 2
                ? Show<UIStoryPanel>(UIStoryPanel::Path, UIArgs{std::any(std::shared_ptr<StoryBo>())})
                : Play(MakeStory({{"baba", "Dark", "A long line that is still typing.", "night_theme"}}));
        // Added after Show, so the close has to come later than that to be counted, also for the
        // missing story.
        panel->OnCloseLister.Add([&closed] { ++closed; });
        Seconds(c.at);
        if (c.how == 0) ASSERT_TRUE(PanelTest::Press(panel, "root/Dialog/SkipButton"));
        if (c.how == 1) panel->OnEscape();
        // A second skip during the finish must change nothing; if it started another close, the
        // count below would be 2.
        if (c.how < 2) panel->OnSkip();
        Seconds(0.2);
        // The finish takes a moment: the panel is still open 0.2 s after the skip and closed by
        // 0.32 s.
        EXPECT_TRUE(Open(UIStoryPanel::Path)) << c.name;
        Seconds(0.12);
        EXPECT_FALSE(Open(UIStoryPanel::Path)) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
        // Three seconds would be time for some 30 characters at the default speed, so a typing
        // routine left running would add sounds.
        const size_t soundsAtClose = sounds.size();
        Seconds(3);
        EXPECT_EQ(sounds.size(), soundsAtClose) << c.name << ": nothing types after the close";
        // Without a story no music needs to have been touched, so the list may be empty and back()
        // would be undefined.
        if (c.how < 2) {
            ASSERT_FALSE(music.empty()) << c.name;
            EXPECT_EQ(music.back(), "stop") << c.name;
        }
    }
}

TEST_F(StoryPanel, MusicChangesOnlyWhenTheDialogsMusicDiffers) {
    UIStoryPanel* panel = Play(MakeStory({{"baba", "Dark", "[[speed:100]]A", "night_theme"},
                                          {"baba", "Dark", "[[speed:100]]B", "night_theme"},
                                          {"baba", "Dark", "[[speed:100]]C", ""}}));
    // Moves from the first dialog to the third, letting each type out first.
    for (int i = 0; i < 2; ++i) {
        WaitTyped(panel);
        panel->OnNext();
    }
    WaitTyped(panel);
    // The second dialog has the same music and adds no entry, so the track is not restarted. The
    // third has none and stops it. Names are played from under Audio/DialogMusic/.
    EXPECT_EQ(music, (std::vector<std::string>{"Audio/DialogMusic/night_theme", "stop"}));
}

} // namespace
