#pragma once
#include <functional>

namespace Framework::Asset {

// Whether the program has begun to quit, as the controller's process-wide quit flag says. Loads and
// recycles are refused from then on. The controller that owns the flag sits above this layer and
// installs it as the source; until then the engine's own quit notice answers.
class ApplicationQuit {
public:
    static bool IsSet();
    // An empty source restores the default.
    static void SetSource(std::function<bool()> source);
};

} // namespace Framework::Asset
