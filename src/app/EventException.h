#pragma once
#include <stdexcept>
#include <string>

namespace EventUtil {

// Raised by the string-keyed bus for programming errors: a listener of another signature added
// to or removed from a name, or a raise whose arguments do not match the listeners.
class EventException : public std::runtime_error {
public:
    explicit EventException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace EventUtil
