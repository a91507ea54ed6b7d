#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/lobby/story/DialogSectionBo.h"
#include "src/tables/DialogTables.h"

// One dialog of a story: its table row and the sections its content is cut into. An answer dialog
// ("answer_Q:V0/V1") is cut only when it is played, from the variant of the player's answer.
class DialogBo {
public:
    static constexpr const char* CmdStartSeparator = "[[";
    static constexpr const char* CmdEndSeparator = "]]";
    static constexpr const char* AnswerPrefix = "answer_";

    // The text typed so far of the dialog being played.
    class TextBuilder {
    public:
        void AppendText(std::string_view text) { m_text += text; }
        const std::string& DialogText() const { return m_text; }

    private:
        std::string m_text;
    };

    // `meta` outlives the dialog (the loaded table's row).
    explicit DialogBo(const Framework::Tables::TableDialog* meta);

    void Init();
    // Cuts a content text into sections (replacing the list). Script errors are logged with the row's
    // id; what can be kept of the text is kept.
    void Parse(std::string_view content);
    // Parses the variant of an answer; an index without a variant plays variant 0 (logged).
    void ParseByAnswer(int answer);
    // Renews the text; an answer dialog also forgets its sections, so the next play cuts its variant anew.
    void Reset();

    const DialogSectionBo* GetSection(size_t index) const;
    void StartColor(std::string color) { _color = std::move(color); }

    const std::vector<DialogSectionBo>& Sections() const { return _sections; }
    const std::string& QuestionId() const { return _questionId; }
    bool IsAnswer() const { return !_questionId.empty(); }
    const Framework::Tables::TableDialog* Meta() const { return _meta; }
    TextBuilder& Text() { return _textBuilder; }
    const std::string& Color() const { return _color; }
    const std::string& Id() const;
    const std::string& Content() const;

    // A colour the text widget's colour markup takes: "#rrggbb", "#rrggbbaa" or a colour name.
    static bool IsMarkupColor(std::string_view color);
    // The question id of an answer content: the second "_" field of the text before the first ":".
    static std::string AnswerQuestionId(std::string_view content);
    // The variants of an answer content (the text after its "answer_Q:" cut at "/").
    static std::vector<std::string> AnswerVariants(std::string_view content, const std::string& questionId);

private:
    void ScriptError(const std::string& what) const;

    std::vector<DialogSectionBo> _sections;
    TextBuilder _textBuilder;
    std::string _questionId;
    std::string _color;
    const Framework::Tables::TableDialog* _meta;
};
