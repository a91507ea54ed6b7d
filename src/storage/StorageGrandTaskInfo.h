#pragma once
#include <cstdint>

#include "src/storage/StorageRecord.h"

namespace Framework::Storage {

// The running grand task as the device last stored it. The game reads the grand task from the
// server's records; this one is kept in the document and not otherwise read.
#define LV_STORAGE_GRAND_TASK_INFO_FIELDS(VALUE, VALUE_OWN_GETTER, CONTAINER)                                \
    VALUE(StorageGrandTaskInfo, int32_t, TaskId, true)                                                       \
    VALUE(StorageGrandTaskInfo, int32_t, TargetCount, true)                                                  \
    VALUE(StorageGrandTaskInfo, Text, StartTime, true)                                                       \
    VALUE(StorageGrandTaskInfo, Text, EndTime, true)                                                         \
    VALUE(StorageGrandTaskInfo, int32_t, Status, true)

class StorageGrandTaskInfo final : public StorageRecord<StorageGrandTaskInfo> {
    LV_STORAGE_FIELDS(LV_STORAGE_GRAND_TASK_INFO_FIELDS)

public:
    static constexpr const char* kClassName = "StorageGrandTaskInfo";
    const char* ClassName() const override { return kClassName; }
};

} // namespace Framework::Storage
