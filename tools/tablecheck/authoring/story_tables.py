"""The story of Lantervale: a lantern-maker's town gone dark, and the child who comes home to light it.
Every shown text is an (English, Chinese) pair; the plain assets carry the English texts and the
"_CHN" channel variants the Chinese ones."""
from common import write_bilingual, write_rows

ROLES = [
    # id, (name), sex, (job), sound, (intro)
    ("baba", ("Papa Oren", "奥伦爸爸"), 1, ("Lantern-maker", "灯笼匠"), "type_baba",
     ("Your father. His hands remember every fold of lantern paper, even on nights when his eyes are tired.",
      "你的父亲。即使在眼睛疲惫的夜里，他的双手也记得灯笼纸的每一道折痕。")),
    ("xiaomei", ("Little Mei", "小梅"), 2, ("Paper painter", "纸灯画师"), "type_xiaomei",
     ("Your younger sister. She paints moths and stars on lantern paper and has never once sat still.",
      "你的妹妹。她在灯笼纸上画飞蛾和星星，从来没有安静坐着过。")),
    ("tilda", ("Tilda", "缇尔达"), 2, ("Tea-house keeper", "茶馆老板娘"), "type_tilda",
     ("Keeps the tea-house on the square warm all night and knows every story in town.",
      "她让广场边的茶馆整夜温暖，镇上的每个故事她都知道。")),
    ("fenwick", ("Fenwick", "芬维克"), 1, ("Night watchman", "守夜人"), "type_fenwick",
     ("Walks the streets with a long pole, lighting lamps and counting stars.",
      "他扛着长杆走街串巷，点亮路灯，数着星星。")),
    ("juniper", ("Juniper", "朱妮珀"), 2, ("Ferrywoman", "摆渡人"), "type_juniper",
     ("Rows travellers across the Glimmer River and hums old lantern songs to the water.",
      "她在微光河上摆渡旅人，对着河水哼唱古老的灯笼歌谣。")),
]

EXPRESSIONS = ["Motionless", "Speaking", "Silent", "Happy", "Sigh", "Anger", "Apologize", "Cry1", "Show1",
               "Show2", "Shadow"]

# Each story: (group, background, music, lines). A line: (speaker, position, (english, chinese)),
# with an optional fourth entry that overrides the background for that line.
N = ""  # narrator
P = "player"

