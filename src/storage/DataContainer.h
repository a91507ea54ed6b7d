#pragma once
#include <optional>
#include <string>

// Carries a text (and a number) out of a resumable routine to its caller.
struct DataContainer {
    std::optional<std::string> strData;
    int intData = 0;
};
