/*
 * Keeps an edited UTF-8 string and mirrors it into a label, a placeholder and a blinking caret.
 * Typed input passes through Filter, which asks Accepts about each code point, and every change of
 * text ends in Set, which applies the limit, refreshes the visuals and then notifies listeners.
 * Focus is a separate state: selection and clicks switch it on, while deselection, disabling or
 * Return switch it off, and platform text input starts and stops with it. Listeners run inside
 * these calls and may destroy the field.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/app/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {
namespace {
// Code points of a UTF-8 text, with the byte offset where each starts.
std::vector<std::pair<uint32_t, size_t>> CodePoints(const std::string& s) {
    std::vector<std::pair<uint32_t, size_t>> out;
    size_t i = 0;
    while (i < s.size()) {
        size_t start = i;
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length. A byte that cannot lead a sequence counts as
        // one character of its own, so malformed text still advances.
        int len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
        // The mask keeps the payload bits of the lead byte. For C3 A9 it leaves 3, and (3 << 6) |
        // 0x29 gives 0xE9.
        uint32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len && i + k < s.size(); ++k)
            cp = (cp << 6) | (s[i + k] & 0x3F);
        // A sequence cut off by the end of the string stops there instead of running past it.
        i = std::min(s.size(), i + len);
        out.push_back({cp, start});
    }
    return out;
}

// The reverse of CodePoints: 0xE9 becomes C3 A9 again.
void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsDigit(uint32_t c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(uint32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

void InputField::SetCharacterLimit(int n) {
    m_characterLimit = std::max(0, n);
    // Applying the current text again cuts it to the new limit, and listeners hear of it only if
    // something was cut.
    Set(m_text, true);
}

void InputField::SetTextComponent(Text* t) {
    m_textComponent = t;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* g) {
    m_placeholder = g;
    UpdateLabel();
}

// Judges one code point against the text it would be appended to. A minus sign passes only as the
// first character, and a decimal point only if there is none yet.
bool InputField::Accepts(const std::string& current, uint32_t cp) const {
    if (cp < 0x20 && cp != '\n') return false;
    if (cp == '\n' && m_lineType != LineType::MultiLineNewline) return false;
    switch (m_contentType) {
    case ContentType::IntegerNumber:
        return IsDigit(cp) || (cp == '-' && current.empty());
    case ContentType::DecimalNumber:
        return IsDigit(cp) || (cp == '-' && current.empty()) ||
               (cp == '.' && current.find('.') == std::string::npos);
    case ContentType::Pin:
        return IsDigit(cp);
    case ContentType::Alphanumeric:
        return IsDigit(cp) || IsAsciiLetter(cp);
    case ContentType::EmailAddress:
        return cp > 0x20 && cp < 0x7F;
    default:
        return true;
    }
}

// Each accepted character becomes part of the text the next one is judged against, so in a decimal
// field "1.2.3" typed at once ends as "1.23". Rejected characters do not use up the limit, and the
// existing text is not checked again.
std::string InputField::Filter(const std::string& current, const std::string& typed) const {
    std::string out = current;
    int count = static_cast<int>(CodePoints(out).size());
    for (auto [cp, at] : CodePoints(typed)) {
        if (m_characterLimit > 0 && count >= m_characterLimit) break;
        if (!Accepts(out, cp)) continue;
        AppendUtf8(out, cp);
        ++count;
    }
    return out;
}

void InputField::Set(const std::string& text, bool notify) {
    // Text set by code obeys the limit too (cut at a whole character).
    std::string value = text;
    if (m_characterLimit > 0) {
        auto cps = CodePoints(value);
        // The offset of the first surplus character is the length to keep: with limit 2, "aéb" has
        // offsets 0, 1 and 3, so 3 bytes remain.
        if (static_cast<int>(cps.size()) > m_characterLimit) value.resize(cps[m_characterLimit].second);
    }
    if (value == m_text) {
        UpdateLabel();
        return;
    }
    m_text = std::move(value);
    UpdateLabel();
    // This stays last, since a listener may change the text again or destroy the field.
    if (notify) m_onValueChanged.Invoke(m_text);
}

void InputField::UpdateLabel() {
    if (Text* t = m_textComponent.Get()) {
        if (m_contentType == ContentType::Password || m_contentType == ContentType::Pin) {
            // One asterisk per code point, not per byte, so an accented letter shows as a single
            // mark.
            std::string masked(CodePoints(m_text).size(), '*');
            t->SetText(masked);
        } else {
            t->SetText(m_text);
        }
    }
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
    // The caret follows the label's layout, so it is placed after the label has its new text.
    UpdateCaret();
}

void InputField::ActivateInputField() {
    if (m_focused || m_readOnly || !IsInteractable()) return;
    m_focused = true;
    // Restarting the clock makes the caret begin its blink in the visible half.
    m_focusTime = Time::UnscaledTime();
    Input::StartTextInput();
    UpdateCaret();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // The flag drops before the event fires, so a listener that calls this method again returns at
    // once and the edit ends only once.
    m_focused = false;
    Input::StopTextInput();
    UpdateCaret();
    m_onEndEdit.Invoke(m_text);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button != InputButton::Left || !IsInteractable()) return;
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(gameObject(), &e);
}

void InputField::OnPointerClick(PointerEventData& e) {
    // Does nothing if selection has already focused the field; it matters when the field is still
    // selected but its edit has ended.
    if (e.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(PointerEventData* e) {
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(PointerEventData* e) {
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnUpdateSelected() {
    if (!m_focused) return;
    // Set runs listeners that may destroy this object, so the handle is checked after each call
    // before members are touched again.
    Handle<InputField> self(this);
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_text.empty()) {
        auto cps = CodePoints(m_text);
        // Cutting at the start of the last code point removes all its bytes together.
        Set(m_text.substr(0, cps.back().second), true);
        if (!self) return;
    }
    std::string typed = Input::InputString();
    if (!typed.empty()) {
        Set(Filter(m_text, typed), true);
        if (!self) return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (m_lineType == LineType::MultiLineNewline) {
            Set(Filter(m_text, "\n"), true);
        } else if (EventSystem* es = EventSystem::Current();
                   es && es->CurrentSelectedGameObject() == gameObject()) {
            // Clearing the selection ends the edit by way of OnDeselect, keeping selection and
            // focus in step; the branch below serves a field focused without being selected.
            es->SetSelectedGameObject(nullptr);
        } else {
            DeactivateInputField();
        }
    }
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit first, so platform input stops and the end-edit event still fires for a field
    // disabled while typing.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::UpdateCaret() {
    Text* t = m_textComponent.Get();
    if (!t) return;
    // The caret is created on first focus as a child of the label, and takes the label's colour at
    // that moment. It ignores raycasts so that it cannot take clicks meant for the field.
    if (!m_caret && m_focused) {
        GameObject* go = CreateUIObject("Caret", t->gameObject());
        auto* img = go->AddComponent<Image>();
        img->SetRaycastTarget(false);
        img->SetColor(t->Color());
        m_caret = img;
    }
    Image* caret = m_caret.Get();
    if (!caret) return;
    caret->SetEnabled(m_focused);
    if (!m_focused) return;
    auto block = t->Layout(false);
    float scale = t->LayoutScale();
    // An empty label has no line to measure, so 1.2 times the font size is used: 24 for size 20.
    float lineHeight = block->lines.empty() ? t->FontSize() * 1.2f : block->lines.back().height / scale;
    auto* rt = caret->GetRectTransform();
    // Layout values are scaled and grow downwards, so they are divided by the scale and y is
    // negated. At scale 2, a caret end of (40, 10) lands at (20, -5) from the top-left corner.
    rt->Set({0, 1}, {0, 1}, {0, 1}, {block->caretEnd.x / scale, -block->caretEnd.y / scale}, {2, lineHeight});
}

void InputField::LateUpdate() {
    Image* caret = m_caret.Get();
    if (!caret || !m_focused) return;
    // Blink: visible for the first half of each period.
    double t = Time::UnscaledTime() - m_focusTime;
    // At a rate of 0.85, two seconds after focus give 1.7 periods; the remainder 0.7 is past one
    // half, so the caret is hidden. A rate of zero or less keeps it steady.
    bool visible = m_caretBlinkRate <= 0 || std::fmod(t * m_caretBlinkRate, 1.0) < 0.5;
    if (caret->Enabled() != visible) caret->SetEnabled(visible);
}

} // namespace Engine::UI
