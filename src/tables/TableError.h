#pragma once
#include <stdexcept>
#include <string>

namespace Framework::Tables {

// Raised by a table load that cannot go on (registry closed, missing text, rejected document,
// a strict parse that fails); it reaches whoever asked the table for a row.
class TableError : public std::runtime_error {
public:
    explicit TableError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Framework::Tables
