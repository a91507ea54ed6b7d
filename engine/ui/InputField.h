#pragma once
#include <string>

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Text;
class Image;

// A one-line (or multi-line) text entry: tapping focuses it and starts the platform's text input,
// typed characters are filtered by the content type and the character limit, Backspace deletes, Return
// ends a single-line edit, and tapping elsewhere ends it too. The placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // Characters (code points) allowed; 0 means no limit.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int n);
    ContentType GetContentType() const { return m_contentType; }
    void SetContentType(ContentType t) { m_contentType = t; }
    LineType GetLineType() const { return m_lineType; }
    void SetLineType(LineType t) { m_lineType = t; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool on) { m_readOnly = on; }
    Text* TextComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* g);
    Event<const std::string&>& OnValueChanged() { return m_onValueChanged; }
    Event<const std::string&>& OnEndEdit() { return m_onEndEdit; }

    bool IsFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnSelect(PointerEventData* e) override;
    void OnDeselect(PointerEventData* e) override;
    void OnUpdateSelected() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void DescribeFields(FieldSet<InputField>& f);

private:
    void Set(const std::string& text, bool notify);
    std::string Filter(const std::string& current, const std::string& typed) const;
    bool Accepts(const std::string& current, uint32_t cp) const;
    void UpdateLabel();
    void UpdateCaret();

    std::string m_text;
    int m_characterLimit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_readOnly = false;
    Handle<Text> m_textComponent;
    Handle<Graphic> m_placeholder;
    Handle<Image> m_caret;
    float m_caretBlinkRate = 0.85f;
    double m_focusTime = 0;
    bool m_focused = false;
    Event<const std::string&> m_onValueChanged;
    Event<const std::string&> m_onEndEdit;
};

} // namespace Engine::UI
