#pragma once
#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"
#include "src/storage/GlobalConfigModel.h"

// Holds the server's global configuration, replaced by each start-up reply.
class MetaLogic : public D_MonoSingleton<MetaLogic> {
public:
    // Reads the reply's "globalConfig" member into Config.
    void OnGameInit(const Engine::Json& resp);

    GlobalConfigModel Config;
};