STORIES = [
    ("task1", "Dark", "night_theme", [
        (N, "between", ("[[speed:8]]Night had fallen over Lantervale, and for the first time in a hundred years the "
                        "lanterns stayed dark.",
                        "[[speed:8]]夜幕降临在灯谷镇，百年来第一次，灯笼没有亮起。")),
        (N, "between", ("You came home on the last coach, a satchel on your shoulder and your father's letter in "
                        "your pocket.", "你搭最后一班马车回到家，肩上挎着背包，口袋里装着父亲的信。"), "street_night"),
        ("xiaomei", "right", ("[[emoji:Happy]]You're back! I knew you'd come. [[time:0.4]]Papa said you "
                              "wouldn't, but I knew!",
                              "[[emoji:Happy]]你回来啦！我就知道你会来。[[time:0.4]]爸爸说你不会回来，可我就知道！"),
         "street_night"),
        ("baba", "left", ("[[emoji:Sigh]]The workshop kiln went cold this winter, and my hands are slower than "
                          "they were. Without new lanterns the town stays dark.",
                          "[[emoji:Sigh]]今年冬天作坊的炉子冷了，我的手也不如从前灵巧。没有新灯笼，小镇就只能一片漆黑。"),
         "street_night"),
        ("baba", "left", ("[[emoji:Speaking]]The Night of a Thousand Lights is thirty nights away. "
                          "[[color:#FFD27A]]Will you help me light Lantervale again?[[color:end]]",
                          "[[emoji:Speaking]]离千灯之夜只剩三十个夜晚了。[[color:#FFD27A]]你愿意帮我重新点亮灯谷镇吗？"
                          "[[color:end]]"), "street_night"),
        (P, "between", ("Of course, Papa. Let's start with a single lantern.", "当然，爸爸。我们就从一盏灯笼开始吧。"),
         "street_night"),
        ("xiaomei", "right", ("[[emoji:Happy]][[shake:0.3]]Hooray! player_name is home!",
                              "[[emoji:Happy]][[shake:0.3]]太好了！player_name回家啦！"), "street_night"),
    ]),
    ("task2", "workshop", "workshop_theme", [
        (N, "between", ("[[sfx:door_creak]]The workshop door groaned open. Dust lay over the paper, the frames "
                        "and the old brushes.", "[[sfx:door_creak]]作坊的门吱呀一声开了。灰尘盖满了纸张、骨架和旧画笔。")),
        ("baba", "left", ("[[emoji:Apologize]]I am sorry you see it like this. Mind the spiders, they have made "
                          "themselves at home.", "[[emoji:Apologize]]抱歉让你看到这副样子。小心蜘蛛，它们早把这里当成家了。")),
        (P, "between", ("A broom, some water and an open window. It will shine again.",
                        "一把扫帚、一桶水，再打开窗户。这里会重新亮堂起来的。")),
        ("baba", "left", ("[[emoji:Happy]]Your mother used to say that. Go on, then.",
                          "[[emoji:Happy]]你妈妈以前也常这么说。那就开始吧。")),
    ]),
    ("task3", "workshop", "workshop_theme", [
        ("xiaomei", "right", ("[[emoji:Speaking]]My paint pots are gone! Red, gold, the deep night blue... all of "
                              "them.", "[[emoji:Speaking]]我的颜料罐不见了！红色、金色、深夜蓝……全都不见了。")),
        (P, "between", ("Where did you last see them?", "你最后一次在哪儿看到它们的？")),
        ("xiaomei", "right", ("[[emoji:Silent]]Um. [[time:0.5]]Maybe I carried them up to the attic to paint the "
                              "moon through the skylight.",
                              "[[emoji:Silent]]嗯……[[time:0.5]]也许我把它们搬到阁楼上，对着天窗画月亮去了。")),
        (N, "between", ("In the attic, under a blanket of sketches, the pots sat in a neat row, lids tight.",
                        "阁楼里，一层素描纸下面，颜料罐整整齐齐排成一行，盖子拧得紧紧的。"), "attic"),
        ("xiaomei", "right", ("[[emoji:Happy]]You found them! You're the best at finding things.",
                              "[[emoji:Happy]]你找到了！你最会找东西了。"), "attic"),
    ]),
    ("task4", "workshop", "workshop_theme", [
        ("baba", "left", ("[[emoji:Speaking]]A lantern needs a steady flame, and the kiln gives the wax its glow. "
                          "Hand me the flint.", "[[emoji:Speaking]]灯笼需要稳定的火焰，炉子能让蜡发出光彩。把火石递给我。")),
        (N, "between", ("[[sfx:flint]][[shake:0.2]]Sparks jumped, caught, and a small orange flame climbed the "
                        "kindling.", "[[sfx:flint]][[shake:0.2]]火星跳起，燃着了，一小簇橙色火苗爬上了引柴。")),
        ("baba", "left", ("[[emoji:Happy]]Listen to it purr. That is the sound of a workshop waking up.",
                          "[[emoji:Happy]]听它轻轻作响。这是作坊醒来的声音。")),
    ]),
    ("task5", "teahouse", "night_theme", [
        ("tilda", "right", ("[[emoji:Happy]]Well, look who's back from the big city! Sit, sit. The kettle's "
                            "always on.", "[[emoji:Happy]]哎呀，看看谁从大城市回来了！坐，快坐。水壶一直热着呢。")),
        (P, "between", ("Tilda, could we borrow some candles? Papa's kiln is lit, but we have nothing to put inside "
                        "the lanterns.", "缇尔达，我们能借些蜡烛吗？爸爸的炉子点着了，可灯笼里还没有东西可放。")),
        ("tilda", "right", ("[[emoji:Speaking]]Take the whole box. I keep them for storms. [[time:0.3]]Bring me "
                            "the first lantern you make, and we're even.",
                            "[[emoji:Speaking]]整盒都拿去吧，我留着防暴风雨的。[[time:0.3]]把你们做的第一盏灯笼带来给我，"
                            "就算两清了。")),
    ]),
    ("task6", "workshop", "workshop_theme", [
        ("xiaomei", "right", ("[[emoji:Show1]]Look! Moths around the rim and one big star in the middle. Do you "
                              "like it?", "[[emoji:Show1]]看！边上一圈飞蛾，中间一颗大星星。你喜欢吗？")),
        (P, "between", ("It's beautiful, Mei.", "真漂亮，小梅。")),
        ("xiaomei", "right", ("[[emoji:Speaking]]I found your old diary in the attic too. Will you keep writing in "
                              "it?[[choose:diary:I'll write in it every night./Let's leave it in the attic.]]",
                              "[[emoji:Speaking]]我还在阁楼上找到了你的旧日记。你还会继续写吗？"
                              "[[choose:diary:我每晚都会写。/就让它留在阁楼上吧。]]")),
        ("xiaomei", "right", ("answer_diary:[[emoji:Happy]]Then I'll paint a moth on every page you fill!/"
                              "[[emoji:Silent]]Okay. But I'll keep it safe, just in case.",
                              "answer_diary:[[emoji:Happy]]那你每写满一页，我就画一只飞蛾！/"
                              "[[emoji:Silent]]好吧。不过我会替你收好，以防万一。")),
    ]),
    ("task7", "square", "night_theme", [
        (N, "between", ("You carried the lantern to the square. Windows opened one by one as people leaned out "
                        "to look.", "你把灯笼提到广场上。人们一个接一个推开窗户探出头来张望。")),
        ("baba", "left", ("[[emoji:Speaking]]Hang it on the old hook by the well. Your grandmother hung hers "
                          "there.", "[[emoji:Speaking]]把它挂在井边的老钩子上。你奶奶当年也把灯挂在那儿。")),
        (N, "between", ("[[sfx:glow]]The candle caught. A warm circle of light spread across the cobbles.",
                        "[[sfx:glow]]蜡烛点燃了。一圈暖暖的光铺满了石板路。")),
        ("tilda", "right", ("[[emoji:Happy]]Now that's a proper start. Tea's on me tonight, everyone!",
                            "[[emoji:Happy]]这才叫像样的开始！今晚的茶我请大家！")),
        ("baba", "left", ("[[emoji:Happy]][[speed:6]]One lantern. Nine hundred and ninety-nine to go.",
                          "[[emoji:Happy]][[speed:6]]一盏灯。还差九百九十九盏。")),
    ]),
    ("task8", "street_night", "night_theme", [
        ("fenwick", "left", ("[[emoji:Speaking]]Evening! I'm Fenwick, keeper of the night round. Every lamp in "
                             "Lantervale passes under my pole.",
                             "[[emoji:Speaking]]晚上好！我是芬维克，负责巡夜。灯谷镇的每一盏路灯都从我的长杆下经过。")),
        ("fenwick", "left", ("[[emoji:Sigh]]Lately they go out faster than I can light them. The oil is poor and "
                             "the wicks are old.", "[[emoji:Sigh]]最近它们熄灭得比我点得还快。灯油不好，灯芯也旧了。")),
        (P, "between", ("Then let's walk the round together and see which ones need mending.",
                        "那我们一起巡一圈，看看哪些需要修补。")),
        ("fenwick", "left", ("[[emoji:Happy]]Company on the round! My feet thank you already.",
                             "[[emoji:Happy]]巡夜有伴了！我的脚已经在谢你了。")),
    ]),
    ("task9", "river", "river_theme", [
        (N, "between", ("[[sfx:water]]At the river's edge a small boat rocked, a single green lamp swinging at its "
                        "bow.", "[[sfx:water]]河边，一条小船轻轻摇晃，船头挂着一盏摇摆的绿灯。")),
        ("juniper", "right", ("[[emoji:Motionless]]Crossing? The Glimmer River is shy at night. She shows her "
                              "stones only to lantern light.",
                              "[[emoji:Motionless]]要过河吗？微光河在夜里很害羞，只让灯笼的光照见她的石头。")),
        ("juniper", "right", ("[[emoji:Speaking]]I'm Juniper. And you must be the lantern-maker's child."
                              "[[choose:friend:Nice to meet you, Juniper!/Do you always talk to rivers?]]",
                              "[[emoji:Speaking]]我叫朱妮珀。你一定是灯笼匠家的孩子吧。"
                              "[[choose:friend:很高兴认识你，朱妮珀！/你总是跟河说话吗？]]")),
        ("juniper", "right", ("answer_friend:[[emoji:Happy]]Nice to meet you too. Sit, the boat doesn't bite./"
                              "[[emoji:Happy]]Only to the ones that answer back. Sit, I'll teach you.",
                              "answer_friend:[[emoji:Happy]]我也很高兴认识你。坐吧，船不咬人。/"
                              "[[emoji:Happy]]只跟会回答的河说话。坐吧，我来教你。")),
    ]),
    ("task10", "bridge", "night_theme", [
        ("fenwick", "left", ("[[emoji:Speaking]]Twelve lamps on the bridge, and only three still burn. Hold the "
                             "ladder, would you?", "[[emoji:Speaking]]桥上有十二盏灯，只有三盏还亮着。帮我扶一下梯子好吗？")),
        (N, "between", ("[[sfx:ladder]]You held the ladder while Fenwick trimmed wicks and poured fresh oil, lamp "
                        "after lamp.", "[[sfx:ladder]]你扶着梯子，芬维克一盏接一盏地修剪灯芯、添上新油。")),
        ("fenwick", "left", ("[[emoji:Happy]]Look at them glow! The bridge hasn't looked this proud in years.",
                             "[[emoji:Happy]]看它们多亮！这座桥好多年没这么神气了。")),
    ]),
    ("task11", "river", "river_theme", [
        ("juniper", "right", ("[[emoji:Show1]]River lanterns float. Fold the paper like this, a boat with a "
                              "little roof, and the candle sits inside.",
                              "[[emoji:Show1]]河灯会漂起来。像这样折纸，折成一只带小屋顶的船，蜡烛就放在里面。")),
        (P, "between", ("Like this? Mine looks more like a hat.", "像这样吗？我的看起来更像一顶帽子。")),
        ("juniper", "right", ("[[emoji:Happy]]A hat that floats is still a river lantern. The river isn't fussy.",
                              "[[emoji:Happy]]会漂的帽子也是河灯。河可不挑剔。")),
    ]),
    ("task12", "workshop", "workshop_theme", [
        ("xiaomei", "right", ("[[emoji:Anger]]No fair! You learned river lanterns without me!",
                              "[[emoji:Anger]]不公平！你背着我学会了折河灯！")),
        (P, "between", ("Then sit down, apprentice. Crease, fold, tuck.", "那就坐下吧，小学徒。压痕、对折、塞好。")),
        ("xiaomei", "right", ("[[emoji:Happy]][[speed:14]]Crease, fold, tuck! Crease, fold, tuck! I made five!",
                              "[[emoji:Happy]][[speed:14]]压痕、对折、塞好！压痕、对折、塞好！我做了五个！")),
    ]),
    ("task13", "bridge", "river_theme", [
        ("baba", "left", ("[[emoji:Speaking]]Tonight we set the river lanterns on the water, all at once, from the "
                          "middle of the bridge.", "[[emoji:Speaking]]今晚我们从桥中央，把所有河灯一起放到水上。")),
        (N, "between", ("[[speed:7]]One by one the little boats slipped from your hands. The river carried them, "
                        "and the stones shone beneath.", "[[speed:7]]一只只小船从你手中滑下。河水托着它们，河底的石头闪闪发亮。")),
        ("juniper", "right", ("[[emoji:Happy]]She's showing her stones. The river likes you.",
                              "[[emoji:Happy]]她露出石头了。河喜欢你。")),
        ("baba", "left", ("[[emoji:Cry1]]Your mother would have loved this. [[time:0.5]]Thank you.",
                          "[[emoji:Cry1]]你妈妈要是看到一定会很喜欢。[[time:0.5]]谢谢你。")),
    ]),
    ("task14", "teahouse", "night_theme", [
        ("tilda", "right", ("[[emoji:Speaking]]A thousand lights need a thousand cups of tea. I'll brew "
                            "osmanthus, and you'll carry.", "[[emoji:Speaking]]千盏灯就得配千杯茶。我来泡桂花茶，你来端。")),
        (P, "between", ("A thousand cups? Tilda, that's a lot of carrying.", "一千杯？缇尔达，那得端多少趟啊。")),
        ("tilda", "right", ("[[emoji:Happy]]Then we'd best start early. Stack the cups by the window.",
                            "[[emoji:Happy]]那我们最好早点开始。把杯子摞在窗边。")),
    ]),
    ("task15", "square", "night_theme", [
        ("fenwick", "left", ("[[emoji:Speaking]]The old night bell calls the town to the festival. Its rope "
                             "rotted through last spring.", "[[emoji:Speaking]]老夜钟会召集全镇的人来过节。它的绳子去年春天就烂断了。")),
        (N, "between", ("[[sfx:bell]][[shake:0.4]]With a new rope and both of you pulling, the bell rang out over "
                        "the rooftops.", "[[sfx:bell]][[shake:0.4]]换上新绳子，你们俩一起拉，钟声响彻了屋顶。")),
        ("fenwick", "left", ("[[emoji:Happy]]Hear that? Every door in Lantervale knows what night is coming.",
                             "[[emoji:Happy]]听见了吗？灯谷镇的每一扇门都知道哪个夜晚要来了。")),
    ]),
    ("task16", "river", "river_theme", [
        ("juniper", "right", ("[[emoji:Speaking]]The great lantern needs glow-moth silk for its shade. They "
                              "gather where the reeds are tallest.",
                              "[[emoji:Speaking]]大灯笼的灯罩需要萤蛾丝。它们聚在芦苇最高的地方。")),
        (N, "between", ("You waded into the reeds. Soft lights drifted up around you like slow sparks.",
                        "你走进芦苇丛。柔和的光点在你身边缓缓升起，像慢慢飘动的火星。")),
        ("juniper", "right", ("[[emoji:Happy]]They only leave silk for gentle hands. You'll do.",
                              "[[emoji:Happy]]它们只把丝留给温柔的手。你可以的。")),
    ]),
    ("task17", "workshop", "workshop_theme", [
        ("xiaomei", "right", ("[[emoji:Show2]]The great lantern! I want to paint the whole town on it: the "
                              "bridge, the tea-house, Fenwick's pole, Juniper's boat...",
                              "[[emoji:Show2]]大灯笼！我要把整个小镇都画上去：桥、茶馆、芬维克的长杆、朱妮珀的船……")),
        (P, "between", ("And the well where the first lantern hangs.", "还有挂着第一盏灯笼的那口井。")),
        ("xiaomei", "right", ("[[emoji:Happy]]And you and me and Papa, right in the middle!",
                              "[[emoji:Happy]]还有你、我和爸爸，就画在正中间！")),
    ]),
    ("task18", "workshop", "workshop_theme", [
        ("baba", "left", ("[[emoji:Silent]]There is one fold I never taught anyone. My father showed me, and his "
                          "mother showed him.", "[[emoji:Silent]]有一种折法我从没教过任何人。是我父亲教我的，他又是跟他母亲学的。")),
        ("baba", "left", ("[[emoji:Speaking]][[speed:6]]Watch my hands. Twice over, once under, and turn toward "
                          "the light.", "[[emoji:Speaking]][[speed:6]]看好我的手。上折两次，下折一次，再朝着光转过来。")),
        (P, "between", ("Twice over, once under... and turn toward the light.", "上折两次，下折一次……再朝着光转过来。")),
        ("baba", "left", ("[[emoji:Happy]]Now it is yours. Lantervale's lanterns will outlive us both.",
                          "[[emoji:Happy]]现在它是你的了。灯谷镇的灯笼会比我们俩都长久。")),
    ]),
    ("task19", "Dark", "festival_theme", [
        (N, "between", ("[[speed:8]]On the thirtieth night the whole town gathered in the square, and every window "
                        "held a lantern.", "[[speed:8]]第三十个夜晚，全镇的人都聚到广场上，每扇窗户都挂着一盏灯笼。")),
        ("fenwick", "left", ("[[emoji:Happy]]Every lamp is lit. Not one dark corner left in Lantervale!",
                             "[[emoji:Happy]]每一盏灯都亮了。灯谷镇再也没有一个黑暗的角落！"), "square"),
        ("tilda", "right", ("[[emoji:Happy]]Nine hundred and ninety-nine cups served. The last one is yours.",
                            "[[emoji:Happy]]九百九十九杯茶都送出去了。最后一杯是你的。"), "square"),
        ("juniper", "right", ("[[emoji:Happy]]Look at the river. She's wearing every lantern like a necklace.",
                              "[[emoji:Happy]]看那条河。她把每一盏灯都戴成了项链。"), "square"),
        ("xiaomei", "right", ("[[emoji:Happy]][[shake:0.3]]Light the great lantern! Light it, light it!",
                              "[[emoji:Happy]][[shake:0.3]]点亮大灯笼！点亮它，点亮它！"), "square"),
        ("baba", "left", ("[[emoji:Speaking]]The first flame of the festival belongs to the one who came home. "
                          "[[color:#FFD27A]]Go on, player_name.[[color:end]]",
                          "[[emoji:Speaking]]节日的第一簇火焰属于回家的人。[[color:#FFD27A]]去吧，player_name。"
                          "[[color:end]]"), "square"),
        (N, "between", ("[[sfx:glow]][[speed:6]]The great lantern rose glowing into the night, and Lantervale shone "
                        "brighter than it had in a hundred years.",
                        "[[sfx:glow]][[speed:6]]大灯笼发着光升入夜空，灯谷镇比百年来任何时候都要明亮。"), "square"),
    ]),
]

