"""Chests and the reward and offer tables."""
from common import CHINESE_POSTFIX, write_rows


def reward_tables():
    write_rows("AdChannelPostfix", [
        {"Id": "cn_official", "Postfix": CHINESE_POSTFIX},
        {"Id": "cn_store", "Postfix": CHINESE_POSTFIX},
    ])
    write_rows("Chest", [
        {"Id": 1, "Key": "ChestWood", "Icon": "wood", "Content": "Coin:100, Rocket:1", "Name": "Wooden chest"},
        {"Id": 2, "Key": "ChestSilver", "Icon": "silver", "Content": "Coin:200, Bomb:1, Hammer:1, BuffLife:30",
         "Name": "Silver chest"},
        {"Id": 3, "Key": "ChestGold", "Icon": "gold",
         "Content": "Coin:500, Rocket:2, Bomb:2, Magnet:1, Glove:1, BuffLife:60", "Name": "Golden chest"},
        {"Id": 4, "Key": "ChestLantern", "Icon": "lantern",
         "Content": "Coin:300, BiggerRocket:1, Clover:1, BuffRocket:30", "Name": "Lantern chest"},
    ])
    write_rows("Gift", [
        {"Id": 1, "GiftIcon": "gift_small", "GiftName": "Small gift", "GiftGoods": "101:1:0,1:100:0",
         "RandomGiftGoods": "101,102"},
        {"Id": 2, "GiftIcon": "gift_big", "GiftName": "Big gift", "GiftGoods": "103:1:0,201:1:0,1:300:0",
         "RandomGiftGoods": "202,203,205"},
    ])
    write_rows("LoginReward", [{"Id": d, "Level": 1, "Rewards": r, "GiftIcon": f"login_day{d}"} for d, r in [
        (1, "1:50"), (2, "101:1"), (3, "1:100"), (4, "102:1"), (5, "1:150"), (6, "103:1"),
        (7, "1:300,201:1")]])
    write_rows("StarReward", [
        {"Id": 1, "LevelBottom": 1, "LevelTop": 10, "Rewards": "1:50"},
        {"Id": 2, "LevelBottom": 11, "LevelTop": 25, "Rewards": "1:100,101:1"},
        {"Id": 3, "LevelBottom": 26, "LevelTop": 51, "Rewards": "1:150,102:1"},
    ])
    write_rows("PurchaseReward", [
        {"Id": 1, "Coin": 1000, "Rewards": "101:1", "CoinAdv": 0},
        {"Id": 2, "Coin": 5000, "Rewards": "101:2,102:2", "CoinAdv": 500},
    ])
    write_rows("DailyTarget", [
        {"Id": i, "Index": i, "TargetType": t, "Icon": icon, "GoalNum": n, "TitleTxtId": f"daily_target_{t}",
         "descriptionTxtId": f"daily_target_{t}_des", "Rewards": r}
        for i, (t, icon, n, r) in enumerate([
            ("win", "daily_win", 3, "1:100"), ("red", "daily_red", 60, "101:1"),
            ("rocket", "daily_rocket", 5, "102:1"), ("booster", "daily_booster", 2, "1:150")], start=1)])
    write_rows("Wheels", [{"Id": i, "WheelId": 1, "GoodsId": g, "Num": n, "Weight": w} for i, (g, n, w) in
                          enumerate([(1, 50, 30), (1, 100, 20), (101, 1, 12), (102, 1, 12), (103, 1, 8),
                                     (201, 1, 8), (2, 2, 6), (1, 500, 4)], start=1)])
    write_rows("Inventory", [
        {"Id": 1, "GoodsId": 201, "Num": 3, "Price": 900, "Discount": "", "Description": "Three hammers"},
        {"Id": 2, "GoodsId": 202, "Num": 3, "Price": 1100, "Discount": "", "Description": "Three gloves"},
        {"Id": 3, "GoodsId": 205, "Num": 5, "Price": 1800, "Discount": "10%", "Description": "Five clovers"},
    ])
