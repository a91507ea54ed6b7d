/*
 * Turns the text of an input script into a list of steps, or into one error message naming the
 * line at fault. Load reads the file up to a size limit, Parse cuts it into lines, and each line
 * that is neither blank nor a comment is split into arguments and checked against the step its
 * first word names. Parsing is all or nothing: the first bad line discards the steps before it.
 * Nothing is executed here, so a script can be rejected before it has had an effect.
 */
#include "engine/app/InputScript.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool IsBlank(char c) {
    // Counting the carriage return as a blank lets files with CRLF line ends parse like the
    // others.
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits a line into arguments; a quoted argument keeps its blanks. `rest` receives, for each argument,
// the raw text from its start to the end of the line (for steps that take the rest of the line).
bool Tokenize(std::string_view line, std::vector<std::string>& args, std::vector<std::string_view>& rest,
              std::string& problem) {
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i >= line.size()) return true;
        // Pushed together with args, so both lists share indexes. The views point into the line
        // and are valid only as long as its text is.
        rest.push_back(line.substr(i));
        std::string arg;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash escapes only a quote or another backslash. "a\"b" gives a"b, while
                // in "a\nb" the backslash stays and no line break is made.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                arg += c;
            }
            if (!closed) {
                problem = "unclosed quote";
                return false;
            }
            // Text glued to a closing quote, as in "a"b, is refused rather than split or joined by
            // guesswork.
            if (i < line.size() && !IsBlank(line[i])) {
                problem = "a quoted argument must be followed by a blank";
                return false;
            }
        } else {
            // In an argument that does not start with a quote, a later quote is an ordinary
            // character.
            while (i < line.size() && !IsBlank(line[i]))
                arg += line[i++];
        }
        args.push_back(std::move(arg));
    }
}

std::string TrimEnd(std::string_view s) {
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return std::string(s);
}

