/*
 * Types pieces of text into a text box with an integer tween that runs over character indices.
 * Play cuts the piece into characters and starts the tween, each tween step calls TypeUpTo, and
 * that extends the typed part and has Show rebuild the whole box. What earlier pieces left is kept
 * as a prefix, so pieces add up until Clear.
 */
#include "src/lobby/story/TextTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(TextTween)

void TextTween::Awake() {
    if (!_text.Get()) _text = gameObject()->GetComponent<Engine::UI::Text>();
}

void TextTween::OnDestroy() {
    _tween.Kill();
}

std::vector<std::string_view> TextTween::Characters(std::string_view text) {
    std::vector<std::string_view> chars;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length: 0xE6 shifted right by 4 is 0xE, so three
        // bytes.
        size_t len = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 1;
        if (i + len > text.size()) len = 1;
        // A wrong follow-up byte cuts the length to 1, which ends this loop too; the next round
        // starts at the byte after.
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) len = 1;
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

void TextTween::Play(const std::string& text, float duration, const std::string& color,
                     std::function<void(int)> onChar, std::function<void()> onComplete) {
    // A piece still being typed is first shown in full, since the new piece continues from its end
    // value.
    if (_tween.IsActive()) {
        _tween.Kill();
        if (auto* t = _text.Get()) t->SetText(_endValue);
        Engine::Log::Info("Previous tween not completed!");
    }
    _prevValue = _endValue;
    _builder.clear();
    _pieceText = text;
    // The characters are views into _pieceText, so they are cut from the member and not from the
    // argument, which may be gone while the tween runs.
    _chars = Characters(_pieceText);
    _typed = 0;
    _onChar = std::move(onChar);
    _colorBody = color.empty() ? std::string() : "<color=" + color + ">" + MARK + "</color>";
    if (_colorBody.empty()) {
        _endValue = _prevValue + text;
    } else {
        std::string body = _colorBody;
        body.replace(body.find(MARK), std::string_view(MARK).size(), text);
        _endValue = _prevValue + body;
    }
    // Five characters tween from 0 to 4. Empty text gives -1, so the tween stays at 0, types
    // nothing and still completes.
    const int last = static_cast<int>(_chars.size()) - 1;
    Engine::Handle<TextTween> self(this);
    _tween = Engine::Tween::Int(0, last < 0 ? 0 : last, duration < 0 ? 0 : duration,
                                [self](int index) {
                                    if (TextTween* me = self.Get()) me->TypeUpTo(index);
                                })
                 .SetEase(Engine::Ease::Linear)
                 .SetLink(gameObject())
                 .OnComplete([self, last, onComplete = std::move(onComplete)] {
                     // Types whatever the last tween step left over before the caller hears of
                     // completion.
                     if (TextTween* me = self.Get()) me->TypeUpTo(last);
                     if (onComplete) onComplete();
                 });
}

void TextTween::TypeUpTo(int index) {
    _currentValue = index;
    // An index that was typed before does nothing, so frames that repeat it give no second onChar.
    // A jump from 2 to 5 types three characters and calls onChar once, with 5.
    if (index < _typed || _typed >= static_cast<int>(_chars.size())) return;
    while (_typed <= index && _typed < static_cast<int>(_chars.size()))
        _builder += _chars[static_cast<size_t>(_typed++)];
    Show();
    if (_onChar) _onChar(index);
}

void TextTween::Show() {
    auto* t = _text.Get();
    if (!t) return;
    if (_colorBody.empty()) {
        t->SetText(_prevValue + _builder);
        return;
    }
    std::string body = _colorBody;
    body.replace(body.find(MARK), std::string_view(MARK).size(), _builder);
    t->SetText(_prevValue + body);
}

void TextTween::Clear() {
    _tween.Kill();
    _builder.clear();
    _prevValue.clear();
    _endValue.clear();
    _chars.clear();
    _pieceText.clear();
    _typed = 0;
    _onChar = nullptr;
    if (auto* t = _text.Get()) t->SetText("");
}
