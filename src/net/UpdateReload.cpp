/*
 * Drops the resources before the tables, then starts both again in the same order, resources
 * first.
 */
#include "src/net/UpdateReload.h"

#include "src/assets/Res.h"
#include "src/tables/Table.h"

void UpdateReload::ReloadResourcesAndTables() {
    if (Framework::Asset::Res* res = Framework::Asset::Res::Inst()) res->UnloadAll(false);
    Table::Clear();
    Framework::Asset::Res::Init();
    Table::Init();
}
