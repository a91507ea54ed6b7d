#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Sprite;
}

// The reward icons by item code, for the mails and reward lists outside the level: each code has a
// reward name (as the backend writes it) and a sprite in the public texture folder.
class MatchUI_Utils {
public:
    static constexpr int Item_Coin = 1;
    static constexpr int Item_Energy = 2;
    static constexpr int Item_Cash = 3;
    static constexpr int Item_Energy_Infinite = 4;
    static constexpr int Item_Rocket = 100;
    static constexpr int Item_Bomb = 101;
    static constexpr int Item_Disco = 102;
    static constexpr int Item_Hammer = 200;
    static constexpr int Item_Mover = 201;
    static constexpr int Item_Weight = 202;
    static constexpr int Item_BigBomb = 203;

    static constexpr const char* SpriteFolder = "Match3Submodule/Export/Texture/public/";

    static MatchUI_Utils& Inst();

    // The sprite name of a code; empty for any other code.
    static std::string SpriteName(int id);
    // The sprite of a code; none for any other code or a sprite that cannot be loaded.
    std::shared_ptr<Engine::Sprite> GetGoodsIconSpriteByID(int id) const;
    // The code whose reward name is exactly `name`; -1 otherwise.
    static int ParseEmailRewardType(std::string_view name);
    std::shared_ptr<Engine::Sprite> GetSpriteByEmailRewardType(std::string_view name) const;
};
