#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine {

class GameObject;
namespace UI {
class Text;
}

// The in-game console of debug runs: the recent log lines and the game's named options (each with a
// kind and its current value) in an overlay that F12 shows and hides, and a command line that takes
// "Name" (run an action) or "Name=Value" (write an option). Lines can also be run from code, which is
// how the launch's scripted commands reach it. The game decides whether a console exists at all.
class DebugConsole : public Component {
public:
    enum class Kind { Text, Integer, Decimal, Switch, Action };

    // One option. `read` gives the value shown (empty for an action). `write` receives the parsed
    // value's text and answers false when it refused it (it logs why); `action` runs an action.
    struct Option {
        std::string name;
        Kind kind = Kind::Text;
        std::function<std::string()> read;
        std::function<bool(const std::string&)> write;
        std::function<void()> action;
    };

    static constexpr std::size_t kRecentLines = 40;
    // How many of them the overlay draws under the options.
    static constexpr std::size_t kShownLines = 14;
    static constexpr std::size_t kLineWidth = 140;

    // The console of this run, made on a persistent object at the first call; null without a runtime.
    static DebugConsole* Install();
    // The installed console, or null.
    static DebugConsole* Current();

    void AddOption(Option option);
    const std::vector<Option>& Options() const { return m_options; }
    const Option* Find(std::string_view name) const;

    // Runs one command line. False (with an error line in the log) for an empty line, an unknown
    // name, a value of the wrong kind, a missing value or one given to an action, and when the option
    // refused the value.
    bool Execute(std::string_view line);
    // Runs every ';'-separated line in order; a failing line does not stop the others. Answers how many
    // failed.
    int ExecuteAll(std::string_view lines);

    const std::deque<std::string>& RecentLines() const { return m_recent; }
    std::string Describe(const Option& option) const;
    static const char* KindName(Kind kind);

    bool IsOpen() const { return m_open; }
    void SetOpen(bool open);
    // What is typed into the command line while the overlay is open.
    const std::string& Typed() const { return m_typed; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Remember(const std::string& line);
    void BuildOverlay();
    void Redraw();

    std::vector<Option> m_options;
    std::deque<std::string> m_recent;
    std::string m_typed;
    int m_listener = -1;
    bool m_open = false;
    bool m_inside = false; // a line logged while the overlay is redrawn is not drawn again
    Handle<GameObject> m_overlay;
    Handle<UI::Text> m_text;
};

} // namespace Engine
