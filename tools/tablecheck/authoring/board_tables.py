"""Board, goods, sound and level tables of Lantervale."""
from common import write_object, write_rows

LEVEL_MAX = 50
BONUS_LEVELS = {15, 30, 45}

FEATURE_FX = "Match3Submodule/Export/Match/LevelPrefabs/MatchEffect/"


def game_const():
    write_object("GameConst", {
        "GameStartTime": 0,
        "levelMax": LEVEL_MAX,
        "default_coin": 500,
        "default_life": 5,
        "life_time": 1800,
        "reward_bind_fb": 100,
        "star_box_cost": 10,
        "mult_destroy_score": 2,
        "continuedWin_maxBouns": 3,
        "FreeWheelRecoverTime": 86400,
        "FreeWheelCostCoin": 200,
        "AdWheelCountOneDay": 0,
        "DailyAdWheelCountOneDay": 0,
        "FirstSalePromotionProductId": 0,
        "ShowDailyTargetLevel": 10,
        "PersonalStarRaceOpenLevel": 30,
        "continuedWin_unlockLevel": 5,
        "grandTaskUnlockLevel": 8,
        "dailyWheel_unlockLevel": 12,
        "ShowFirstSalePromotionLevel": 0,
        "notPopContinueWinPanelAfterThisLevel": 40,
        "adPlayCountOneDay": 0,
        "adplay_unlockLevel": 0,
        "popRateUsPanel": 0,
        "popRateUsLevel": 0,
    })


# ---------------------------------------------------------------- goods

GOODS_ID = {
    "Coin": 1, "Cash": 4, "Energy": 2, "Star": 3,
    "InfiniteEnergy1H": 601, "InfiniteEnergy6H": 606, "InfiniteEnergy12H": 612, "InfiniteEnergy24H": 624,
    "Key": 5, "Rocket": 101, "Bomb": 102, "RainbowBall": 103,
    "Hammer": 201, "Cropper": 202, "Weight": 203, "TNT": 204, "Tornado": 205, "Add5Moves": 301,
}


def goods(id, name, icon, prefab="", add="", front=0, middle=0, back=0, gtype=0, unlock=0, des=""):
    return {"Id": id, "Name": name, "Icon": icon, "Prefab": prefab, "AddBoosterLogicName": add,
            "FrontBooster": front, "MiddleBooster": middle, "BackBooster": back, "GoodsType": gtype,
            "UnlockLevel": unlock, "Des": des}