// Accepts plain decimal seconds from 0 to 1e7. strtod alone would also take signs, leading spaces,
// "inf", "nan" and hexadecimal, so the first character must be a digit or a dot and an x is
// refused. The end check turns down "5s", and a lone "." as well, since nothing is converted
// there.
bool ParseSeconds(const std::string& s, double& out) {
    if (s.empty() || !(std::isdigit(static_cast<unsigned char>(s[0])) || s[0] == '.') ||
        s.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && std::isfinite(out) && out >= 0 && out <= 1e7;
}

// One row of the step table: the word in the script, the kind it selects, and the form shown when
// the argument count is wrong.
struct StepShape {
    const char* name;
    InputStep::Kind kind;
    const char* usage;
};

// A new step needs a row here, a case in ParseStep and the right array size: a spare slot would
// leave a null name for the lookup to compare. Step names are matched exactly, unlike key names,
// which ignore case.
constexpr std::array<StepShape, 11> kSteps{{
    {"wait", InputStep::Kind::Wait, "wait S"},
    {"wait-for", InputStep::Kind::WaitFor, "wait-for PATH [S]"},
    {"tap", InputStep::Kind::Tap, "tap PATH [S]"},
    {"tap-if", InputStep::Kind::TapIf, "tap-if PATH S"},
    {"key", InputStep::Kind::Key, "key NAME"},
    {"key-if", InputStep::Kind::KeyIf, "key-if PATH NAME S"},
    {"type", InputStep::Kind::Type, "type PATH TEXT"},
    {"expect-text", InputStep::Kind::ExpectText, "expect-text PATH TEXT [S]"},
    {"wait-file", InputStep::Kind::WaitFile, "wait-file FILE [S]"},
    {"screenshot", InputStep::Kind::Screenshot, "screenshot FILE"},
    {"quit", InputStep::Kind::Quit, "quit"},
}};

// Reads one non-blank line into `step`; false with `problem` set when it is malformed.
bool ParseStep(std::string_view line, InputStep& step, std::string& problem) {
    std::vector<std::string> args;
    std::vector<std::string_view> rest;
    if (!Tokenize(line, args, rest, problem)) return false;
    const StepShape* shape = nullptr;
    for (const auto& s : kSteps)
        if (args[0] == s.name) shape = &s;
    if (!shape) {
        problem = "unknown step '" + args[0] + "'";
        return false;
    }
    step.kind = shape->kind;
    // Arguments after the step name, so args[1] is the first of them.
    const size_t given = args.size() - 1;
    auto count = [&](size_t least, size_t most) {
        if (given < least) {
            problem = "missing argument (" + std::string(shape->usage) + ")";
            return false;
        }
        if (given > most) {
            problem = "too many arguments (" + std::string(shape->usage) + ")";
            return false;
        }
        return true;
    };
    // A missing optional time becomes the default wait. A missing required one returns false
    // without a message, which is why count has to run first and report it.
    auto seconds = [&](size_t index, bool required) {
        if (index >= args.size()) {
            step.seconds = InputScript::kDefaultWait;
            return !required;
        }
        if (!ParseSeconds(args[index], step.seconds)) {
            problem = "bad number '" + args[index] + "'";
            return false;
        }
        return true;
    };
    // Keeps the name as written beside the key it maps to. KeyCode::None doubles as the failure
    // value, so a script cannot name it.
    auto key = [&](size_t index) {
        step.keyName = args[index];
        step.key = KeyFromName(args[index]);
        if (step.key == KeyCode::None) problem = "unknown key '" + args[index] + "'";
        return step.key != KeyCode::None;
    };
    auto nonEmpty = [&](size_t index, const char* what) {
        if (!args[index].empty()) return true;
        problem = std::string("empty ") + what;
        return false;
    };
    using K = InputStep::Kind;
    switch (step.kind) {
    case K::Wait:
        return count(1, 1) && seconds(1, true);
    case K::WaitFor:
    case K::Tap:
    case K::WaitFile:
        // The path is copied before the count is checked, hence the guard. In the return, the
        // left-to-right && keeps nonEmpty and seconds from indexing arguments that are not there.
        step.path = given >= 1 ? args[1] : std::string();
        return count(1, 2) && nonEmpty(1, step.kind == K::WaitFile ? "file" : "path") && seconds(2, false);
    case K::TapIf:
        step.path = given >= 1 ? args[1] : std::string();
        return count(2, 2) && nonEmpty(1, "path") && seconds(2, true);
    case K::Key:
        return count(1, 1) && key(1);
    case K::KeyIf:
        step.path = given >= 1 ? args[1] : std::string();
        return count(3, 3) && nonEmpty(1, "path") && key(2) && seconds(3, true);
    case K::Type:
        step.seconds = InputScript::kDefaultWait;
        // Passing given as the upper bound means no maximum, because unquoted text may be many
        // words. Once this passes, args[2] and rest[2] exist.
        if (!count(2, given)) return false;
        step.path = args[1];
        // A quoted text is taken as written; otherwise the text is the rest of the line.
        if (rest[2].front() == '"') {
            // After a quoted text nothing may follow, so the maximum applies again.
            if (!count(2, 2)) return false;
            step.text = args[2];
        } else {
            // For "type Box two  words" the third argument is only "two", but the raw rest gives
            // "two  words" with its inner blanks kept and trailing ones removed.
            step.text = TrimEnd(rest[2]);
        }
        return nonEmpty(1, "path");
    case K::ExpectText:
        step.path = given >= 1 ? args[1] : std::string();
        // Text containing blanks must be quoted here, since the argument after it is read as
        // seconds: in "expect-text Box two words", "words" is a bad number. An empty quoted text
        // is allowed.
        step.text = given >= 2 ? args[2] : std::string();
        return count(2, 3) && nonEmpty(1, "path") && seconds(3, false);
    case K::Screenshot:
        step.path = given >= 1 ? args[1] : std::string();
        return count(1, 1) && nonEmpty(1, "file");
    case K::Quit:
        return count(0, 0);
    }
    // Reached only by a kind that has no case above.
    return false;
}

} // namespace

