#pragma once
#include <string>
#include <string_view>

namespace Engine {

// How the typed serialiser names a member in JSON.
enum class NameMode {
    CamelCase, // "LifeUpdateTime" travels as "lifeUpdateTime" (see ToCamelCase)
    Verbatim,  // the C++ member name as it stands
};

// The camel-case rule the backend and the stored records were written with: a leading run of
// upper-case letters is lowered, except that the last letter of a run followed by a lower-case letter
// stays upper-case ("URLValue" -> "urlValue", "ID" -> "id", "IDs" -> "iDs"); a run ended by a space is
// lowered completely; a name that does not start with an upper-case letter is returned unchanged
// ("_Uid", "m_Value", "already").
std::string ToCamelCase(std::string_view name);

// ASCII case-insensitive equality; member names are matched this way when reading.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Engine
