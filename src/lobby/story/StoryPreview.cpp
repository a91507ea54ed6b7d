/*
 * Turns the story panel's argument into one speaker and one line of plain text, using the first
 * dialog's table row and the role table.
 */
#include "src/lobby/story/StoryPreview.h"

#include <memory>

#include "src/lobby/story/StoryBo.h"
#include "src/tables/Table.h"

// Copies what lies between commands: "Hi [[x]]there" gives "Hi there".
std::string StoryPreview::PlainText(std::string_view content) {
    std::string text;
    size_t at = 0;
    while (at < content.size()) {
        const size_t open = content.find("[[", at);
        if (open == std::string_view::npos) {
            text.append(content.substr(at));
            break;
        }
        text.append(content.substr(at, open - at));
        const size_t close = content.find("]]", open + 2);
        if (close == std::string_view::npos) break;
        at = close + 2;
    }
    return text;
}

std::optional<StoryPreview::Line> StoryPreview::FirstLine(const std::any& story) {
    // The pointer form of any_cast yields null for another type instead of throwing, so a wrong
    // argument ends in nullopt.
    const auto* held = std::any_cast<std::shared_ptr<StoryBo>>(&story);
    if (!held || !*held || (*held)->Dialogs.empty()) return std::nullopt;
    const Framework::Tables::TableDialog* row = (*held)->Dialogs.front().Meta();
    if (!row) return std::nullopt;
    Line line;
    const std::string roleId = row->RoleId.value_or("");
    if (roleId == "player") {
        line.speaker = "我";
    } else if (!roleId.empty()) {
        // An id without a role row leaves the speaker empty, which looks the same as the narrator.
        if (const Framework::Tables::TableRole* role = Table::Role.Get(roleId))
            line.speaker = role->Name.value_or("");
    }
    const std::string content = row->Content.value_or("");
    // An answer dialog plays the variant of an answer given earlier in the story, never as a first line.
    if (content.starts_with("answer_")) return line;
    line.text = PlainText(content);
    return line;
}