CHAPTERS = [
    (1, ("The Dark Workshop", "暗下来的作坊"), ("Nights 1 to 10", "第1至10夜"),
     ("I came home to a dark town and a cold kiln. We swept, we searched, we borrowed candles, and tonight the first "
      "lantern hangs by the well. It is small, but it is ours.",
      "我回到了漆黑的小镇和冰冷的炉子。我们打扫、寻找、借来蜡烛，今晚第一盏灯笼挂在了井边。它很小，但它是我们的。")),
    (2, ("Lanterns on the Bridge", "桥上的灯笼"), ("Nights 11 to 20", "第11至20夜"),
     ("Fenwick showed me the night round and Juniper taught me to fold boats of light. When the river lanterns set "
      "off from the bridge, Papa cried, and so did I.",
      "芬维克带我巡夜，朱妮珀教我折光之船。当河灯从桥上出发时，爸爸哭了，我也哭了。")),
    (3, ("The Night of a Thousand Lights", "千灯之夜"), ("Nights 21 to 30", "第21至30夜"),
     ("Tea for a thousand, a bell with a new rope, moth silk from the reeds and Papa's secret fold. The great lantern "
      "rose, and Lantervale was bright again.",
      "一千杯茶，一口换了新绳的钟，芦苇丛里的萤蛾丝，还有爸爸的秘密折法。大灯笼升起，灯谷镇又亮了。")),
]

