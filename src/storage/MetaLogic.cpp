/*
 * Replaces the configuration; a reply lacking it throws and leaves Config unchanged.
 */
#include "src/storage/MetaLogic.h"

#include "src/storage/ModelJson.h"

void MetaLogic::OnGameInit(const Engine::Json& resp) {
    Config = GlobalConfigModel::From(ModelJson::Member(resp, "globalConfig"));
}
