#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Input.h"

namespace Engine {

// One step of an input script.
struct InputStep {
    enum class Kind { Wait, WaitFor, Tap, TapIf, Key, KeyIf, Type, ExpectText, WaitFile, Screenshot, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string path; // object path (the end of an active object's path), or a file for wait-file/screenshot
    std::string text; // typed or expected text
    KeyCode key = KeyCode::None;
    std::string keyName; // as written, for messages
    double seconds = 0;  // how long the step may wait (wait: how long it waits)
};

// A headless run's script of taps, keys and checks (--input-script FILE), one step a line; blank lines
// and lines starting with "#" are skipped. Arguments are separated by blanks; one with blanks of its own
// is written in double quotes (\" and \\ inside). `type PATH TEXT` also takes the rest of the line as
// its text. Waits count virtual seconds, 20 when not given; wait-file counts wall-clock seconds, since
// the file comes from outside the run. The whole script is read before anything runs, so a malformed
// one is refused up front.
struct InputScript {
    static constexpr double kDefaultWait = 20;
    // Larger files are refused rather than read.
    static constexpr size_t kMaxBytes = 1 << 20;

    std::vector<InputStep> steps;

    // The script, or nullopt with `error` set to "input script: line N: ..." (or a problem with the file).
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    static std::optional<InputScript> Load(const std::string& file, std::string& error);
    // True when a step writes a screenshot, so a headless run must keep its pixels.
    bool NeedsPixels() const;
};

// The key of a name as the script writes it ("Escape", "Return", "A", "5", "F1", "Space", ...);
// None when it names no key.
KeyCode KeyFromName(std::string_view name);

} // namespace Engine