def goods_tables():
    write_object("GoodsId", GOODS_ID)
    rows = [
        goods(1, "Coin", "ui_public_coins_big", gtype=1, des="Coins buy boosters, lives and extra moves."),
        goods(2, "Life", "ui_lobby_icon_life", gtype=1, des="One life starts one level."),
        goods(3, "Star", "star", gtype=1, des="Stars pay for the tasks of the town."),
        goods(4, "Cash", "banknode", gtype=1, des="Lantern notes, kept for festival stalls."),
        goods(5, "Key", "key", gtype=1, des="Keys open locked archive entries."),
        # Front boosters: each drops one special piece on the board when the level starts.
        goods(101, "Rocket", "rocket", add="AddRocketBooster", front=1, gtype=2, unlock=7,
              des="Starts the level with a rocket on the board."),
        goods(102, "Bomb", "bomb", add="AddGrayBombBooster", front=1, gtype=2, unlock=7,
              des="Starts the level with a bomb on the board."),
        goods(103, "Magnet", "magnet", add="AddDiscoBombBooster", front=1, gtype=2, unlock=7,
              des="Starts the level with a colour bomb on the board."),
        # In-level boosters, in the order of the booster bar.
        goods(201, "Hammer", "hammer", prefab="GloveBooster", middle=1, gtype=3, unlock=7,
              des="Smashes one piece."),
        goods(202, "Glove", "glove", prefab="Cannon", middle=1, gtype=3, unlock=13,
              des="Clears one whole row."),
        goods(203, "BiggerRocket", "biggerRocket", prefab="Anchor", middle=1, gtype=3, unlock=16,
              des="Clears one whole column."),
        goods(204, "Tnt", "tnt", prefab="BombBooster", gtype=3, unlock=20, des="Blasts a square of nine pieces."),
        goods(205, "Clover", "clover", prefab="TornadoBooster", middle=1, gtype=3, unlock=18,
              des="Shuffles every piece on the board."),
        goods(261, "BuffReward", "buff_reward", gtype=4, des="Grand-task targets count double for a while."),
        goods(262, "BuffLife", "energy", gtype=4, des="Unlimited lives for a while."),
        goods(263, "BuffRocket", "buff_rocket", gtype=4, des="The front rocket is free for a while."),
        goods(264, "BuffBomb", "buff_bomb", gtype=4, des="The front bomb is free for a while."),
        goods(265, "BuffMagnet", "buff_magnet", gtype=4, des="The front colour bomb is free for a while."),
        goods(301, "AddFive", "add_five", add="AddMoveBooster", back=1, gtype=5, des="Five more moves."),
        goods(601, "InfiniteEnergy1H", "energy", gtype=4, des="Unlimited lives for one hour."),
        goods(606, "InfiniteEnergy6H", "energy", gtype=4, des="Unlimited lives for six hours."),
        goods(612, "InfiniteEnergy12H", "energy", gtype=4, des="Unlimited lives for twelve hours."),
        goods(624, "InfiniteEnergy24H", "energy", gtype=4, des="Unlimited lives for a day."),
    ]
    write_rows("Goods", rows)

    bundles = [{"Id": 3, "Name": "Five lives", "Icon": "goods_show_ui_lobby_icon_life", "Content": "2:5",
                "Price": 900}]
    # One bundle per buyable booster; its id is the goods id, as the buy buttons expect.
    for gid, count, price, label in [(101, 3, 600, "Three rockets"), (102, 3, 750, "Three bombs"),
                                     (103, 3, 900, "Three colour bombs"), (201, 3, 900, "Three hammers"),
                                     (202, 3, 1100, "Three gloves"), (203, 3, 1100, "Three column rockets"),
                                     (205, 3, 1300, "Three clovers")]:
        bundles.append({"Id": gid, "Name": label, "Icon": "goods_show_" + next(
            r["Icon"] for r in rows if r["Id"] == gid), "Content": f"{gid}:{count}", "Price": price})
    # The fail panel's offers: 301 for the first purchase in a level, 302 for the second, and so on.
    extras = ["301:1", "301:1,101:1", "301:1,102:1", "301:1,103:1", "301:1,101:1,102:1",
              "301:1,102:1,103:1", "301:1,101:1,102:1,103:1", "301:1,101:1,102:1,103:1",
              "301:1,101:1,102:1,103:1", "301:1,101:1,102:1,103:1"]
    for i, content in enumerate(extras):
        bundles.append({"Id": 301 + i, "Name": f"Extra moves offer {i + 1}", "Icon": "goods_show_add_five",
                        "Content": content, "Price": 900 + 300 * i})
    write_rows("GoodsBundle", bundles)

    write_rows("Store", [
        {"Id": 1, "StoreId": "lv.coins.small", "Name": "A purse of coins", "Icon": "store_coins_1",
         "ShowLevel": 1, "Coin": 1000, "Content": "", "NoAd": 0, "Price": 0, "Rank": 1},
        {"Id": 2, "StoreId": "lv.coins.chest", "Name": "A chest of coins", "Icon": "store_coins_2",
         "ShowLevel": 1, "Coin": 5500, "Content": "101:1,102:1", "NoAd": 0, "Price": 0, "Rank": 2},
        {"Id": 3, "StoreId": "lv.lantern.pack", "Name": "Lantern-maker's pack", "Icon": "store_pack_1",
         "ShowLevel": 10, "Coin": 12000, "Content": "101:3,102:3,103:3,201:2", "NoAd": 1, "Price": 0,
         "Rank": 3},
    ])


