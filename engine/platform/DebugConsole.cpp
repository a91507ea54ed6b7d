/*
 * Keeps named options that text commands can set or run, and shows them with recent log lines in
 * an overlay toggled by F12. Update gathers typed characters and hands the line to Execute on
 * Return; ExecuteAll feeds the same path from a string of commands separated by semicolons.
 * Execute reports through Log, and the listener added in Awake passes log lines to Remember, which
 * redraws the open overlay.
 */
#include "engine/platform/DebugConsole.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>

#include "engine/app/Input.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

Handle<DebugConsole>& Installed() {
    static Handle<DebugConsole> console;
    return console;
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// The whole text as a 32-bit integer.
bool IsInteger(const std::string& text) {
    // strtoll would read an empty text as 0 with no error, so it is refused here.
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    // Parsing in 64 bits lets 3000000000 be read and then refused by the range test; errno catches
    // numbers too long even for that, and is cleared first because success does not reset it.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= std::numeric_limits<int>::min() &&
           value <= std::numeric_limits<int>::max();
}

bool IsDecimal(const std::string& text) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // The end test refuses trailing text such as "12abc". "1e3" passes, while "1e999" overflows
    // and sets errno.
    return errno == 0 && *end == '\0';
}

bool IsSwitch(const std::string& text) {
    return text == "true" || text == "false" || text == "1" || text == "0" || text == "True" ||
           text == "False";
}

constexpr const char* kPrefix = "Debug console: ";

// At most `width` bytes of the line as well-formed UTF-8: a broken sequence (or one the cut would
// split) becomes '?', since the text renderer draws nothing for a text that is not UTF-8.
std::string ScreenLine(const std::string& line, size_t width) {
    std::string out;
    size_t i = 0;
    // The limit is tested before a character is added, so the cut falls between characters; the
    // last one may run up to three bytes past it, and the dots come on top.
    while (i < line.size() && out.size() < width) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // The lead byte gives the sequence length, 0 if it cannot start one: 0xC3 >> 5 is 6, so
        // two bytes are expected, and the loop below checks that the second has the form 10xxxxxx.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        bool ok = len > 0 && i + len <= line.size();
        for (size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(line[i + k]) & 0xC0) == 0x80;
        // Only one byte is skipped, so a broken sequence does not swallow the good character after
        // it. Control characters are replaced too, which keeps a logged line break from splitting
        // the screen line.
        if (!ok || c < 0x20) {
            out += c == '\t' ? ' ' : '?';
            ++i;
            continue;
        }
        out.append(line, i, len);
        i += len;
    }
    if (i < line.size()) out += "...";
    return out;
}

} // namespace

// Repeated calls return the console already there. The result is null without a current runtime or
// when the object cannot be created.
DebugConsole* DebugConsole::Install() {
    if (DebugConsole* existing = Installed().Get()) return existing;
    if (!Runtime::Current()) return nullptr;
    GameObject* go = GameObject::Create("DebugConsole");
    if (!go) return nullptr;
    GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<DebugConsole>();
}

DebugConsole* DebugConsole::Current() {
    return Installed().Get();
}

const char* DebugConsole::KindName(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Integer:
        return "integer";
    case Kind::Decimal:
        return "decimal";
    case Kind::Switch:
        return "switch";
    case Kind::Action:
        return "action";
    }
    return "?";
}

void DebugConsole::Awake() {
    // The first console to wake takes the shared handle; a later one leaves it alone but still
    // listens to the log.
    if (!Installed().Get()) Installed() = Handle<DebugConsole>(this);
    Handle<DebugConsole> self(this);
    // The listener holds a handle instead of a bare pointer, so a line that arrives when the
    // console is gone is dropped.
    m_listener = Log::AddListener([self](LogType type, const std::string& line) {
        if (DebugConsole* console = self.Get())
            console->Remember(type == LogType::Log ? line : std::string(Log::TypeName(type)) + ": " + line);
    });
}

void DebugConsole::OnDestroy() {
    if (m_listener >= 0) Log::RemoveListener(m_listener);
    m_listener = -1;
    // Only the console that owns the shared handle clears it, so destroying a second one does not
    // hide the first.
    if (Installed().Get() == this) Installed().Reset();
}

