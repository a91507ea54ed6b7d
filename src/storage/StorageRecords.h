#pragma once
// The three records of the player document, in document order.
#include "src/storage/StorageAccountInfo.h"
#include "src/storage/StorageGrandTaskInfo.h"
#include "src/storage/StorageUserInfo.h"
