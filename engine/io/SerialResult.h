#pragma once
#include <string>
#include <vector>

namespace Engine {

// One member the typed serialiser could not read: where it sits in the document ("$.sub.ids[2]") and why.
struct SerialError {
    std::string Path;
    std::string Message;
};

// Outcome of reading a document into a typed value. Reading goes on past a bad member, so every
// failing member is listed; the members that did read keep their new values.
class SerialResult {
public:
    bool Ok() const { return m_errors.empty(); }
    explicit operator bool() const { return Ok(); }

    const std::vector<SerialError>& Errors() const { return m_errors; }
    // The first failing path, or empty when reading succeeded.
    std::string FirstPath() const { return m_errors.empty() ? std::string() : m_errors.front().Path; }
    // All errors as one line per member, for logs.
    std::string Describe() const;

    void Add(SerialError error) { m_errors.push_back(std::move(error)); }

private:
    std::vector<SerialError> m_errors;
};

} // namespace Engine