# ---------------------------------------------------------------- board elements

# (id, id-table name or None, prefabName, name, destroyScore, collectScore, destroyType, layer,
#  goal element?, goalIcon, eType, layerName, size, annotation)
ELEMENTS = [
    (1, "Generator", "SlotGenerator", "Generator", 0, 0, 3, 1, False, "", "Modifier", "SlotModifier", "1x1",
     "drops new pieces into its column"),
    (2, "IngredientHolder", "IngredientHolder", "Ingredient exit", 0, 0, 3, 1, False, "", "Modifier",
     "SlotModifier", "1x1", "ingredients resting here are collected"),
    (3, "ElementGroup", "SlotElementGroup", "Element group", 0, 0, 3, 1, False, "", "Modifier",
     "SlotModifier", "1x1", "replaced by a drawn element when the field is built"),
    (4, None, "Teleport", "Teleport", 0, 0, 3, 1, False, "", "Modifier", "SlotModifier", "1x1",
     "pieces fall through to its partner"),
    (5, "Box", "Box", "Paper crate", 20, 20, 2, 1, True, "box", "Block", "Block", "1x1",
     "layered box, one layer per neighbouring match"),
    (6, "IronBox", "IronBox", "Iron crate", 40, 40, 2, 1, True, "ironbox", "Block", "Block", "1x1",
     "breaks with one hit"),
    (7, "ColorBox", "ColorBox", "Dyed crate", 30, 30, 2, 2, True, "colorbox", "Block", "Block", "1x1",
     "breaks only for matches of its colour"),
    (8, "Honey", "Honey", "Wax drip", 20, 20, 2, 1, True, "honey", "Block", "Block", "1x1",
     "left behind by a broken wax pot"),
    (9, None, "UndeadBlocker", "Stone post", 0, 0, 3, 1, False, "", "Block", "Block", "1x1",
     "never breaks"),
    (10, None, "LockBlock", "Padlock", 30, 30, 2, 1, True, "lockblock", "Block", "Block", "1x1",
     "opens after a count of blasts and booster hits"),
    (11, "Slime", "Slime", "Soot", 20, 20, 2, 1, True, "slime", "Block", "Block", "1x1",
     "spreads when left alone for a move"),
    (12, None, "Ice", "Frost", 20, 20, 2, 1, True, "ice", "Block", "Block", "1x1",
     "covers a slot and keeps its chip; never spreads"),
    (13, "SodaBottle", "SodaBottle", "Ink crate", 50, 50, 2, 4, True, "sodabottle", "Block", "Block", "2x2",
     "one ink bottle per level colour"),
    (14, None, "SodaBottleSameColor", "Single-ink crate", 50, 50, 2, 4, True, "sodabottlesame", "Block",
     "Block", "2x2", "bottles of one colour"),
    (15, "RainbowSheep", "RainbowSheep", "Paper dragon", 60, 60, 3, 3, True, "rainbowsheep", "Block",
     "Block", "2x2", "hurt only by explosions and boosters"),
    (16, "CanTower", "CanTower", "Lantern stack", 60, 60, 2, 9, True, "cantower", "Block", "Block", "2x2",
     "loses one lantern per touching match"),
    (17, "TriggerChip", "TriggerChip", "Bell", 20, 20, 2, 1, True, "triggerchip", "Block", "Block", "1x1",
     "counts for its goal each time a match touches it"),
    (18, "BubbleFishTriggerChip", "BubbleFishTriggerChip", "Glow frog", 20, 20, 2, 1, True, "bubblefish",
     "Block", "Block", "1x1", "shoots a bubble when touched"),
    (19, "LightGroup", "LightGroup", "Street lamp", 30, 30, 2, 1, True, "lightgroup", "Block", "Block",
     "1x1", "a group of lamps breaks together once all are dark"),
    (20, "FlowerPot", "FlowerPot", "Flower pot", 40, 40, 2, 2, True, "flowerpot", "Block", "Block", "1x1",
     "plants moss around itself when it breaks"),
    (21, "SimpleChip", "SimpleChip", "Lantern", 10, 10, 1, 1, True, "", "Chip", "Chip", "1x1",
     "the plain coloured piece; its goal picture is its colour name"),
    (22, "Balloon", "BalloonChip", "Sky lantern", 20, 20, 2, 1, True, "balloon", "Chip", "Chip", "1x1",
     "loses a layer per neighbouring match"),
    (23, "CoinChip", "CoinChip", "Coin purse", 20, 20, 2, 1, True, "coin", "Chip", "Chip", "1x1",
     "pays its coins on bonus levels"),
    (24, "ColorBalloon", "ColorBalloon", "Dyed sky lantern", 20, 20, 2, 1, True, "colorballoon", "Chip",
     "Chip", "1x1", "breaks for matches of its colour"),
    (25, None, "StoneChip", "Pebble", 30, 30, 2, 1, True, "stone", "Chip", "Chip", "1x1",
     "needs several matched neighbours"),
    (26, "HoneyPot", "HoneyPot", "Wax pot", 30, 30, 2, 1, True, "honeypot", "Chip", "Chip", "1x1",
     "leaves a wax drip when it breaks"),
    (27, "RainbowHorseChip", "RainbowHorseChip", "Glass star", 40, 40, 3, 1, True, "rainbowhorse", "Chip",
     "Chip", "1x1", "breaks only by direct hits"),
    (28, "Ingredient", "IngredientChip", "Brass key", 0, 100, 3, 1, True, "ingredient", "Chip", "Chip",
     "1x1", "rides down to an exit"),
    (29, "Grass", "Grass", "Moss", 20, 20, 2, 1, True, "grass", "Mask", "Mask", "1x1",
     "covers a slot; planted by flower pots"),
    (30, "BigIngredient", "BigIngredientChip", "Great bell", 0, 300, 3, 1, True, "bigingredient", "Chip",
     "Chip", "2x2", "a 2x2 ingredient"),
    (31, "PearlChip", "PearlChip", "Firefly jar", 30, 30, 2, 1, True, "pearl", "Chip", "Chip", "1x1",
     "opens and closes every move"),
    (32, "Shell", "Shell", "Lantern shutter", 30, 30, 2, 1, True, "shell", "Chip", "Chip", "1x1",
     "opens when touched, closes after a move"),
    (33, "Bulb", "Bulb", "Oil lamp", 30, 30, 2, 2, True, "bulb", "Chip", "Chip", "1x1",
     "loses at most one layer per move"),
    (34, "Watermelon", "Watermelon", "Paper gourd", 30, 30, 2, 3, True, "watermelon", "Chip", "Chip", "1x1",
     "loses at most one layer per move"),
    (35, "Egg", "Egg", "Moth cocoon", 30, 30, 2, 2, True, "egg", "Chip", "Chip", "1x1",
     "takes the colour of the first match that touches it"),
    (36, None, "DiscolorElement", "Mood candle", 30, 30, 2, 1, True, "discolor", "Chip", "Chip", "1x1",
     "changes colour every move"),
    (37, "HorVGrayBomb", "HorVGrayBomb", "Rocket", 50, 50, 1, 1, False, "rocket", "Bomb", "Chip", "1x1",
     "clears a row or a column; its score is the per-move value of a skipped bonus"),
    (38, "GrayBomb", "GrayBomb", "Bomb", 50, 50, 1, 1, False, "bomb", "Bomb", "Chip", "1x1",
     "clears the square around it"),
    (39, "DiscoBomb", "DiscoBomb", "Colour bomb", 80, 80, 1, 1, False, "disco", "Bomb", "Chip", "1x1",
     "clears every piece of one colour"),
    (40, "IronCage", "IronCage", "Rope net", 20, 20, 2, 1, True, "ironcage", "Cage", "Cage", "1x1",
     "holds the piece under it"),
    (41, None, "Glass", "Glass pane", 20, 20, 1, 1, True, "glass", "Modifier", "SlotModifier", "1x1",
     "hit together with the piece above it"),
    (42, "Bubble", "Bubble", "Bubble", 20, 20, 2, 1, True, "bubble", "Modifier", "SlotModifier", "1x1",
     "pops when the piece in it is destroyed"),
    (43, None, "IceBubble", "Frost bubble", 20, 20, 2, 1, True, "icebubble", "ChipModifier", "ChipModifier",
     "1x1", "fastened to one piece"),
    (44, None, "SimpleBomb", "Plain bomb", 30, 30, 1, 1, False, "bomb", "Bomb", "Chip", "1x1",
     "general bomb"),
    (45, None, "CrossBomb", "Cross bomb", 30, 30, 1, 1, False, "bomb", "Bomb", "Chip", "1x1",
     "general line bomb"),
    (46, None, "CrossGrayBomb", "Cross rocket", 50, 50, 1, 1, False, "rocket", "Bomb", "Chip", "1x1",
     "fires in its set directions"),
    (47, None, "NodeBomb", "Node bomb", 50, 50, 1, 1, False, "disco", "Bomb", "Chip", "1x1",
     "general colour bomb"),
    (48, None, "ColoredNodeBomb", "Coloured node bomb", 50, 50, 1, 1, False, "disco", "Bomb", "Chip", "1x1",
     "a colour bomb of a fixed colour"),
]


