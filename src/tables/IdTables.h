/*
 * Declares two tables of named integer ids whose fields come from macro lists. Each list is
 * expanded once in its class with LV_TABLE_INT and once in ReadValues with LV_READ_INT, so adding
 * a name to the list covers both places.
 */
#pragma once
#include "src/tables/SingleTable.h"

namespace Framework::Tables {

// X is applied to each bare name with no separator between entries, so the macro passed in must
// bring its own punctuation. Every line but the last needs its trailing backslash, and a line
// comment inside the list would swallow the names after it.
#define LV_GOODS_ID_VALUES(X)                                                                                \
    X(Coin)                                                                                                  \
    X(Cash) X(Energy) X(Star) X(InfiniteEnergy1H) X(InfiniteEnergy6H) X(InfiniteEnergy12H)                   \
        X(InfiniteEnergy24H) X(Key) X(Rocket) X(Bomb) X(RainbowBall) X(Hammer) X(Cropper) X(Weight) X(TNT)   \
            X(Tornado) X(Add5Moves)

// Macros ignore the namespace around them, so this name is visible to every file that includes the
// header.
#define LV_MATCH_ELEMENT_ID_VALUES(X)                                                                        \
    X(Generator)                                                                                             \
    X(IngredientHolder) X(ElementGroup) X(SimpleChip) X(Box) X(Grass) X(BigIngredient) X(Ingredient)         \
        X(Balloon) X(CoinChip) X(TriggerChip) X(HorVGrayBomb) X(GrayBomb) X(DiscoBomb) X(Slime) X(IronCage)  \
            X(Bubble) X(ColorBalloon) X(RainbowHorseChip) X(RainbowSheep) X(IronBox) X(ColorBox) X(CanTower) \
                X(Egg) X(Shell) X(SodaBottle) X(Watermelon) X(Bulb) X(BubbleFishTriggerChip) X(HoneyPot)     \
                    X(Honey) X(FlowerPot) X(PearlChip) X(LightGroup)

// Names for the goods ids the code refers to directly (keys of TableGoods).
class TableGoodsId : public SingleTable<TableGoodsId> {
public:
    static constexpr const char* TableName = "GoodsId";
    LV_GOODS_ID_VALUES(LV_TABLE_INT)

    void ReadValues(const Json& root);
};

// Names for the board element ids the code refers to directly (keys of TableMatchElement).
class TableMatchElementId : public SingleTable<TableMatchElementId> {
public:
    static constexpr const char* TableName = "MatchElementId";
    LV_MATCH_ELEMENT_ID_VALUES(LV_TABLE_INT)

    void ReadValues(const Json& root);
};

} // namespace Framework::Tables
