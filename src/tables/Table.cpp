/*
 * Opens the registry and runs load, clear and release over the registered tables through one list
 * of slots. Each slot hides its table's type behind callbacks, so the loops need not know the
 * classes. Init has to come first, because row tables and single-object tables refuse to load
 * before it.
 */
#include "src/tables/Table.h"

namespace Framework::Tables {
// A free function, because RowTable.h cannot include Table.h, which itself includes RowTable.h.
bool RegistryIsOpen() {
    return ::Table::Inited;
}
} // namespace Framework::Tables

namespace {

template <class T> Table::Slot MakeSlot(const char* name, T& table) {
    // The captured reference stays valid because the registry's tables are static members of
    // Table.
    return Table::Slot{name, T::FileName.c_str(), [&table] { table.Init(); }, [&table] { table.Clear(); },
                       [] { T::ReleaseRetired(); }};
}

} // namespace

void Table::Init() {
    Inited = true;
}

void Table::Clear() {
    for (const Slot& slot : Slots())
        slot.clear();
}

void Table::ReleaseRetired() {
    for (const Slot& slot : Slots())
        slot.releaseRetired();
}

// If Chest fails, Archives and Chapter stay loaded; a second call passes them at once and tries
// Chest again.
void Table::LoadAll() {
    for (const Slot& slot : Slots())
        slot.init();
}

const std::vector<Table::Slot>& Table::Slots() {
    // Built on the first call. A table left out here can still load on first read, but Clear,
    // LoadAll and ReleaseRetired skip it.
    static const std::vector<Slot> slots = {
        MakeSlot("AdChannelPostfix", AdChannelPostfix),
        MakeSlot("Archives", Archives),
        MakeSlot("Chapter", Chapter),
        MakeSlot("Chest", Chest),
        MakeSlot("EffectAndSound", EffectAndSound),
        MakeSlot("MatchElement", MatchElement),
        MakeSlot("MatchElementId", MatchElementId),
        MakeSlot("Collection", Collection),
        MakeSlot("GameConst", GameConst),
        MakeSlot("DailyTarget", DailyTarget),
        MakeSlot("Dialog", Dialog),
        MakeSlot("Diary", Diary),
        MakeSlot("Furniture", Furniture),
        MakeSlot("GoodsId", GoodsId),
        MakeSlot("Goods", Goods),
        MakeSlot("GoodsBundle", GoodsBundle),
        MakeSlot("Store", Store),
        MakeSlot("GrandTask", GrandTask),
        MakeSlot("Inventory", Inventory),
        MakeSlot("Language", Language),
        MakeSlot("LevelInfo", LevelInfo),
        MakeSlot("LoginReward", LoginReward),
        MakeSlot("PurchaseReward", PurchaseReward),
        MakeSlot("Gift", Gift),
        MakeSlot("LevelReward", LevelReward),
        MakeSlot("StarReward", StarReward),
        MakeSlot("TutorialReward", TutorialReward),
        MakeSlot("Role", Role),
        MakeSlot("Sound", Sound),
        MakeSlot("Sounds", Sounds),
        MakeSlot("Task", Task),
        MakeSlot("LevelTutorial", LevelTutorial),
        MakeSlot("UITutorial", UITutorial),
        MakeSlot("Wheels", Wheels),
    };
    return slots;
}
