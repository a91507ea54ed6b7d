/*
 * Stores the flag as 1 or 0 and reads any positive integer as true.
 */
#include "src/storage/CacheTool.h"

#include "engine/io/PlayerPrefs.h"

bool CacheTool::ResetWhenStart() {
    return Engine::PlayerPrefs::GetInt(kResetWhenStartKey, 0) > 0;
}

void CacheTool::ResetWhenStart(bool value) {
    Engine::PlayerPrefs::SetInt(kResetWhenStartKey, value ? 1 : 0);
}
