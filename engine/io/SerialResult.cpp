#include "engine/io/SerialResult.h"

namespace Engine {

std::string SerialResult::Describe() const {
    std::string text;
    for (const auto& error : m_errors) {
        if (!text.empty()) text += '\n';
        text += error.Path + ": " + error.Message;
    }
    return text;
}

} // namespace Engine