def element_tables():
    rows = []
    ids = {}
    for (eid, key, prefab, name, destroy, collect, dtype, layer, goal, icon, etype, layer_name, size,
         note) in ELEMENTS:
        if key:
            ids[key] = eid
        rows.append({
            "Id": eid, "annotation": note, "name": name, "goalIcon": icon, "icon": prefab.lower(),
            "size": size, "destroyScore": destroy, "collectScore": collect, "destroyType": dtype,
            "eType": etype, "layerName": layer_name, "layer": layer, "collection": "yes" if goal else "no",
            "prefabName": prefab, "goalEditor": "CollectionGoal" if goal else "",
            "slotEditor": etype, "EleInnerWeightEditor": "", "EleInnerWeightGroupType": "",
        })
    order = ["Generator", "IngredientHolder", "ElementGroup", "SimpleChip", "Box", "Grass", "BigIngredient",
             "Ingredient", "Balloon", "CoinChip", "TriggerChip", "HorVGrayBomb", "GrayBomb", "DiscoBomb",
             "Slime", "IronCage", "Bubble", "ColorBalloon", "RainbowHorseChip", "RainbowSheep", "IronBox",
             "ColorBox", "CanTower", "Egg", "Shell", "SodaBottle", "Watermelon", "Bulb",
             "BubbleFishTriggerChip", "HoneyPot", "Honey", "FlowerPot", "PearlChip", "LightGroup"]
    write_object("MatchElementId", {k: ids[k] for k in order})
    write_rows("MatchElement", rows)


