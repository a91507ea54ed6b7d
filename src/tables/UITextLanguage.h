#pragma once
#include <functional>
#include <string>

namespace Framework::Tables {

// The text widget a localiser writes to; the UI layer adapts its text component to this.
class ILocalisedText {
public:
    virtual ~ILocalisedText() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

// Localises one text widget when created: a widget authored as "@" + id shows that id's text in the
// current language; a `langKey` set on the template wins whatever the authored text is.
class UITextLanguage {
public:
    std::string langKey;
    ILocalisedText* text = nullptr;
    // Finds the text widget on the same object when `text` is not set; supplied by the UI layer.
    std::function<ILocalisedText*()> findTextOnObject;

    void Refresh();
};

} // namespace Framework::Tables
