#pragma once
#include "src/tables/CellTypes.h"
#include "src/tables/DialogTables.h"
#include "src/tables/GoodsTables.h"
#include "src/tables/IdTables.h"
#include "src/tables/LevelTables.h"
#include "src/tables/RewardTables.h"
#include "src/tables/SoundTables.h"
#include "src/tables/StoryTables.h"
#include "src/tables/TableAdChannelPostfix.h"
#include "src/tables/TableGameConst.h"
#include "src/tables/TableLanguage.h"
#include "src/tables/TableMatchElement.h"
#include "src/tables/TutorialTables.h"
#include "src/tables/ValueTuples.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table registry: one instance of every registered table, in slot order, the flag that lets
// tables load, and the parse functions of composite cells. Reached as Table::Goods.Get(101).
class Table {
public:
    using Text = Framework::Tables::Text;
    using Cell = std::optional<std::string_view>;

    // false until start-up opens the registry; nothing closes it again.
    static inline bool Inited = false;

    static inline Framework::Tables::TableAdChannelPostfix AdChannelPostfix;
    static inline Framework::Tables::TableArchives Archives;
    static inline Framework::Tables::TableChapter Chapter;
    static inline Framework::Tables::TableChest Chest;
    static inline Framework::Tables::TableEffectAndSound EffectAndSound;
    static inline Framework::Tables::TableMatchElement MatchElement;
    static inline Framework::Tables::TableMatchElementId MatchElementId;
    static inline Framework::Tables::TableCollection Collection;
    static inline Framework::Tables::TableGameConst GameConst;
    static inline Framework::Tables::TableDailyTarget DailyTarget;
    static inline Framework::Tables::TableDialog Dialog;
    static inline Framework::Tables::TableDiary Diary;
    static inline Framework::Tables::TableFurniture Furniture;
    static inline Framework::Tables::TableGoodsId GoodsId;
    static inline Framework::Tables::TableGoods Goods;
    static inline Framework::Tables::TableGoodsBundle GoodsBundle;
    static inline Framework::Tables::TableStore Store;
    static inline Framework::Tables::TableGrandTask GrandTask;
    static inline Framework::Tables::TableInventory Inventory;
    static inline Framework::Tables::TableLanguage Language;
    static inline Framework::Tables::TableLevelInfo LevelInfo;
    static inline Framework::Tables::TableLoginReward LoginReward;
    static inline Framework::Tables::TablePurchaseReward PurchaseReward;
    static inline Framework::Tables::TableGift Gift;
    static inline Framework::Tables::TableLevelReward LevelReward;
    static inline Framework::Tables::TableStarReward StarReward;
    static inline Framework::Tables::TableTutorialReward TutorialReward;
    static inline Framework::Tables::TableRole Role;
    static inline Framework::Tables::TableSound Sound;
    static inline Framework::Tables::TableSounds Sounds;
    static inline Framework::Tables::TableTask Task;
    static inline Framework::Tables::TableLevelTutorial LevelTutorial;
    static inline Framework::Tables::TableUITutorial UITutorial;
    static inline Framework::Tables::TableWheels Wheels;

    // Opens the registry. Tables then load on first use; nothing is loaded here, since this game
    // never runs inside an editor (see LoadAll for the eager load).
    static void Init();
    // Clears every registered table in slot order; the next read of each reloads it.
    static void Clear();
    // Loads every registered table in slot order, stopping at the first that fails.
    static void LoadAll();
    // Frees the rows that earlier clears retired (see RowTable); for tools and benchmarks that
    // reload many times and hold no rows across a clear.
    static void ReleaseRetired();

    // One registry slot, for tools that walk them all.
    struct Slot {
        const char* name;     // the slot's name, as in Table::Goods
        const char* fileName; // the text asset path
        std::function<void()> init;
        std::function<void()> clear;
        std::function<void()> releaseRetired;
    };
    static const std::vector<Slot>& Slots();

    static bool string2Bool(Cell str);
    static std::vector<std::string> string2ArrayString(Cell str);
    static std::vector<int> string2ArrayInt(Cell str);
    static std::vector<float> string2ArrayFloat(Cell str);
    static Int2 string2Int2(Cell str);
    static Framework::Tables::IntIntDic string2Dic_int_int(Cell str);
    static Framework::Tables::StringStringDic string2Dic_string_string(Cell str);
    static Framework::Tables::StringIntDic string2Dic_string_int(Cell str);
    static std::optional<Framework::Tables::IntTriangle> string2Triangle_int_int_int(Cell str);
    static Framework::Tables::TriangleList string2List_Triangle_int_int_int(Cell str);
};
