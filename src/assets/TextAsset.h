#pragma once
#include <string>

#include "engine/io/Bytes.h"

namespace Framework::Asset {

// A text or data file taken from a bundle (tables, level files): its name and its bytes.
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {}

    const std::string& Name() const { return m_name; }
    const std::string& Text() const { return m_text; }
    Engine::ByteSpan Bytes() const { return Engine::AsBytes(m_text); }

private:
    std::string m_name;
    std::string m_text;
};

} // namespace Framework::Asset
