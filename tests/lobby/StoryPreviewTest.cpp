/*
 * Checks how a story is cut down to what a preview can show: PlainText takes the [[...]] commands
 * out of a content string, and FirstLine turns the first dialog of a story into a speaker and a
 * text. The first test works on plain strings, the second builds a one-dialog StoryBo over a role
 * table of its own, and the last one passes arguments that hold no line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryPreview.h"
#include "tests/storage/TableFixtures.h"

namespace {

TEST(StoryPreviewTest, CommandsAreTakenOutOfTheText) {
    // An opening "[[" without its "]]" swallows the rest, so "Cut [[speed:5" leaves "Cut ", while
    // a lone "]]" is ordinary text and stays.
    const struct {
        const char* content;
        const char* text;
    } cases[] = {
        {"Hello [[speed:5]]world", "Hello world"},
        {"[[time:1]][[sfx:door]]Knock.", "Knock."},
        {"[[color:red]]A[[time:1]]B[[color:end]]C", "ABC"},
        {"Before[[choose:diary:Yes/No]]", "Before"},
        {"Cut [[speed:5", "Cut "},
        {"a ]] b", "a ]] b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StoryPreview::PlainText(c.content), c.text) << c.content;
}

TEST(StoryPreviewTest, TheFirstDialogGivesTheSpeakerAndTheText) {
    // Only "baba" has a role row. "player" is named without one, and "stranger" must still give a
    // line with its text.
    StorageTest::TableTexts texts(
        std::map<std::string, std::string>{{"Table/Role", R"([{"Id": "baba", "Name": "Papa Oren"}])"}});
    const struct {
        const char* role;
        const char* content;
        const char* speaker;
        const char* text;
    } cases[] = {
        {"baba", "[[emoji:Happy]]Welcome home.", "Papa Oren", "Welcome home."},
        {"player", "Hi.", "我", "Hi."},
        {"", "Night fell.", "", "Night fell."},
        {"stranger", "Who?", "", "Who?"},
        {"baba", "answer_diary:Yes/No", "Papa Oren", ""},
    };
    for (const auto& c : cases) {
        Framework::Tables::TableDialog row;
        row.RoleId = c.role;
        row.Content = c.content;
        auto story = std::make_shared<StoryBo>("task1");
        story->AddDialog(DialogBo(&row));
        const auto line = StoryPreview::FirstLine(std::any(story));
        ASSERT_TRUE(line.has_value()) << c.content;
        EXPECT_EQ(line->speaker, c.speaker) << c.content;
        EXPECT_EQ(line->text, c.text) << c.content;
    }
}

TEST(StoryPreviewTest, NoStoryGivesNoLine) {
    // The argument is type-erased, so an empty any, a null story, a story without dialogs and a
    // value of another type must all end in nullopt, not in a throw.
    EXPECT_FALSE(StoryPreview::FirstLine(std::any()).has_value());
    EXPECT_FALSE(StoryPreview::FirstLine(std::any(std::shared_ptr<StoryBo>())).has_value());
    EXPECT_FALSE(StoryPreview::FirstLine(std::any(std::make_shared<StoryBo>("task1"))).has_value());
    EXPECT_FALSE(StoryPreview::FirstLine(std::any(std::string("task1"))).has_value());
}

} // namespace