# id, chapter, group, part, step, cost, npc, (title), reward, collection, diary page, archive unlock
TASKS = [
    (1, 1, 1, 1, 1, 1, "baba", ("Sweep the workshop", "打扫作坊"), "1:50", 1, 1, "baba:1"),
    (2, 1, 1, 2, 1, 1, "xiaomei", ("Find the paint pots", "找到颜料罐"), "1:50", 2, 2, "xiaomei:1"),
    (3, 1, 2, 1, 1, 1, "baba", ("Relight the kiln", "重新点燃炉火"), "1:50,101:1", 3, 3, ""),
    (4, 1, 2, 2, 1, 2, "tilda", ("Borrow candles from the tea-house", "向茶馆借蜡烛"), "1:80", 4, 0, "tilda:1"),
    (5, 1, 2, 2, 2, 2, "xiaomei", ("Paint the first lantern", "画第一盏灯笼"), "1:80", 5, 4, "xiaomei:2"),
    (6, 1, 3, 1, 1, 2, "baba", ("Hang the first lantern", "挂起第一盏灯笼"), "1:100,102:1", 6, 5, "baba:2"),
    (7, 2, 1, 1, 1, 2, "fenwick", ("Walk the night round", "一起巡夜"), "1:80", 7, 6, "fenwick:1"),
    (8, 2, 1, 2, 1, 2, "juniper", ("Meet the ferrywoman", "结识摆渡人"), "1:80", 8, 0, "juniper:1"),
    (9, 2, 2, 1, 1, 2, "fenwick", ("Mend the bridge lamps", "修好桥上的灯"), "1:100", 9, 7, "fenwick:2"),
    (10, 2, 2, 2, 1, 2, "juniper", ("Fold river lanterns", "折河灯"), "1:100", 10, 0, "juniper:2"),
    (11, 2, 2, 2, 2, 3, "xiaomei", ("Teach Mei to fold", "教小梅折灯"), "1:100,103:1", 11, 8, ""),
    (12, 2, 3, 1, 1, 3, "baba", ("Light the bridge", "点亮石桥"), "1:150,201:1", 12, 9, ""),
    (13, 3, 1, 1, 1, 2, "tilda", ("Plan the festival tea", "筹备节日茶会"), "1:100", 13, 0, "tilda:2"),
    (14, 3, 1, 2, 1, 3, "fenwick", ("Ring the night bell", "敲响夜钟"), "1:120", 14, 10, "fenwick:3"),
    (15, 3, 2, 1, 1, 3, "juniper", ("Gather glow-moth silk", "收集萤蛾丝"), "1:120", 15, 0, "juniper:3"),
    (16, 3, 2, 2, 1, 3, "xiaomei", ("Paint the great lantern", "绘制大灯笼"), "1:120", 16, 11, "xiaomei:3"),
    (17, 3, 2, 1, 2, 3, "baba", ("Learn Papa's secret fold", "学会爸爸的秘密折法"), "1:150,202:1", 17, 0, "tilda:3"),
    (18, 3, 3, 1, 1, 4, "baba", ("The Night of a Thousand Lights", "千灯之夜"), "1:300,205:1", 18, 12, "baba:3"),
]

