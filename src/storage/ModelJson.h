#pragma once
#include <stdexcept>
#include <string_view>

#include "engine/io/Json.h"
#include "engine/io/Serializer.h"

// Reading the server's records out of a reply.
namespace ModelJson {

// The member of an object (exact name first, then any letter case), or null when there is none.
const Engine::Json& Member(const Engine::Json& object, std::string_view name);

// Reads a record with the process-wide naming; a missing object fails with "data should be null".
template <class T> T Read(const Engine::Json& data) {
    if (!data.is_object()) throw std::invalid_argument("data should be null");
    T record;
    Engine::Serializer::FromJsonOrThrow(data, record);
    return record;
}

} // namespace ModelJson