void DebugConsole::AddOption(Option option) {
    for (auto& existing : m_options)
        if (existing.name == option.name) {
            // A repeated name replaces the option in place, which keeps names unique and the list
            // order steady.
            existing = std::move(option);
            return;
        }
    m_options.push_back(std::move(option));
}

// The pointer leads into m_options, so use it before the list changes.
const DebugConsole::Option* DebugConsole::Find(std::string_view name) const {
    for (const auto& option : m_options)
        if (option.name == name) return &option;
    return nullptr;
}

std::string DebugConsole::Describe(const Option& option) const {
    std::string line = option.name + " (" + KindName(option.kind) + ")";
    if (option.kind != Kind::Action && option.read) {
        // A value may not exist yet (the player's, before sign-in): the list still shows.
        try {
            line += " = " + option.read();
        } catch (const std::exception&) {
            line += " (not available yet)";
        }
    }
    return line;
}

// Runs one "Name" or "Name=Value" command. The checks go from name to kind to value, and each
// refusal made here is logged before false is returned.
bool DebugConsole::Execute(std::string_view rawLine) {
    const std::string_view line = Trim(rawLine);
    if (line.empty()) {
        Log::Error(std::string(kPrefix) + "an empty command");
        return false;
    }
    // Only the first '=' splits the line, so "Title = a=b" sets Title to "a=b". Without one,
    // substr takes the whole line as the name.
    const size_t eq = line.find('=');
    const std::string name(Trim(line.substr(0, eq)));
    const Option* option = Find(name);
    if (!option) {
        Log::Error(std::string(kPrefix) + "no option named '" + name + "'");
        return false;
    }
    if (option->kind == Kind::Action) {
        // "Name=" with nothing after it still counts as giving a value.
        if (eq != std::string_view::npos) {
            Log::Error(std::string(kPrefix) + name + " is an action and takes no value");
            return false;
        }
        // Logged before the call, so the command stands above whatever its action logs.
        Log::Info(std::string(kPrefix) + "run " + name);
        try {
            if (option->action) option->action();
        } catch (const std::exception& e) {
            Log::Error(std::string(kPrefix) + name + " failed: " + e.what());
            return false;
        }
        return true;
    }
    if (eq == std::string_view::npos) {
        Log::Error(std::string(kPrefix) + name + " needs a value (" + name + "=Value)");
        return false;
    }
    const std::string value(Trim(line.substr(eq + 1)));
    bool fits = true;
    switch (option->kind) {
    case Kind::Integer:
        fits = IsInteger(value);
        break;
    case Kind::Decimal:
        fits = IsDecimal(value);
        break;
    case Kind::Switch:
        fits = IsSwitch(value);
        break;
    // Text takes any value, the empty one included.
    default:
        break;
    }
    if (!fits) {
        Log::Error(std::string(kPrefix) + name + " takes a " + KindName(option->kind) + " value, not '" +
                   value + "'");
        return false;
    }
    if (!option->write) {
        Log::Error(std::string(kPrefix) + name + " cannot be written");
        return false;
    }
    Log::Info(std::string(kPrefix) + "set " + name + "=" + value);
    try {
        // A false from the option's own writer is passed on without a log line here.
        return option->write(value);
    } catch (const std::exception& e) {
        Log::Error(std::string(kPrefix) + name + " failed: " + e.what());
        return false;
    }
}

// Returns how many commands failed. Blank pieces are skipped, so "A=1;;B=2" runs two commands. A
// failure does not stop the ones after it.
int DebugConsole::ExecuteAll(std::string_view lines) {
    int failed = 0;
    while (true) {
        const size_t end = lines.find(';');
        const std::string_view one = lines.substr(0, end);
        if (!Trim(one).empty() && !Execute(one)) ++failed;
        // Must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and run
        // the last piece forever.
        if (end == std::string_view::npos) break;
        lines.remove_prefix(end + 1);
    }
    return failed;
}

