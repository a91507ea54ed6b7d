#pragma once
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

// Where flights of coins, stars and lives start and land: the screens that own these places write
// them, the effects read them. Empty until written (and again once the object has gone).
class GameRuntimeGlobal {
public:
    inline static Engine::Handle<Engine::UI::RectTransform> TopStarRectTransform;
    inline static Engine::Handle<Engine::UI::RectTransform> TopCoinRectTransform;
    inline static Engine::Handle<Engine::UI::RectTransform> TopLifeRectTransform;
    inline static Engine::Handle<Engine::UI::RectTransform> GrandTaskIconTransform;
    inline static Engine::Handle<Engine::UI::RectTransform> GameStartButtonTransform;
    inline static Engine::Handle<Engine::UI::RectTransform> ChapterButtonGiftBoxTransform;
};
