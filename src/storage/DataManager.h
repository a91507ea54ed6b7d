#pragma once
#include <memory>

#include "src/app/D_MonoSingleton.h"
#include "src/storage/ChangedDataInLevel.h"

// Session data that is not stored: the per-level usage counters.
class DataManager : public D_MonoSingleton<DataManager> {
public:
    // The one instance, created on first read.
    ::ChangedDataInLevel& ChangedDataInLevel() {
        if (!m_changedDataInLevel) m_changedDataInLevel = std::make_unique<::ChangedDataInLevel>();
        return *m_changedDataInLevel;
    }

    // Set by the notch simulation of the device facts; read by nothing.
    bool SimulateChinScreen = false;

private:
    std::unique_ptr<::ChangedDataInLevel> m_changedDataInLevel;
};
