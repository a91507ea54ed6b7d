/*
 * Maps reward codes and backend reward names to icon sprites through one constant table. Lookups
 * by name first become a code, then follow the same path as lookups by code.
 */
#include "src/level_ui/MatchUI_Utils.h"

#include <array>
#include <exception>

#include "engine/render/Sprite.h"
#include "src/ui/UIRes.h"

namespace {

struct Reward {
    int code;
    const char* name;
    const char* sprite;
};

// The single source for both lookups, scanned in order. Names must match the backend's spelling,
// which can differ from the constant: "cropper" stands for Item_Mover.
constexpr std::array<Reward, 11> kRewards = {{
    {MatchUI_Utils::Item_Coin, "coin", "goods_show_ui_public_coins_big"},
    {MatchUI_Utils::Item_Energy, "energy", "goods_ui_lobby_icon_life"},
    {MatchUI_Utils::Item_Cash, "cash", "goods_banknode"},
    {MatchUI_Utils::Item_Energy_Infinite, "energy_infinite", "goods_energy"},
    {MatchUI_Utils::Item_Rocket, "rocket", "goods_rocket"},
    {MatchUI_Utils::Item_Bomb, "bomb", "goods_bomb"},
    {MatchUI_Utils::Item_Disco, "disco", "goods_magnet"},
    {MatchUI_Utils::Item_Hammer, "hammer", "goods_show_hammer"},
    {MatchUI_Utils::Item_Mover, "cropper", "goods_show_glove"},
    {MatchUI_Utils::Item_Weight, "weight", "goods_show_biggerRocket"},
    {MatchUI_Utils::Item_BigBomb, "block_buster", "goods_show_postpositionbomb"},
}};

} // namespace

MatchUI_Utils& MatchUI_Utils::Inst() {
    static MatchUI_Utils instance;
    return instance;
}

std::string MatchUI_Utils::SpriteName(int id) {
    for (const Reward& r : kRewards)
        if (r.code == id) return r.sprite;
    return {};
}

std::shared_ptr<Engine::Sprite> MatchUI_Utils::GetGoodsIconSpriteByID(int id) const {
    const std::string name = SpriteName(id);
    if (name.empty()) return nullptr;
    // A failed load is turned into null, so a missing texture costs the caller an icon and not an
    // exception.
    try {
        return UIRes::Load<Engine::Sprite>(SpriteFolder + name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The match is exact and case-sensitive: "cropper" gives 201, "Cropper" gives -1.
int MatchUI_Utils::ParseEmailRewardType(std::string_view name) {
    for (const Reward& r : kRewards)
        if (name == r.name) return r.code;
    return -1;
}

// An unknown name becomes -1, which no row carries, so the sprite name is empty and the result is
// null.
std::shared_ptr<Engine::Sprite> MatchUI_Utils::GetSpriteByEmailRewardType(std::string_view name) const {
    return GetGoodsIconSpriteByID(ParseEmailRewardType(name));
}
