/*
 * Reads the account record from its JSON through ModelJson::Read.
 */
#include "src/storage/UserModel.h"

#include "src/storage/ModelJson.h"

UserModel UserModel::From(const Engine::Json& data) {
    return ModelJson::Read<UserModel>(data);
}
