/*
 * Cuts the content of a dialog row into sections, each a text with the commands that stood before
 * it. Ordinary content is parsed on construction; answer content only yields its question id there
 * and has no sections until ParseByAnswer picks a variant. Parse makes a section only where there
 * is text, so commands wait in a list for the next text, while a colour carries on over sections
 * until it is ended. Script errors are logged and parsing goes on.
 */
#include "src/lobby/story/DialogBo.h"

#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/RichText.h"

namespace {

// Id and Content return references, so their fallback for a missing row or cell has to outlive the
// call.
const std::string kEmpty;

// Empty parts are kept because positions matter: "[[speed:5]]Hi" cut at "[[" gives "" and
// "speed:5]]Hi", so part 0 is always the text before the first command. The result holds at least
// one part, even for empty input.
std::vector<std::string> SplitKeepEmpty(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.emplace_back(s.substr(start));
            return parts;
        }
        parts.emplace_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

DialogBo::DialogBo(const Framework::Tables::TableDialog* meta) : _meta(meta) {
    Init();
}

const std::string& DialogBo::Id() const {
    return _meta && _meta->Id ? *_meta->Id : kEmpty;
}
const std::string& DialogBo::Content() const {
    return _meta && _meta->Content ? *_meta->Content : kEmpty;
}

void DialogBo::ScriptError(const std::string& what) const {
    Engine::Log::Error("script error|" + what + " at dialog|" + Id());
}

void DialogBo::Init() {
    const std::string& content = Content();
    if (content.starts_with(AnswerPrefix)) {
        _questionId = AnswerQuestionId(content);
        if (_questionId.empty()) ScriptError("answer without a question id");
        if (content.find(':') == std::string::npos) ScriptError("answer without \":\"");
        return;
    }
    Parse(content);
}

std::string DialogBo::AnswerQuestionId(std::string_view content) {
    // Without a ":" the whole content is the head. For "answer_Q1:Yes/No" the head is "answer_Q1"
    // and its second field "Q1".
    const std::string_view head = content.substr(0, content.find(':'));
    const std::vector<std::string> fields = SplitKeepEmpty(head, "_");
    return fields.size() > 1 ? fields[1] : std::string();
}

std::vector<std::string> DialogBo::AnswerVariants(std::string_view content, const std::string& questionId) {
    const std::string marker = std::string(AnswerPrefix) + questionId + ":";
    std::string rest(content);
    // The marker may stand before each variant: "answer_Q1:Yes/answer_Q1:No" becomes "Yes/No" and
    // then two variants. The search resumes at the same position because the erase has moved the
    // following text there.
    for (size_t at = rest.find(marker); at != std::string::npos; at = rest.find(marker, at))
        rest.erase(at, marker.size());
    return SplitKeepEmpty(rest, "/");
}

void DialogBo::ParseByAnswer(int answer) {
    const std::vector<std::string> variants = AnswerVariants(Content(), _questionId);
    // The sign is tested before the cast, which would turn a negative answer into a huge index.
    // Variant 0 always exists, since the split returns at least one part.
    if (answer < 0 || static_cast<size_t>(answer) >= variants.size()) {
        Engine::Log::Error("answer " + std::to_string(answer) + " of question|" + _questionId +
                           " has no variant; variant 0 plays at dialog|" + Id());
        answer = 0;
    }
    Parse(variants[static_cast<size_t>(answer)]);
}

bool DialogBo::IsMarkupColor(std::string_view color) {
    if (color.starts_with('#')) {
        const std::string_view hex = color.substr(1);
        return (hex.size() == 6 || hex.size() == 8) && IsHex(hex);
    }
    // Names are looked up in lower case, so "Red" and "red" count as the same colour.
    std::string lower(color);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return Engine::NamedTextColor(lower).has_value();
}

void DialogBo::Parse(std::string_view content) {
    std::vector<DialogSectionBo> sections;
    // Commands read since the last section was made; the colour below is held apart because it
    // outlives sections.
    std::vector<DialogCommandBo> pending;
    std::optional<DialogCommandBo> color;

    // A "]]" that closes no command is dropped; the text around it is kept.
    auto plainText = [this](std::string_view piece) {
        std::string text;
        const std::vector<std::string> parts = SplitKeepEmpty(piece, CmdEndSeparator);
        if (parts.size() > 1) ScriptError("\"]]\" without a command before it");
        for (const std::string& part : parts)
            text += part;
        return text;
    };

    // "Hi[[speed:5]]there" is cut into "Hi" and "speed:5]]there", which become a section "Hi"
    // without commands and a section "there" with the speed command.
    const std::vector<std::string> pieces = SplitKeepEmpty(content, CmdStartSeparator);
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (piece.empty()) continue;
        std::string text;
        // Only what follows a "[[" can be a command.
        const size_t close = i == 0 ? std::string_view::npos : piece.find(CmdEndSeparator);
        // An unclosed "[[" loses only its brackets; everything after it is shown as text.
        if (i > 0 && close == std::string_view::npos) {
            ScriptError("\"[[\" without \"]]\"");
            text = std::string(piece);
        } else if (close == std::string_view::npos) {
            text = plainText(piece);
        } else {
            const std::string_view commandText = piece.substr(0, close);
            text = plainText(piece.substr(close + 2));
            // A malformed command is dropped alone: the text after its "]]" is already taken and
            // still makes a section.
            if (commandText.find_first_not_of(" \t\r\n") == std::string_view::npos) {
                ScriptError("empty command");
            } else if (commandText.find(':') == std::string_view::npos) {
                ScriptError("command without \":\"|" + std::string(commandText));
            } else {
                DialogCommandBo command = DialogCommandBo::Parse(Id(), commandText);
                if (command.IsColor()) {
                    if (command.Value() == "end") {
                        color.reset();
                    } else if (!IsMarkupColor(command.Value())) {
                        // A colour that cannot be shown also ends the one before it, so the text
                        // that follows has no colour command.
                        ScriptError("colour the text cannot show|" + command.Value());
                        color.reset();
                    } else {
                        color = command;
                    }
                } else {
                    // Read before the move below, which leaves the command's strings unspecified.
                    const bool choice = !command.Chooses().empty();
                    if (command.Type() == DialogCommandBo::LabelChoose && !command.IsValidChoice())
                        ScriptError("choice without a question id or options|" + std::string(commandText));
                    pending.push_back(std::move(command));
                    if (choice) {
                        // A choice is a section of its own; a text in the same piece would type under
                        // the open choice panel.
                        if (!text.empty()) ScriptError("text after a choice is dropped|" + text);
                        text = DialogSectionBo::ChooseText;
                    }
                }
            }
        }
        // Commands without text stay pending and join the next section, so
        // "[[speed:5]][[sfx:a]]Hi" gives one section with both. Commands after the last text reach
        // no section.
        if (text.empty()) continue;
        if (text == DialogSectionBo::ChooseText &&
            (pending.empty() || pending.back().Type() != DialogCommandBo::LabelChoose))
            ScriptError("\"choose\" without a choice command");
        // The running colour is copied to the front of each section: in
        // "[[color:red]]A[[speed:5]]B" both sections start with it.
        if (color) pending.insert(pending.begin(), *color);
        sections.emplace_back(std::move(pending), std::move(text));
        // A moved-from vector has no promised content, so it is emptied before it collects again.
        pending.clear();
    }
    _sections = std::move(sections);
}

void DialogBo::Reset() {
    _textBuilder = TextBuilder();
    // Other dialogs keep their sections, because Reset does not parse them again.
    if (IsAnswer()) _sections.clear();
}

// The pointer goes into the section list and is invalid once Parse replaces the list or Reset
// clears it.
const DialogSectionBo* DialogBo::GetSection(size_t index) const {
    return index < _sections.size() ? &_sections[index] : nullptr;
}