# ---------------------------------------------------------------- sounds and effects

# Sound rows the code names directly.
UI_SOUNDS = [
    (100106, "ui_click", "Button click; also a toggle turned on"),
    (100107, "ui_back", "Back and close; also a toggle turned off"),
    (100305, "level_win", "A level is won"),
    (100504, "booster_bomb", "The bomb booster goes off"),
    (200020, "chapter_open", "A chapter entry is tapped"),
    (200021, "gift_coin_count", "Coins count up in a gift box"),
    (200022, "gift_box_wait", "A gift box waits to be opened (loop)"),
    (200023, "gift_box_open", "A gift box opens"),
    (200024, "chapter_gift_peek", "The chapter gift is previewed"),
    (200025, "chapter_unlock", "A new chapter is unlocked"),
    (200026, "coins_appear", "Reward coins appear"),
    (200027, "coin_land", "A coin lands in the top bar"),
    (200028, "star_fly", "A reward star takes off"),
    (200029, "star_land", "A reward star lands in the top bar"),
    (200030, "task_done", "A task is finished"),
    (200031, "task_panel_open", "A character's task bubble opens"),
    (200032, "star_spend_fly", "A star flies to pay for a task"),
    (200033, "star_spend_land", "A paid star arrives"),
    (200034, "task_appear", "A new task appears"),
    (200035, "streak_lost", "The win streak is lost"),
    (200036, "streak_gain", "The win streak grows"),
    (200037, "streak_booster", "A win-streak booster drops onto the board"),
    (200038, "reward_land", "A reward item reaches its place"),
    (200039, "grand_progress", "The grand-task bar fills (loop)"),
    (200040, "grand_double_show", "A doubled grand-task count shows"),
    (200041, "grand_double", "The grand-task target is doubled"),
    (200042, "grand_target_fly", "Grand-task targets fly to their icon"),
    (200043, "unlock_chime", "A new grand-task step or booster unlocks"),
    (200044, "streak_fill", "The win-streak gift bar fills"),
    (200045, "grand_target_land", "Grand-task targets arrive"),
    (200046, "grand_reward_show", "The grand-task reward panel shows"),
]

