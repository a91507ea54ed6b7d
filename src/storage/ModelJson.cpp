#include "src/storage/ModelJson.h"

#include "engine/io/NameCase.h"

namespace ModelJson {

const Engine::Json& Member(const Engine::Json& object, std::string_view name) {
    static const Engine::Json null;
    if (!object.is_object()) return null;
    auto it = object.find(std::string(name));
    if (it != object.end()) return *it;
    // Member names are matched without regard to case, as the record reader does.
    for (auto member = object.begin(); member != object.end(); ++member)
        if (Engine::EqualsIgnoreCase(member.key(), name)) return member.value();
    return null;
}

} // namespace ModelJson
