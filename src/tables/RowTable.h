#pragma once
#include "src/tables/Cells.h"
#include "src/tables/TableError.h"
#include "src/tables/TableLog.h"
#include "src/tables/TableTool.h"

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Framework::Tables {

// True once the registry has been opened by start-up; every table load refuses to run before.
bool RegistryIsOpen();
// The message of a load attempted before the registry is open.
inline constexpr const char* kRegistryClosedMessage =
    "Tabele has not been initialised,it is intialised in GameController";

// The row table: one class that is both the row type and, through its statics, the table of rows.
// `Derived` names its text asset with `TableName` ("Goods" reads "Table/Goods") and reads one row's
// columns in `ReadColumns`. `Key` is int or std::string; the key column is always `Id`.
//
// Rows are handed out by pointer and stay valid for the whole run, also after `Clear`: readers keep
// rows they were given (the task logic, open panels), so a clear retires rows instead of freeing them.
// Callers that know no earlier row is held any more (tools, benchmarks) free them with ReleaseRetired.
template <class Derived, class Key> class RowTable {
    static_assert(std::is_same_v<Key, int> || std::is_same_v<Key, std::string>, "keys are int or string");
    static constexpr bool kStringKey = std::is_same_v<Key, std::string>;

public:
    using KeyType = Key;
    using RowList = std::vector<Derived*>;

    static inline int curIndex = 0;
    static inline const std::string FileName = std::string("Table/") + Derived::TableName;
    static inline std::unordered_map<Key, Derived*> dic;
    static inline RowList Items;
    static inline Derived* First = nullptr;
    static inline bool Inited = false;

    // The row parsed right after this one in the same load (duplicates included).
    Derived* Next = nullptr;

    static std::string ClassName() { return std::string("Table") + Derived::TableName; }

    // Loads the table's text once.
    void Init() {
        if (!RegistryIsOpen()) throw TableError(kRegistryClosedMessage);
        if (Inited) return;
        Load(TableTool::GetTxt(FileName));
        Inited = true;
    }

    // Appends the rows of the given text; does not mark the table loaded.
    void Init(const std::string& tableStr) { Load(tableStr); }

    // Adds one row, or logs and drops it when its key is already present. The row is kept alive
    // either way, since `First` and the `Next` chain may name it.
    static void AddItem(std::unique_ptr<Derived> item) {
        Derived* row = item.get();
        Store().push_back(std::move(item));
        if (!First) First = row;
        if constexpr (kStringKey) {
            if (!row->Id) throw TableError(FileName + " row without key");
        }
        const Key& key = KeyOf(*row);
        if (dic.count(key)) {
            TableLog::Error(FileName + " id duplicate :" + KeyText(key));
            return;
        }
        dic.emplace(key, row);
        Items.push_back(row);
    }

    // Empties the table in place (a list obtained from GetAll empties too) and marks it not loaded.
    void Clear() {
        Inited = false;
        First = nullptr;
        dic.clear();
        Items.clear();
        auto& retired = Retired();
        for (auto& row : Store())
            retired.push_back(std::move(row));
        Store().clear();
    }

    // Frees the rows of earlier loads that Clear retired; rows obtained before the last Clear must
    // no longer be used.
    static void ReleaseRetired() { Retired().clear(); }

    Derived* Head() {
        EnsureLoaded();
        return First;
    }
    int Count() {
        EnsureLoaded();
        return static_cast<int>(dic.size());
    }

    Derived* Get(int id) requires(!kStringKey) {
        EnsureLoaded();
        auto it = dic.find(id);
        return it == dic.end() ? nullptr : it->second;
    }
    Derived* Get(const std::string& id) requires kStringKey {
        EnsureLoaded();
        auto it = dic.find(id);
        return it == dic.end() ? nullptr : it->second;
    }
    // A null key cannot be looked up: the failure is logged and no row is returned.
    Derived* Get(const char* id) requires kStringKey {
        if (id) return Get(std::string(id));
        return NullKey();
    }
    Derived* Get(const Text& id) requires kStringKey {
        if (id) return Get(*id);
        return NullKey();
    }

    // The table's own list of rows in file order (not a copy).
    RowList& GetAll() {
        EnsureLoaded();
        return Items;
    }

    // A new list of the rows for which `match` holds, in file order; `match` takes the row by
    // reference or by pointer.
    template <class Pred> RowList FindAll(Pred&& match) {
        EnsureLoaded();
        RowList found;
        for (Derived* row : Items) {
            if constexpr (std::is_invocable_r_v<bool, Pred&, const Derived&>) {
                if (match(*row)) found.push_back(row);
            } else {
                if (match(row)) found.push_back(row);
            }
        }
        return found;
    }

protected:
    void EnsureLoaded() {
        if (!Inited) Init();
    }

private:
    // The rows of the loads since the last Clear (dropped duplicates too), and those of earlier loads.
    static std::vector<std::unique_ptr<Derived>>& Store() {
        static std::vector<std::unique_ptr<Derived>> store;
        return store;
    }
    static std::vector<std::unique_ptr<Derived>>& Retired() {
        static std::vector<std::unique_ptr<Derived>> retired;
        return retired;
    }

    static const Key& KeyOf(const Derived& row) {
        if constexpr (kStringKey) {
            return *row.Id;
        } else {
            return row.Id;
        }
    }
    static std::string KeyText(const Key& key) {
        if constexpr (kStringKey) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    Derived* NullKey() {
        EnsureLoaded();
        TableLog::Error(ClassName() + " get value with key ____,error:the key is null");
        return nullptr;
    }

    // Reads every row into a fresh list first and only then adds them, so that a text failing part
    // way leaves the table exactly as it was and a later retry reports no false duplicates.
    static void Load(const std::string& text) {
        Json root = ParseDocument(FileName, text);
        std::vector<std::unique_ptr<Derived>> fresh;
        Cells::ForEachRow(root, [&](const Json& cell) {
            auto row = std::make_unique<Derived>();
            Derived::ReadColumns(*row, cell);
            if constexpr (kStringKey) {
                if (!row->Id) throw TableError(FileName + " row without key");
            }
            fresh.push_back(std::move(row));
        });
        Derived* previous = nullptr;
        for (auto& row : fresh) {
            Derived* current = row.get();
            AddItem(std::move(row));
            if (previous) previous->Next = current;
            previous = current;
        }
    }
};

} // namespace Framework::Tables
