/*
 * Describes the account record as one field table, which LV_STORAGE_FIELDS expands inside the
 * class. Each row gives the record, the value type, the field name and the flag that decides how a
 * change is counted. Setting an equal value does nothing; a changed one raises the field's event
 * and then either the change counter or, for a false flag, only a note of an unversioned change.
 */
#pragma once
#include <cstdint>

#include "src/storage/StorageRecord.h"

namespace Framework::Storage {

// Device-side account facts of the player document. Only the fields whose last column is true
// raise the change counter; StorageVersion must not, since every counter write changes it.
#define LV_STORAGE_ACCOUNT_INFO_FIELDS(VALUE, VALUE_OWN_GETTER, CONTAINER)                                   \
    VALUE(StorageAccountInfo, Text, Uid, false)                                                              \
    VALUE(StorageAccountInfo, Text, FbId, true)                                                              \
    VALUE(StorageAccountInfo, Text, DevId, false)                                                            \
    VALUE(StorageAccountInfo, Text, AppVersion, false)                                                       \
    VALUE(StorageAccountInfo, int32_t, StorageVersion, false)                                                \
    VALUE(StorageAccountInfo, int32_t, StorageId, false)                                                     \
    VALUE(StorageAccountInfo, Text, OtherData, true)                                                         \
    VALUE(StorageAccountInfo, int32_t, InstallTime, true)                                                    \
    VALUE(StorageAccountInfo, int32_t, OnlineDay, true)                                                      \
    VALUE(StorageAccountInfo, Text, adChannel, true)

class StorageAccountInfo final : public StorageRecord<StorageAccountInfo> {
    // Fields are written to the document in table order, so moving a row changes the order of the
    // written members.
    LV_STORAGE_FIELDS(LV_STORAGE_ACCOUNT_INFO_FIELDS)

public:
    static constexpr const char* kClassName = "StorageAccountInfo";
    const char* ClassName() const override { return kClassName; }
};

} // namespace Framework::Storage
