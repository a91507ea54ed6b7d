#pragma once

// After the base bundles were replaced: every resource and table is dropped and the resource layer
// and the table registry start again, so every later lookup reads the new bundles.
class UpdateReload {
public:
    static void ReloadResourcesAndTables();
};
