/*
 * Checks how DialogBo cuts a row's content into sections with their commands, and how StoryBo
 * steps through dialogs and keeps answers. Rows are built in memory, and the sections are turned
 * into short strings so that a whole dialog compares in one expectation. Errors in the content are
 * not thrown but logged, so the parsing tests read them from a LogCapture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/lobby/story/DialogBo.h"
#include "src/lobby/story/StoryBo.h"

namespace {

using Framework::Tables::TableDialog;

TableDialog Row(const std::string& id, const std::string& content) {
    TableDialog row;
    row.Id = id;
    row.Group = "task1";
    row.Content = content;
    return row;
}

// A section written as "commands|speed|colour|text", commands as "type=value=extra" joined by ",".
std::string Describe(const DialogSectionBo& section) {
    // "speed=5|5|world" is one command, a speed of 5 and the text. Without commands the string
    // starts with the bar, as in "|10|Hello ".
    std::string commands;
    for (const DialogCommandBo& c : section.Commands()) {
        if (!commands.empty()) commands += ",";
        // An empty extra leaves out its "=", which tells [[emoji:Happy]], "emoji=Happy", from
        // [[emoji:baba:Happy]], "emoji=baba=Happy".
        commands += c.Type() + "=" + c.Value() + (c.Extra().empty() ? "" : "=" + c.Extra());
    }
    char speed[16];
    // %g writes 10 and not 10.000000, which keeps the expected strings short.
    std::snprintf(speed, sizeof speed, "%g", section.Speed);
    return commands + "|" + speed + "|" + section.RawContent;
}

std::vector<std::string> Describe(const DialogBo& dialog) {
    std::vector<std::string> out;
    for (const DialogSectionBo& s : dialog.Sections())
        out.push_back(Describe(s));
    return out;
}

// One content with the sections it must give, in order. An empty list means that no section comes
// out, as for commands with no text after them.
struct ParseCase {
    const char* content;
    std::vector<std::string> sections;
    const char* error; // part of the error line, or "" for none
};

TEST(DialogParse, ContentIsCutIntoSectionsWithTheirCommands) {
    // A section is the text up to the next command, headed by the commands before it. A colour
    // carries over: in the third case B has "color=red,time=1" although only the time stands
    // before it, and [[color:end]] leaves C with none. A speed does not: after F at 20, G is back
    // at the default 10. A bad number is replaced and logged: 20 for a speed, 0.1 for a time, 0.5
    // for a shake. A valid choice becomes a section whose text is the word "choose", and text
    // behind it is dropped.
    const ParseCase cases[] = {
        {"Hello [[speed:5]]world", {"|10|Hello ", "speed=5|5|world"}, ""},
        {"[[time:1]][[sfx:door]]Knock.", {"time=1,sfx=door|10|Knock."}, ""},
        {"[[color:red]]A[[time:1]]B[[color:end]]C", {"color=red|10|A", "color=red,time=1|10|B", "|10|C"}, ""},
        {"Before[[choose:diary:Yes/No]]", {"|10|Before", "choose=diary=Yes/No|10|choose"}, ""},
        {"[[speed:fast]]Hi", {"speed=20|20|Hi"}, "invalid number|fast at dialog|d1"},
        {"[[emoji:baba:Happy]]A[[emoji:Happy]]B", {"emoji=baba=Happy|10|A", "emoji=Happy|10|B"}, ""},
        // Fields are trimmed; the extra only with exactly three fields.
        {"[[ emoji : baba : Sigh ]]A[[emoji:baba:Sigh:x]]B", {"emoji=baba=Sigh|10|A", "emoji=baba|10|B"}, ""},
        // The last speed wins; commands after the last text are dropped.
        {"[[speed:5]][[speed:40]]Fast[[time:2]]", {"speed=5,speed=40|40|Fast"}, ""},
        // A colour heads the following sections of the dialog and is replaced by a later one.
        {"[[color:#FFD27A]]A[[color:blue]]B", {"color=#FFD27A|10|A", "color=blue|10|B"}, ""},
        {"[[time:soon]]A[[shake:hard]]B[[shake:start]]C[[shake:2]]D",
         {"time=0.1|10|A", "shake=0.5|10|B", "shake=start|10|C", "shake=2|10|D"},
         "invalid number|soon at dialog|d1"},
        // Plain decimals only; a speed of 0 or below would never type.
        {"[[speed:inf]]A[[speed:nan]]B[[speed:0x10]]C[[speed:1e3]]D[[speed:0]]E[[speed:-3]]F[[time:.5]]G",
         {"speed=20|20|A", "speed=20|20|B", "speed=20|20|C", "speed=20|20|D", "speed=20|20|E",
          "speed=20|20|F", "time=.5|10|G"},
         "invalid number|inf at dialog|d1"},
        // The text "choose" is a choice section even without a command (logged: nothing to choose).
        {"choose", {"|10|choose"}, "\"choose\" without a choice command"},
        // Malformed forms: the command is dropped, the text kept.
        {"[[time]]Knock", {"|10|Knock"}, "command without \":\"|time at dialog|d1"},
        {"[[]]Knock", {"|10|Knock"}, "empty command at dialog|d1"},
        {"Hello]] world", {"|10|Hello world"}, "\"]]\" without a command before it"},
        {"[[time:1]]a]]b", {"time=1|10|ab"}, "\"]]\" without a command before it"},
        {"Hi [[time:1", {"|10|Hi ", "|10|time:1"}, "\"[[\" without \"]]\""},
        {"[[choose:diary:Yes/No]]typed",
         {"choose=diary=Yes/No|10|choose"},
         "text after a choice is dropped|typed"},
        {"[[choose:diary]]A", {"choose=diary|10|A"}, "choice without a question id or options"},
        {"[[color:notacolour]]A[[color:#12]]B", {"|10|A", "|10|B"}, "colour the text cannot show|notacolour"},
        {"", {}, ""},
        {"[[time:1]]", {}, ""},
    };
    for (const ParseCase& c : cases) {
        // Opened before the dialog because the content is parsed in the constructor, and anew for
        // each case so that errors of one case cannot satisfy or fail the next.
        Engine::LogCapture log;
        const TableDialog row = Row("d1", c.content);
        const DialogBo dialog(&row);
        EXPECT_EQ(Describe(dialog), c.sections) << c.content;
        if (*c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << c.content;
        } else {
            // A case without an error text must log no error at all, so a new malformed content
            // has to name part of its message.
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << c.content;
        }
    }
}

TEST(DialogParse, AnAnswerDialogPlaysTheVariantOfTheAnswer) {
    struct Case {
        int answer;
        const char* section;
        const char* error;
    };
    // The two variants have indexes 0 and 1. Both 2 and -1 lie outside that range and fall back to
    // variant 0 with an error, so a stale or unset answer still plays something.
    const Case cases[] = {
        {0, "|10|Yes text", ""},
        {1, "emoji=Happy|10|No text", ""},
        {2, "|10|Yes text", "answer 2 of question|diary has no variant; variant 0 plays at dialog|a1"},
        {-1, "|10|Yes text", "has no variant"},
    };
    // The word between "answer_" and the colon is the question id, and "/" parts the variants.
    // Each variant is then cut like a plain content, so its commands belong to it alone.
    const TableDialog row = Row("a1", "answer_diary:Yes text/[[emoji:Happy]]No text");
    for (const Case& c : cases) {
        Engine::LogCapture log;
        DialogBo dialog(&row);
        EXPECT_EQ(dialog.QuestionId(), "diary");
        EXPECT_TRUE(dialog.Sections().empty()) << "an answer is cut only when it plays";
        dialog.ParseByAnswer(c.answer);
        EXPECT_EQ(Describe(dialog), std::vector<std::string>{c.section}) << c.answer;
        if (*c.error) {
            EXPECT_TRUE(log.Contains(c.error)) << c.answer;
        }
        // Reset drops the cut variant, so the same dialog can be cut again for another answer. A
        // plain dialog, in the next test, keeps its sections.
        dialog.Reset();
        EXPECT_TRUE(dialog.Sections().empty());
    }
}

TEST(DialogParse, ResetKeepsThePlainDialogsSections) {
    const TableDialog row = Row("p1", "One[[time:1]]Two");
    DialogBo dialog(&row);
    // Stands for a dialog that has begun to type: Reset must clear this text and leave the two
    // sections in place.
    dialog.Text().AppendText("One");
    dialog.Reset();
    EXPECT_EQ(dialog.Text().DialogText(), "");
    EXPECT_EQ(dialog.Sections().size(), 2u);
    EXPECT_EQ(dialog.GetSection(1)->RawContent, "Two");
    // An index one past the last section gives null and does not fail, so a caller can walk the
    // sections until it gets null.
    EXPECT_EQ(dialog.GetSection(2), nullptr);
}

TEST(StoryRecord, DialogsAdvanceToTheEndAndStayThere) {
    // The rows are declared before the story, so they outlive it; the dialogs are made from
    // pointers to them.
    const TableDialog a = Row("a", "A"), b = Row("b", "B");
    StoryBo story("task1");
    story.AddDialog(DialogBo(&a));
    story.AddDialog(DialogBo(&b));
    story.Start();
    EXPECT_EQ(story.GetCurrentDialog()->Id(), "a");
    EXPECT_FALSE(story.IsCompleted());
    EXPECT_EQ(story.GoNextDialog()->Id(), "b");
    // Stepping off the last dialog gives null and completes the story. A further step changes
    // nothing: the index stays at 2, the number of dialogs, and does not run on.
    EXPECT_EQ(story.GoNextDialog(), nullptr);
    EXPECT_TRUE(story.IsCompleted());
    EXPECT_EQ(story.GoNextDialog(), nullptr);
    EXPECT_EQ(story.DialogIndex(), 2);
    story.SetAnswer("diary", 0);
    // A second answer to the same question replaces the first, and a question without an answer
    // gives nullopt, which a caller can tell from answer 0.
    story.SetAnswer("diary", 1);
    EXPECT_EQ(story.GetAnswer("diary"), 1);
    EXPECT_EQ(story.GetAnswer("friend"), std::nullopt);
}

} // namespace
