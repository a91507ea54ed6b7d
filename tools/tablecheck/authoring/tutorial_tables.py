"""Level guides and panel tutorials. Board cells are (column, row) from the lower-left slot (0, 0);
the first levels' designs put the pieces a guide points at on these cells."""
from common import write_bilingual, write_rows


def step(id, level, index, text, logic="", msg="", hl="", click="", y=0, cont=False, goals=False,
         booster=0, arrow=0):
    return {"Id": id, "Level": level, "Msg": msg, "TutorialLogic": logic, "index": index, "HLCells": hl,
            "ClickCells": click, "Text": text, "TextYOffset": y, "HasContiueBtn": "1" if cont else "0",
            "HLGoals": "1" if goals else "0", "HLPet": "0", "ArrowAtGoals": "0", "TipDrop": "0",
            "HLBooster": booster, "ArrowAtBooster": arrow}


def tutorial_tables():
    rows = [
        step(101, 1, 1, ("Tap two or more touching lanterns of one colour to clear them.",
                         "点击两个或更多相连的同色灯笼来消除它们。"),
             hl="3:3:0,4:3:0,5:3:0", click="3:3:0,4:3:0,5:3:0", y=-260),
        step(201, 2, 1, ("Clear the red lanterns the night market asks for.", "消除夜市需要的红色灯笼。"),
             logic="CollectTarget", hl="2:4:0,3:4:0", click="2:4:0,3:4:0", y=-260),
        step(202, 2, 2, ("Every lantern you clear flies to its goal. Collect them all before the moves run out!",
                         "每消除一盏灯笼，它就会飞向目标。在步数用完之前把它们全部收集吧！"),
             y=220, cont=True, goals=True),
        step(301, 3, 1, ("Clear five lanterns at once to make a rocket.", "一次消除五盏灯笼，就能做出一枚火箭。"),
             logic="CombineBomb", hl="2:2:0,3:2:0,4:2:0,5:2:0,6:2:0", click="4:2:0", y=-240),
        step(302, 3, 2, ("Now tap the rocket and watch it fly!", "现在点击火箭，看它飞出去！"),
             hl="4:2:0", click="4:2:0", y=-240),
        step(501, 5, 1, ("Your goals are shown at the top. Tap anywhere to begin.",
                         "目标显示在上方。点击任意处开始。"), y=200, cont=True, goals=True),
        step(801, 8, 1, ("Tap the hammer to pick it up.", "点击锤子拿起它。"),
             logic="BoosterTutorial", msg="hammer", booster=1, arrow=1, y=-120),
        step(802, 8, 2, ("Now tap this piece to smash it.", "现在点击这个棋子把它砸碎。"), msg="hammer",
             hl="4:4:0", click="4:4:0", y=-120),
        step(1401, 14, 1, ("The glove sweeps a whole row. Tap it!", "手套能扫清一整行。点击它！"),
             logic="BoosterTutorial", msg="cropper", booster=2, arrow=2, y=-120),
        step(1402, 14, 2, ("Tap this piece to clear its row.", "点击这个棋子，清除它所在的一行。"), msg="cropper",
             hl="3:3:0", click="3:3:0", y=-120),
        step(1701, 17, 1, ("The column rocket clears a whole column. Tap it!", "纵向火箭能清除一整列。点击它！"),
             logic="BoosterTutorial", msg="weight", booster=3, arrow=3, y=-120),
        step(1702, 17, 2, ("Tap this piece to clear its column.", "点击这个棋子，清除它所在的一列。"), msg="weight",
             hl="3:2:0", click="3:2:0", y=-120),
        step(1901, 19, 1, ("No moves left? The clover shuffles the whole board. Tap it!",
                           "无路可走了？幸运草会把整个棋盘重新洗牌。点击它！"),
             logic="BoosterShuffleTutorial", booster=4, arrow=4, y=-120),
    ]
    write_bilingual("LevelTutorial", rows, {"Text"})
    write_bilingual("UITutorial", [
        {"Id": "fornt_booster_1", "Msg": "front_booster",
         "Text": ("Pick boosters before you play: they are placed on the board when the level starts.",
                  "开始前挑选道具：关卡开始时它们会被放到棋盘上。"), "TextYOffset": 110, "HasContiueBtn": "1"},
        {"Id": "win_streak_1", "Msg": "win_gift",
         "Text": ("Win levels in a row to fill the gift: each win brings a free booster.",
                  "连续过关填满礼物：每次胜利都会带来一个免费道具。"), "TextYOffset": 110, "HasContiueBtn": "1"},
    ], {"Text"})
    write_rows("TutorialReward", [
        {"Id": 1, "Rewards": "101:1"},
        {"Id": 2, "Rewards": "102:1"},
        {"Id": 3, "Rewards": "201:1,1:100"},
    ])