ARCHIVES = {
    "baba": [
        (("The first lantern", "第一盏灯笼"), 0, 0,
         ("Papa made his first lantern at seven. It burned a hole in the kitchen curtain and he was not sorry.",
          "爸爸七岁时做了第一盏灯笼。它把厨房的窗帘烧了个洞，可他一点也不后悔。")),
        (("Hands of paper", "纸一样的手"), 0, 1,
         ("His fingertips are stained with forty years of ink and glue. He says they read paper better than his eyes.",
          "他的指尖染着四十年的墨水和胶水。他说手指比眼睛更会读纸。")),
        (("The secret fold", "秘密折法"), 1, 2,
         ("Twice over, once under, and turn toward the light. A fold passed down four generations of Lantervale.",
          "上折两次，下折一次，再朝着光转过来。这种折法在灯谷镇传了四代人。")),
    ],
    "xiaomei": [
        (("Moths and stars", "飞蛾与星星"), 0, 0,
         ("Mei paints moths because they love light as much as she does.", "小梅画飞蛾，因为它们和她一样喜欢光。")),
        (("The attic studio", "阁楼画室"), 0, 1,
         ("Under the skylight Mei keeps her paints, her sketches and a jar of buttons nobody is allowed to touch.",
          "天窗下，小梅放着她的颜料、素描，还有一罐谁都不许碰的纽扣。")),
        (("The great picture", "伟大的画"), 1, 2,
         ("On the great lantern she painted the whole town, and three small figures holding hands in the middle.",
          "她在大灯笼上画下了整个小镇，正中间还有三个手牵手的小人。")),
    ],
    "tilda": [
        (("Always-on kettle", "永远热着的水壶"), 0, 0,
         ("Tilda's kettle has not gone cold in eleven years. She counts that as her finest achievement.",
          "缇尔达的水壶十一年没有凉过。她认为这是她最了不起的成就。")),
        (("Storm candles", "防风蜡烛"), 0, 1,
         ("Every storm season she sets candles in the tea-house windows so lost travellers find the square.",
          "每到暴风雨季节，她都会在茶馆窗边点上蜡烛，让迷路的旅人找到广场。")),
        (("Osmanthus", "桂花"), 1, 2,
         ("Her osmanthus tea is brewed from a tree her mother planted the year the bridge was built.",
          "她的桂花茶取自一棵桂树，是她母亲在石桥建成那年种下的。")),
    ],
    "fenwick": [
        (("The long pole", "长杆"), 0, 0,
         ("Fenwick's lamp pole is older than he is. He has replaced the hook six times and the handle never.",
          "芬维克的灯杆比他的年纪还大。钩子换过六次，手柄一次也没换过。")),
        (("Counting stars", "数星星"), 0, 1,
         ("Between lamps he counts stars. His record is four thousand and twelve, on a very cold night.",
          "在两盏灯之间，他会数星星。他的纪录是四千零一十二颗，那是一个很冷的夜晚。")),
        (("The night bell", "夜钟"), 1, 2,
         ("He rang the night bell once as a boy, by mistake, and half the town came out in their slippers.",
          "他小时候误敲过一次夜钟，半个镇的人穿着拖鞋跑了出来。")),
    ],
    "juniper": [
        (("The green lamp", "绿灯"), 0, 0,
         ("Her bow lamp burns green so the river knows it is a friend crossing, not a stranger.",
          "她船头的灯是绿色的，好让河知道过河的是朋友，不是陌生人。")),
        (("River songs", "河之歌"), 0, 1,
         ("Juniper knows thirty lantern songs. She swears the river hums along to at least two of them.",
          "朱妮珀会唱三十首灯笼歌。她发誓河至少会跟着哼其中两首。")),
        (("Moth silk", "萤蛾丝"), 1, 2,
         ("Glow moths leave their silk only for gentle hands. Juniper has been collecting it since she was small.",
          "萤蛾只把丝留给温柔的手。朱妮珀从小就开始收集它。")),
    ],
}

