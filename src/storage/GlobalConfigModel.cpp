/*
 * Builds the configuration record from JSON, throwing std::invalid_argument for a non-object.
 */
#include "src/storage/GlobalConfigModel.h"

#include "src/storage/ModelJson.h"

GlobalConfigModel GlobalConfigModel::From(const Engine::Json& value) {
    return ModelJson::Read<GlobalConfigModel>(value);
}
