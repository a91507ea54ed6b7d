#pragma once
#include <any>
#include <optional>
#include <string>
#include <string_view>

// The first line of a story as a panel shows it before the full dialog player plays it: the speaker's
// name and the text without its bracketed commands.
class StoryPreview {
public:
    struct Line {
        // Empty for the narrator; "我" for the player.
        std::string speaker;
        std::string text;
    };

    // `story` is the story panel's argument (std::shared_ptr<StoryBo>); none for anything else, an
    // empty story or one without dialogs.
    static std::optional<Line> FirstLine(const std::any& story);
    // The text with every "[[...]]" command taken out (an unclosed "[[" and what follows it too).
    static std::string PlainText(std::string_view content);
};