# Effect rows: id -> (name, template, description). Each effect's sound is sound row 300000 + id.
EFFECTS = {
    1: ("BonusRocketFly", "BonusRocketTrail", "a bonus rocket flies to its slot"),
    2: ("BonusSpark", "BonusSpark", "spark of the bonus phase"),
    3: ("BonusRocketLand", "BonusRocketLand", "a bonus rocket lands"),
    4: ("StarFly", "StarFlyTrail", "a score star flies to the bar"),
    5: ("BoosterGain", "BoosterGainFX", "boosters bought or placed at the start"),
    6: ("AddMove", "AddMoveFX", "one extra move is added"),
    7: ("AnchorStrike", "AnchorStrikeFX", "the column booster strikes"),
    8: ("BombBoosterBlast", "BombBoosterFX", "the bomb booster blasts"),
    9: ("CannonStrike", "CannonStrikeFX", "the row booster strikes"),
    10: ("GloveSmash", "GloveSmashFX", "the hammer smashes one piece"),
    11: ("BombMix", "BombMixFX", "two special pieces meet"),
    12: ("BombExplode", "BombExplodeFX", "a bomb explodes"),
    13: ("RocketHorizontal", "RocketHorizontalFX", "a rocket fires along its row"),
    14: ("DiscoCore", "DiscoCoreFX", "the colour bomb gathers light"),
    15: ("DiscoBeam", "DiscoBeamFX", "a beam from the colour bomb"),
    16: ("DiscoTargetFlash", "DiscoTargetFlashFX", "a target of the colour bomb flashes"),
    17: ("DiscoTargetHit", "DiscoTargetHitFX", "a target of the colour bomb is hit"),
    18: ("DiscoFinish", "DiscoFinishFX", "the colour bomb fades"),
    19: ("BalloonPop", "BalloonPopFX", "a sky lantern loses a layer"),
    20: ("CoinChipBreak", "CoinChipBreakFX", "a coin purse bursts"),
    21: ("BoxBreak", "BoxBreakFX", "a paper crate breaks"),
    22: ("BoxLayer", "BoxLayerFX", "a paper crate loses a layer"),
    23: ("BubblePop", "BubblePopFX", "a bubble pops"),
    24: ("BulbBreak", "BulbBreakFX", "an oil lamp breaks"),
    25: ("CanTowerBreak", "CanTowerBreakFX", "a lantern stack falls"),
    26: ("ColorBalloonPop", "ColorBalloonPop_", "a dyed sky lantern pops (name + colour)"),
    27: ("ColorBoxBreak", "ColorBoxBreak_", "a dyed crate breaks (name + colour, + \"2\" for a layer)"),
    28: ("EggCrack", "EggCrackFX", "a moth cocoon cracks"),
    29: ("EggBreak", "EggBreak_", "a moth cocoon opens (name + colour)"),
    30: ("WatermelonLayer", "WatermelonLayerFX", "a paper gourd loses a layer"),
    31: ("WatermelonBreak", "WatermelonBreakFX", "a paper gourd breaks"),
    32: ("IceBubbleCrack", "IceBubbleCrackFX", "a frost bubble cracks"),
    33: ("IceBreak", "IceBreakFX", "frost melts"),
    34: ("IronCageBreak", "IronCageBreakFX", "a rope net snaps"),
    35: ("RainbowHorseBreak", "RainbowHorseBreakFX", "a glass star shatters"),
    36: ("HoneyPotBreak", "HoneyPotBreakFX", "a wax pot breaks"),
    37: ("ShellOpen", "ShellOpenFX", "a shutter or firefly jar opens"),
    38: ("PearlCollect", "PearlCollectFX", "a firefly jar is collected"),
    39: ("SmallMatch", "SmallMatchFX", "a small group is cleared"),
    40: ("SlimeSpread", "SlimeSpreadFX", "soot spreads"),
    41: ("SlimeBreak", "SlimeBreakFX", "soot is wiped away"),
    42: ("BombChainMark", "BombChainMarkFX", "a special piece is part of a chain"),
    43: ("RocketVertical", "RocketVerticalFX", "a rocket fires along its column"),
    44: ("TargetComplete", "TargetCompleteFX", "a goal counter is complete"),
    45: ("StoneChipBreak", "StoneChipBreakFX", "a pebble breaks"),
    46: ("ColorBoxLayer", "ColorBoxLayerFX", "a dyed crate loses a layer"),
    47: ("LightGroupOff", "LightGroupOffFX", "a street lamp goes dark"),
    48: ("GoalPanelShow", "GoalPanelShowFX", "the goal panel opens"),
    49: ("GoalPanelClose", "GoalPanelCloseFX", "the goal panel closes"),
    50: ("SodaBottleEmpty", "SodaBottleEmptyFX", "an ink bottle empties"),
    51: ("TriggerChipHit", "TriggerChipHitFX", "a bell rings"),
    52: ("BigExplosionMix", "BigExplosionMixFX", "two bombs mix"),
    53: ("CrossExplosionMix", "CrossExplosionMixFX", "two rockets mix"),
    54: ("CrossBigExplosionMix", "CrossBigExplosionMixFX", "a rocket and a bomb mix"),
    55: ("FullScreenExplosionMix", "FullScreenExplosionMixFX", "a general bomb mixes with another bomb"),
    56: ("BubbleFishShoot", "BubbleFishShootFX", "a glow frog shoots a bubble"),
    57: ("FlowerPlant", "FlowerPlantFX", "moss is planted"),
    58: ("Shuffle", "ShuffleFX", "the board is shuffled"),
    59: ("LevelWinFireworks", "LevelWinFireworksFX", "fireworks of a won level"),
    60: ("ComboText", "ComboTextFX", "a combo word pops up"),
}