DIARY = [
    (("Night 1", "第1夜"), ("Home again. The town is darker than I remember, but Mei's hug was exactly the same.",
                          "又回家了。小镇比我记忆中更暗，可小梅的拥抱还和从前一模一样。")),
    (("Night 2", "第2夜"), ("Swept the workshop. Found three spiders, one brush with my name on it, and a lot of dust.",
                          "打扫了作坊。发现了三只蜘蛛、一支刻着我名字的画笔，还有好多灰尘。")),
    (("Night 4", "第4夜"), ("The kiln is lit. Papa hummed while he worked. I had forgotten he hums.",
                          "炉子点着了。爸爸干活时哼着歌。我都忘了他会哼歌。")),
    (("Night 6", "第6夜"), ("Mei painted the first lantern: moths on the rim, a star in the middle.",
                          "小梅画了第一盏灯笼：边上是飞蛾，中间是一颗星星。")),
    (("Night 9", "第9夜"), ("We hung it by the well. Tilda poured tea for the whole square.",
                          "我们把它挂在井边。缇尔达给整个广场的人倒了茶。")),
    (("Night 11", "第11夜"), ("Walked the night round with Fenwick. My feet hurt. His never seem to.",
                            "跟芬维克一起巡夜。我的脚好疼，他的脚好像从来不疼。")),
    (("Night 13", "第13夜"), ("Twelve lamps on the bridge and now all twelve burn.", "桥上有十二盏灯，现在十二盏全亮了。")),
    (("Night 16", "第16夜"), ("Taught Mei to fold river lanterns. She made five before I finished one.",
                            "教小梅折河灯。我一盏还没折完，她已经折了五盏。")),
    (("Night 19", "第19夜"), ("The river lanterns floated under the bridge. The stones shone. Papa said thank you.",
                            "河灯从桥下漂过。河底的石头闪闪发光。爸爸说了谢谢。")),
    (("Night 23", "第23夜"), ("The night bell rings again. Half the town came out to listen, in their slippers.",
                            "夜钟又响了。半个镇的人穿着拖鞋出来听。")),
    (("Night 27", "第27夜"), ("Mei painted the whole town on the great lantern. We are in the middle.",
                            "小梅把整个小镇画在了大灯笼上。我们就在正中间。")),
    (("Night 30", "第30夜"), ("A thousand lights. I think this is the brightest night Lantervale has ever seen.",
                            "千盏灯火。我想，这是灯谷镇有史以来最亮的一夜。")),
]