// Tries the named keys and their aliases first, then a single letter or digit, then Alpha0 to
// Alpha9, then F1 to F12. Case is ignored throughout, and a name that fits nowhere gives None.
KeyCode KeyFromName(std::string_view name) {
    static const std::pair<const char*, KeyCode> kNamed[] = {
        {"Escape", KeyCode::Escape},
        {"Back", KeyCode::Escape},
        {"Return", KeyCode::Return},
        {"Enter", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
        {"Delete", KeyCode::Delete},
        {"Tab", KeyCode::Tab},
        {"Space", KeyCode::Space},
        {"LeftArrow", KeyCode::LeftArrow},
        {"Left", KeyCode::LeftArrow},
        {"RightArrow", KeyCode::RightArrow},
        {"Right", KeyCode::RightArrow},
        {"UpArrow", KeyCode::UpArrow},
        {"Up", KeyCode::UpArrow},
        {"DownArrow", KeyCode::DownArrow},
        {"Down", KeyCode::DownArrow},
        {"Home", KeyCode::Home},
        {"End", KeyCode::End},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"LeftControl", KeyCode::LeftControl},
        {"RightControl", KeyCode::RightControl},
    };
    for (const auto& [n, k] : kNamed)
        if (SameName(name, n)) return k;
    // Relies on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 in unbroken order;
    // inserting a value inside one of those runs would shift the keys after it.
    auto offset = [](KeyCode first, int i) { return static_cast<KeyCode>(static_cast<int>(first) + i); };
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // A lone "F" is the letter key, because function keys need at least two characters.
        if (c >= 'A' && c <= 'Z') return offset(KeyCode::A, c - 'A');
        if (c >= '0' && c <= '9') return offset(KeyCode::Alpha0, c - '0');
    }
    if (name.size() == 6 && SameName(name.substr(0, 5), "Alpha") &&
        std::isdigit(static_cast<unsigned char>(name[5])))
        return offset(KeyCode::Alpha0, name[5] - '0');
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (char c : name.substr(1)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        // For "f10", n is 10 and the result lies 9 after F1. "F13" is out of range, and "F05" is
        // refused for its leading zero.
        if (n >= 1 && n <= 12 && name[1] != '0') return offset(KeyCode::F1, n - 1);
    }
    return KeyCode::None;
}

std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    InputScript script;
    int lineNumber = 0;
    size_t start = 0;
    // The comparison includes the end of the text, so text ending in a newline yields one last
    // empty line, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank and comment lines are counted too, starting from 1, so a reported number matches
        // what an editor shows.
        ++lineNumber;
        size_t first = 0;
        while (first < line.size() && IsBlank(line[first]))
            ++first;
        // A # starts a comment only as the first non-blank character; later in a line it belongs
        // to an argument.
        if (first == line.size() || line[first] == '#') {
            if (end == text.size()) break;
            continue;
        }
        InputStep step;
        step.line = lineNumber;
        std::string problem;
        // C string functions stop at a NUL: a time of "5", NUL, "x" would pass strtod's end check
        // as 5. Refusing the byte here lets ParseStep rely on c_str.
        if (line.find('\0') != std::string_view::npos) {
            error = "input script: line " + std::to_string(lineNumber) + ": a NUL byte in the line";
            return std::nullopt;
        }
        if (!ParseStep(line.substr(first), step, problem)) {
            error = "input script: line " + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        script.steps.push_back(std::move(step));
        if (end == text.size()) break;
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "input script: cannot read '" + file + "'";
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    // The last block is usually short, which makes read report failure although bytes arrived, so
    // gcount is checked as well. A file of 5000 bytes comes in as 4096 and then 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked after each block, so an oversized file is abandoned at most one block past the
        // limit instead of being read whole.
        if (text.size() > kMaxBytes) {
            error = "input script: '" + file + "' is larger than " + std::to_string(kMaxBytes) + " bytes";
            return std::nullopt;
        }
    }
    // Tells a read error from the normal end of the file, so a partly read script is never parsed.
    if (in.bad()) {
        error = "input script: cannot read '" + file + "'";
        return std::nullopt;
    }
    return Parse(text, error);
}

// Screenshot steps are the only ones that count here. Application::Run asks this before it makes a
// headless driver, which otherwise may get a device that draws nothing.
bool InputScript::NeedsPixels() const {
    for (const auto& s : steps)
        if (s.kind == InputStep::Kind::Screenshot) return true;
    return false;
}

} // namespace Engine