def sound_tables():
    sounds = [{"Id": sid, "Sound_Res": "Audio/Sound/" + name, "Sound_Name": name, "Sound_Type": "ui",
               "beizhu": note} for sid, name, note in UI_SOUNDS]
    effects = []
    for eid, (name, template, note) in EFFECTS.items():
        sid = 300000 + eid
        clip = "fx_" + name[0].lower() + name[1:]
        sounds.append({"Id": sid, "Sound_Res": "Match3Submodule/Export/Audio/Sound/" + clip,
                       "Sound_Name": clip, "Sound_Type": "board", "beizhu": note})
        effects.append({"Id": eid, "name": name, "effectName": FEATURE_FX + template, "Sound_ID": sid,
                        "soundName": clip, "description": note, "beizhu": ""})
    # The bomb booster shows effect 8 and plays this row's sound instead of row 8's.
    effects.append({"Id": 100504, "name": "BombBoosterBlastLoud", "effectName": FEATURE_FX + "BombBoosterFX",
                    "Sound_ID": 100504, "soundName": "booster_bomb",
                    "description": "the bomb booster's own sound", "beizhu": ""})
    write_rows("Sounds", sounds)
    write_rows("EffectAndSound", effects)

    sound_names = [
        "sfx_common_btn", "sfx_common_panel_show", "sfx_special_panel_show", "sfx_common_panel_close",
        "sfx_common_gift_show", "sfx_common_gift_wait", "sfx_common_gift_open", "sfx_common_starfly",
        "sfx_common_starbeused", "sfx_common_taskover", "sfx_common_taskappear", "sfx_newtask_open",
        "sfx_newtask_close", "sfx_word_show", "sfx_bubble", "sfx_room_repair", "sfx_newday", "sfx_photo",
        "sfx_turntable01", "sfx_turntable02", "sfx_common_getcoins", "BGM_daily", "sfx_logo", "sfx_btn_normal",
        "sfx_letter", "sfx_longpress", "sfx_transition", "BGM_home", "sfx_progressincrease", "sfx_entergame",
        "sfx_pageturn", "BGM_play1", "sfx_combo_good", "sfx_combo_good_voice", "sfx_combo_great",
        "sfx_combo_great_voice", "sfx_combo_excellent", "sfx_combo_excellent_voice", "sfx_combo_amazing",
        "sfx_combo_amazing_voice", "sfx_combo_outstanding", "sfx_combo_outstanding_voice",
        "sfx_combo_unbelivable", "sfx_combo_unbelivable_voice", "sfx_score", "sfx_click_letter_1",
        "sfx_click_letter_2", "sfx_click_letter_3", "sfx_click_letter_4", "sfx_click_letter_5",
        "sfx_click_letter_6", "sfx_click_letter_7", "sfx_shuffle", "sfx_coinword", "sfx_match", "sfx_wrong",
        "sfx_repeat", "sfx_bouns_win", "sfx_bouns_repeat", "sfx_addScore", "sfx_lastword", "sfx_subworld_open",
        "sfx_usehint", "sfx_specific_hint_click", "sfx_specific_hint", "sfx_mult_hint", "sfx_extra_collect",
        "sfx_level_win", "sfx_level_wait", "sfx_level_getstar", "sfx_win_effect", "sfx_win_stop",
        "sfx_starfall1", "BGM_play_daily", "sfx_dailyreward_flower", "sfx_dailyreward_gift",
        "sfx_daily_star_unlock", "sfx_dailyreward_open", "sfx_complete_change", "BGM_play2", "BGM_play3",
        "BGM_play4", "sfx_common_star",
    ]
    assert len(sound_names) == 83
    write_object("Sound", {n: ("Audio/Music/" if n.startswith("BGM") else "Audio/Sound/") + n
                           for n in sound_names})


# ---------------------------------------------------------------- levels

def level_tables():
    rows = []
    for level in range(1, LEVEL_MAX + 2):
        rows.append({"Id": level, "fileId": min(level, LEVEL_MAX), "Collection": 1 if level % 10 == 0 else 0,
                     "Coin": 10 + level // 5 * 2, "bonusLevel": 1 if level in BONUS_LEVELS else 0,
                     "noCrown": 0, "difficulty": 2 if level % 10 == 9 else (1 if level % 5 == 4 else 0)})
    write_rows("LevelInfo", rows)
    write_rows("LevelReward", [{"Id": i, "Level": lvl, "Rewards": rewards} for i, (lvl, rewards) in enumerate(
        [(5, "1:50"), (10, "1:100,101:1"), (20, "1:150,102:1"), (30, "1:200,103:1"), (40, "1:250,201:1"),
         (50, "1:400,101:1,102:1,103:1")], start=1)])
