#pragma once
#include <string>

#include "src/app/D_MonoSingleton.h"

// The player's payment segment; every player is a free player in this build.
class PayUserLayer : public D_MonoSingleton<PayUserLayer> {
public:
    std::string GetLayerName() const { return "FreeUser"; }
    int GetLayerId() const { return -1; }
    bool IsInLayer(int /*layerId*/) const { return false; }
    template <class List> bool IsInLayer(const List& /*layerList*/) const { return false; }
};
