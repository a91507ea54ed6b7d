#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Text.h"

// The typewriter of the story panel: each piece of text is appended a whole character at a time over
// its duration, inside its own colour, after what the earlier pieces of the dialog left in the box.
class TextTween : public Engine::Component {
public:
    static constexpr const char* MARK = "_content_";

    Engine::Handle<Engine::UI::Text> _text;

    void Awake() override;
    void OnDestroy() override;

    // Starts typing `text` over `duration` seconds; `onChar` gets the index of each step that typed
    // something, `onComplete` runs when the last character is in.
    void Play(const std::string& text, float duration, const std::string& color,
              std::function<void(int)> onChar, std::function<void()> onComplete);
    void Clear();

    bool IsTyping() const { return _tween.IsActive(); }
    const std::string& EndValue() const { return _endValue; }

    // The UTF-8 characters of a text, each as its bytes; a broken sequence counts byte by byte.
    static std::vector<std::string_view> Characters(std::string_view text);

    LV_FIELDS(TextTween, _text)

private:
    void Show();
    void TypeUpTo(int index);

    int _currentValue = 0;
    std::string _builder;
    std::string _prevValue;
    std::string _endValue;
    Engine::Tween _tween;
    std::string _colorBody;
    std::vector<std::string_view> _chars;
    std::string _pieceText;
    int _typed = 0;
    std::function<void(int)> _onChar;
};
