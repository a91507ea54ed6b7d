#pragma once
#include <optional>
#include <string>

#include "src/ui/UIArgs.h"

// Reads one entry of a panel's argument array by the type the opener is expected to pass; an entry
// that is absent or of another type reads as nothing, so a wrong opener cannot crash a panel.
class PanelArgs {
public:
    static std::optional<std::string> String(const UIArgs& args, size_t i);
    static std::optional<bool> Bool(const UIArgs& args, size_t i);
    static std::optional<int> Int(const UIArgs& args, size_t i);
};