void DebugConsole::Remember(const std::string& line) {
    m_recent.push_back(line);
    while (m_recent.size() > kRecentLines)
        m_recent.pop_front();
    // Reading an option during Redraw may itself log; m_inside stops that line from starting a
    // nested redraw.
    if (m_open && !m_inside) Redraw();
}

void DebugConsole::SetOpen(bool open) {
    // Ignoring a call that changes nothing keeps the text input starts and stops paired.
    if (open == m_open) return;
    m_open = open;
    if (open) {
        // The overlay is built on first opening and afterwards only hidden and shown.
        BuildOverlay();
        Input::StartTextInput();
    } else {
        Input::StopTextInput();
        m_typed.clear();
    }
    if (GameObject* overlay = m_overlay.Get()) overlay->SetActive(open);
    if (open) Redraw();
}

void DebugConsole::Update() {
    // Checked before the open test, since the key must also work while the console is closed.
    if (Input::GetKeyDown(KeyCode::F12)) SetOpen(!m_open);
    if (!m_open) return;
    bool changed = false;
    for (char c : Input::InputString()) {
        if (c == '\b') {
            if (!m_typed.empty()) m_typed.pop_back();
        } else if (c == '\n' || c == '\r') {
            // Line ends in the typed text are dropped; the Return key below is what runs the
            // command.
            continue;
        } else {
            m_typed += c;
        }
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !m_typed.empty()) {
        m_typed.pop_back();
        changed = true;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        // The line is copied and cleared first, so redraws caused by the command's own log lines
        // already show an empty prompt.
        const std::string line = m_typed;
        m_typed.clear();
        if (!Trim(line).empty()) Execute(line);
        changed = true;
    }
    // A redraw reads the options again, so it is not done on frames without typing.
    if (changed) Redraw();
}

void DebugConsole::BuildOverlay() {
    if (m_overlay.Get()) return;
    GameObject* root = UI::CreateUIObject("DebugConsoleOverlay", gameObject());
    if (!root) return;
    auto* canvas = root->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    // Above every panel and the debug canvas.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(32000);
    auto* scaler = root->AddComponent<UI::CanvasScaler>();
    scaler->SetUiScaleMode(UI::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.0f);
    GameObject* shade = UI::CreateUIObject("Shade", root);
    auto* image = shade->AddComponent<UI::Image>();
    image->SetColor(Color{0.02f, 0.04f, 0.1f, 0.85f});
    // The shade takes pointer hits in place of the UI beneath it, while the text on top lets them
    // through.
    image->SetRaycastTarget(true);
    shade->GetComponent<UI::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* textObject = UI::CreateUIObject("Lines", root);
    auto* text = textObject->AddComponent<UI::Text>();
    text->SetFontSize(16);
    text->SetColor(Color{0.95f, 0.92f, 0.8f, 1});
    text->SetAlignment(TextAnchor::UpperLeft);
    // Log lines may contain markup, which should appear as plain characters.
    text->SetSupportRichText(false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetRaycastTarget(false);
    textObject->GetComponent<UI::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -24});
    m_overlay = Handle<GameObject>(root);
    m_text = Handle<UI::Text>(text);
}

void DebugConsole::Redraw() {
    UI::Text* text = m_text.Get();
    // Nothing to draw into until the overlay has been built.
    if (!text) return;
    m_inside = true;
    std::string body = "Options (F12 closes; type Name or Name=Value, then Return):\n";
    for (const auto& option : m_options)
        body += "  " + ScreenLine(Describe(option), kLineWidth) + "\n";
    body += "\n";
    // Without the minimum, the unsigned subtraction below would wrap whenever fewer than
    // kShownLines lines are stored.
    const size_t shown = std::min<size_t>(m_recent.size(), kShownLines);
    for (size_t i = m_recent.size() - shown; i < m_recent.size(); ++i) {
        // Replies and request bodies run to thousands of characters: one screen line each is enough.
        body += ScreenLine(m_recent[i], kLineWidth) + "\n";
    }
    body += "> " + ScreenLine(m_typed, kLineWidth) + "_";
    text->SetText(body);
    // Cleared only after SetText, so log lines written during that call do not redraw either.
    m_inside = false;
}

} // namespace Engine
