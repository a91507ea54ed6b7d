#pragma once
#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"

// The parts of a combined start-up reply of the older channel. Nothing fills it in this build, so
// `Active` stays false and the asset checks send their own requests.
class BundleStartHelper : public D_MonoSingleton<BundleStartHelper> {
public:
    bool Success = false;
    bool Active = false;
    Engine::Json constUpdate;
    Engine::Json appUpdate;
    Engine::Json login;
};
