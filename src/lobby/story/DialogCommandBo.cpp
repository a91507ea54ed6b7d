/*
 * Turns the inside of one bracketed command into a type, a value and an extra. Parse hands its
 * fields to the constructor, which ends in CheckValue, so a bad number is replaced before others
 * read the command. IsNumber defines the accepted syntax, and both CheckValue and ToNumber rely on
 * it.
 */
#include "src/lobby/story/DialogCommandBo.h"

#include <cctype>
#include <charconv>

#include "engine/core/Log.h"

namespace {

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

// The loop runs one step past the end to add the last field, so even empty input gives one field
// and Parse may read fields[0]. The views point into the input, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

DialogCommandBo::DialogCommandBo(const std::string& dialogId, std::string type, std::string value,
                                 std::string extra)
    : _type(std::move(type)), _value(std::move(value)), _extra(std::move(extra)) {
    CheckValue(dialogId);
}

DialogCommandBo DialogCommandBo::Parse(const std::string& dialogId, std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ':');
    std::string type = Trim(fields[0]);
    std::string value = fields.size() > 1 ? Trim(fields[1]) : std::string();
    // "choose:q1:Yes/No" gives the value "q1" and the extra "Yes/No". A fourth field leaves the
    // extra empty, so a ":" inside an option leaves the choice without options.
    std::string extra = fields.size() == 3 ? Trim(fields[2]) : std::string();
    return DialogCommandBo(dialogId, std::move(type), std::move(value), std::move(extra));
}

void DialogCommandBo::CheckValue(const std::string& dialogId) {
    const char* replacement = nullptr;
    // Shake takes the words "start" and "end" besides a number. Types not named here pass with
    // whatever value they have.
    if (_type == LabelShake) {
        if (_value != "start" && _value != "end" && !IsNumber(_value)) replacement = "0.5";
    } else if (_type == LabelSpeed) {
        // A speed of 0 or below would type nothing, ever.
        if (!IsNumber(_value) || ToNumber(_value) <= 0) replacement = "20";
    } else if (_type == LabelTime) {
        if (!IsNumber(_value)) replacement = "0.1";
    }
    if (!replacement) return;
    // Logged before the replacement, so the log shows the rejected value.
    Engine::Log::Error("invalid number|" + _value + " at dialog|" + dialogId);
    _value = replacement;
}

std::vector<std::string> DialogCommandBo::Chooses() const {
    std::vector<std::string> options;
    if (_type != LabelChoose) return options;
    for (std::string_view part : Split(_extra, '/'))
        if (!part.empty()) options.emplace_back(part);
    return options;
}

bool DialogCommandBo::IsNumber(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    int digits = 0, dots = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && dots == 0)
            ++dots;
        else
            return false;
    }
    // At least one digit is required, so "", "-" and "." fail while "3." and ".5" pass.
    return digits > 0;
}

double DialogCommandBo::ToNumber(std::string_view text) {
    if (!IsNumber(text)) return 0;
    // std::from_chars does not accept a leading "+"; left in place, "+5" would read as 0.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
