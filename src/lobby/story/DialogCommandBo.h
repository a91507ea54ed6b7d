#pragma once
#include <string>
#include <string_view>
#include <vector>

// One bracketed command of a dialog script: its word, value and (for three-field commands) extra.
class DialogCommandBo {
public:
    static constexpr const char* LabelColor = "color";
    static constexpr const char* LabelSpeed = "speed";
    static constexpr const char* LabelTime = "time";
    static constexpr const char* LabelEmoji = "emoji";
    static constexpr const char* LabelSfx = "sfx";
    static constexpr const char* LabelShake = "shake";
    static constexpr const char* LabelChoose = "choose";

    DialogCommandBo() = default;
    // Checks the value as Parse does.
    DialogCommandBo(const std::string& dialogId, std::string type, std::string value, std::string extra);

    // Fields split at ":" and trimmed; the extra only when there are exactly three. The caller has
    // made sure the text holds a ":".
    static DialogCommandBo Parse(const std::string& dialogId, std::string_view text);

    // Replaces a bad number of "speed", "time" or "shake" (logged with the dialog's id).
    void CheckValue(const std::string& dialogId);

    bool IsColor() const { return _type == LabelColor; }
    // The options of a "choose" command, empty ones left out; empty for any other word.
    std::vector<std::string> Chooses() const;
    // A choice the player can answer: a question id and at least one option.
    bool IsValidChoice() const { return _type == LabelChoose && !_value.empty() && !Chooses().empty(); }

    const std::string& Type() const { return _type; }
    const std::string& Value() const { return _value; }
    const std::string& Extra() const { return _extra; }

    // A plain decimal ("12", "-0.5", "3."): no exponent, no "inf"/"nan", no hex.
    static bool IsNumber(std::string_view text);
    // The value of a text IsNumber accepts; 0 for anything else.
    static double ToNumber(std::string_view text);

private:
    std::string _type;
    std::string _value;
    std::string _extra;
};