COLLECTION = [
    ("lantern", ("Moth lantern", "飞蛾灯笼"), ("Mei's first lantern, with moths around the rim.", "小梅画的第一盏灯笼，边上一圈飞蛾。")),
    ("keepsake", ("Old paint pot", "旧颜料罐"), ("Deep night blue, nearly dried up, still Mei's favourite.", "深夜蓝，几乎干了，仍是小梅的最爱。")),
    ("keepsake", ("Kiln flint", "炉火石"), ("The flint that woke the workshop.", "唤醒作坊的那块火石。")),
    ("keepsake", ("Storm candle", "防风蜡烛"), ("One of Tilda's candles, kept for luck.", "缇尔达的蜡烛，留着讨个好运。")),
    ("lantern", ("Star lantern", "星星灯笼"), ("A round lantern with one bright star.", "一盏圆灯笼，上面有一颗亮星。")),
    ("lantern", ("Well lantern", "井边灯笼"), ("The first light to return to the square.", "第一盏回到广场的灯。")),
    ("keepsake", ("Watchman's hook", "守夜人的钩子"), ("A spare hook from Fenwick's pole.", "芬维克灯杆上的备用钩子。")),
    ("keepsake", ("Green bow lamp", "绿色船灯"), ("A twin of the lamp on Juniper's boat.", "和朱妮珀船头那盏灯一模一样。")),
    ("lantern", ("Bridge lamp", "桥灯"), ("Twelve of these line the bridge.", "桥上排着十二盏这样的灯。")),
    ("lantern", ("River boat lantern", "河灯小船"), ("Folded like a boat with a little roof.", "折成带小屋顶的船。")),
    ("lantern", ("Hat lantern", "帽子灯笼"), ("It floats. That is all that matters.", "它能漂起来，这就够了。")),
    ("keepsake", ("Folding bone", "压痕骨刀"), ("Papa's tool for sharp creases.", "爸爸用来压出利落折痕的工具。")),
    ("keepsake", ("Osmanthus tin", "桂花茶罐"), ("Smells of autumn all year round.", "一年四季都飘着秋天的香味。")),
    ("keepsake", ("Bell rope", "钟绳"), ("The new rope of the night bell, one knot short.", "夜钟的新绳，少打了一个结。")),
    ("keepsake", ("Moth silk", "萤蛾丝"), ("Soft as breath and faintly glowing.", "轻如呼吸，隐隐发光。")),
    ("lantern", ("Painted panel", "彩绘灯片"), ("A panel of the great lantern, showing the bridge.", "大灯笼上的一块灯片，画着石桥。")),
    ("lantern", ("Secret-fold lantern", "秘密折法灯笼"), ("Twice over, once under, turned toward the light.", "上折两次，下折一次，朝光而转。")),
    ("lantern", ("The great lantern", "大灯笼"), ("It rose over Lantervale on the thirtieth night.", "它在第三十夜升上了灯谷镇的夜空。")),
]

