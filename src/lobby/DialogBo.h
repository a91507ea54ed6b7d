#pragma once
#include "src/tables/DialogTables.h"

// One dialog of a story: its table row. The story player reads the row; the content's sections and
// commands are cut from it when the dialog is played.
class DialogBo {
public:
    explicit DialogBo(const Framework::Tables::TableDialog* meta) : _meta(meta) {}

    const Framework::Tables::TableDialog* Meta() const { return _meta; }
    // Forgets what the last play built, so that the next play starts afresh.
    void Reset() {}

private:
    const Framework::Tables::TableDialog* _meta;
};
