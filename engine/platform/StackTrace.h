#pragma once
#include <string>
#include <vector>

namespace Engine {

// The current call stack, innermost frame first, as readable lines (function names where the
// platform can tell them). Empty on platforms without a stack walker.
class StackTrace {
public:
    // Leaves out `skip` frames below the caller's own.
    static std::vector<std::string> Capture(int skip = 0);
};

} // namespace Engine