FURNITURE = {
    "bookcase": 2, "bed": 3, "desk": 2, "lamp": 3, "rug": 2, "window": 2, "wardrobe": 2,
}

# The grand task's chain of red-lantern targets: (target count, reward name, amount).
GRAND_TASK = [(20, "Coin", 100), (30, "Rocket", 1), (40, "ChestWood", 1), (50, "BuffLife", 30), (60, "Bomb", 1),
              (80, "Coin", 300), (100, "ChestSilver", 1), (120, "Magnet", 1), (150, "BuffReward", 60),
              (200, "ChestGold", 1)]


def story_tables():
    roles = []
    for rid, name, sex, job, sound, intro in ROLES:
        row = {"Id": rid, "Name": name, "Sex": sex, "Job": job, "Sound": sound, "Intro": intro,
               "Figure": rid + "_figure"}
        for expr in EXPRESSIONS:
            row["Anim_" + expr] = f"{rid}_{expr.lower()}"
        roles.append(row)
    write_bilingual("Role", roles, {"Name", "Job", "Intro"})

    dialogs = []
    for group, bg, music, lines in STORIES:
        for i, line in enumerate(lines, start=1):
            speaker, position, content = line[:3]
            dialogs.append({"Id": f"{group}_{i:02d}", "Group": group, "Index": i, "RoleId": speaker,
                            "Bg": line[3] if len(line) > 3 else bg, "BgMusic": music, "Position": position,
                            "Content": content})
    write_bilingual("Dialog", dialogs, {"Content"})

    write_bilingual("Chapter", [{"Id": cid, "Name": name, "Date": date, "Diary": diary}
                                for cid, name, date, diary in CHAPTERS], {"Name", "Date", "Diary"})

    tasks = []
    for (tid, chapter, group, part, step, cost, npc, title, reward, collection, diary, archive) in TASKS:
        tasks.append({"Id": tid, "Chapter": chapter, "Group": group, "Part": part, "Step": step, "Cost": cost,
                      "Npc": npc, "Icon": f"task_{tid}", "Title": title, "PreDialogGroupId": f"task{tid + 1}",
                      "Event": "", "PostDialogGroupId": "", "Reward": reward, "Collection": collection,
                      "UnlockDiary": diary, "UnlockArchive": archive})
    write_bilingual("Task", tasks, {"Title"})

    archives = []
    for rid, entries in ARCHIVES.items():
        for index, (title, important, keys, content) in enumerate(entries, start=1):
            archives.append({"Id": f"{rid}_{index}", "RoleId": rid, "Index": index, "Title": title,
                             "Important": important, "KeyCount": keys, "Image": f"{rid}{index}",
                             "Content": content})
    write_bilingual("Archives", archives, {"Title", "Content"})

    write_bilingual("Diary", [{"Id": i, "Date": date, "Content": content}
                              for i, (date, content) in enumerate(DIARY, start=1)], {"Date", "Content"})
    write_bilingual("Collection", [{"Id": i, "Type": kind, "Image": f"collection_{i:02d}", "Name": name,
                                    "Content": content}
                                   for i, (kind, name, content) in enumerate(COLLECTION, start=1)],
                    {"Name", "Content"})

    write_rows("Furniture", [{"Id": f"{kind}_{n}", "Name": kind, "Skin": f"{kind}_{n}"}
                             for kind, count in FURNITURE.items() for n in range(1, count + 1)])
    write_rows("GrandTask", [{"Id": i, "Step": i, "TargetType": "RedBlock", "TargetCount": count,
                              "RewardType": reward, "RewardAmount": amount}
                             for i, (count, reward, amount) in enumerate(GRAND_TASK, start=1)])
