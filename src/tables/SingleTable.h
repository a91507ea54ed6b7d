#pragma once
#include "src/tables/Cells.h"
#include "src/tables/RowTable.h"
#include "src/tables/TableError.h"
#include "src/tables/TableTool.h"

#include <string>

namespace Framework::Tables {

// The single-object table: one instance (the registry's) holds named values read from one JSON
// object. `Derived` names its asset with `TableName` and reads its values in `ReadValues`; a root
// that is no object reads every value as missing.
template <class Derived> class SingleTable {
public:
    static inline const std::string FileName = std::string("Table/") + Derived::TableName;
    static inline bool Inited = false;

    // Loads the values from the table's text once.
    void Init() {
        if (!RegistryIsOpen()) throw TableError(kRegistryClosedMessage);
        if (Inited) return;
        Apply(TableTool::GetTxt(FileName));
        Inited = true;
    }

    // Replaces every value from the given text (a missing key reads 0 or no text) and marks the
    // table loaded; a text the reader rejects changes nothing.
    void Init(const std::string& tableStr) {
        Apply(tableStr);
        Inited = true;
    }

    // Marks the table not loaded; the values stay until the next read reloads them.
    void Clear() { Inited = false; }

    // Single-object tables hold no rows; present so every table can be treated alike.
    static void ReleaseRetired() {}

protected:
    void EnsureLoaded() {
        if (!Inited) Init();
    }

private:
    void Apply(const std::string& text) {
        Json root = ParseDocument(FileName, text);
        static const Json kNoObject = Json::object();
        static_cast<Derived*>(this)->ReadValues(root.is_object() ? root : kNoObject);
    }
};

} // namespace Framework::Tables

// Declares one int value of a single-object table: the field `_name` and the property `name()`,
// whose read loads the table first.
#define LV_TABLE_INT(name)                                                                                   \
    int _##name = 0;                                                                                         \
    int name() {                                                                                             \
        EnsureLoaded();                                                                                      \
        return _##name;                                                                                      \
    }                                                                                                        \
    void name(int value) {                                                                                   \
        _##name = value;                                                                                     \
    }

// The same for a text value; a missing key holds no text.
#define LV_TABLE_TEXT(name)                                                                                  \
    ::Framework::Tables::Text _##name;                                                                       \
    const ::Framework::Tables::Text& name() {                                                                \
        EnsureLoaded();                                                                                      \
        return _##name;                                                                                      \
    }                                                                                                        \
    void name(::Framework::Tables::Text value) {                                                             \
        _##name = std::move(value);                                                                          \
    }

#define LV_READ_INT(name) _##name = ::Framework::Tables::Cells::Int(root, #name);
#define LV_READ_TEXT(name) _##name = ::Framework::Tables::Cells::Str(root, #name);
