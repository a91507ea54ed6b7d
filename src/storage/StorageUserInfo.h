/*
 * Declares the user record as one field list plus a small class. LV_STORAGE_USER_INFO_FIELDS
 * states the type and name of each field once and hands them to three macros it receives as
 * parameters: VALUE for plain values, VALUE_OWN_GETTER for a value whose getter is written by
 * hand, CONTAINER for dictionaries and lists. The class passes that list to LV_STORAGE_FIELDS and
 * adds its class name and two nickname readers. The container aliases keep the list compilable:
 * StorageDictionary<int32_t, int32_t> written inside a macro call would split at its comma into
 * two arguments, while IntIntStorageDictionary counts as one.
 */
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/storage/StorageDictionary.h"
#include "src/storage/StorageList.h"
#include "src/storage/StorageRecord.h"

namespace Framework::Storage {

// The container kinds the user record holds.
using IntIntStorageDictionary = StorageDictionary<int32_t, int32_t>;
using TextTextStorageDictionary = StorageDictionary<std::string, Text>;
using TextIntStorageDictionary = StorageDictionary<std::string, int32_t>;
using TextBoolStorageDictionary = StorageDictionary<std::string, bool>;
// Per day, the plain count of each level behaviour; changing an inner map raises nothing, so its
// users call StorageChanged afterwards.
using DailyCountStorageDictionary = StorageDictionary<std::string, std::map<int32_t, int32_t>>;
// Per character file, the plain list of unlocked archive entries (see DailyCountStorageDictionary).
using ArchiveStorageDictionary = StorageDictionary<std::string, std::vector<int32_t>>;
using IntStorageList = StorageList<int32_t>;
using TextStorageList = StorageList<Text>;

// Home, diary, guide and progress flags of the player document, with their containers.
#define LV_STORAGE_USER_INFO_FIELDS(VALUE, VALUE_OWN_GETTER, CONTAINER)                                      \
    VALUE(StorageUserInfo, bool, HasSetDefault, false)                                                       \
    VALUE(StorageUserInfo, bool, HasGive5Star, false)                                                        \
    VALUE(StorageUserInfo, int32_t, HeadIconID, true)                                                        \
    VALUE_OWN_GETTER(StorageUserInfo, Text, NickName, true)                                                  \
    VALUE(StorageUserInfo, int32_t, Level, true)                                                             \
    VALUE(StorageUserInfo, bool, Rated, true)                                                                \
    VALUE(StorageUserInfo, bool, HasTutorialPersonalRace, true)                                              \
    VALUE(StorageUserInfo, bool, HasTutorialDailyTarget, true)                                               \
    VALUE(StorageUserInfo, bool, HasTutorialDailyWheel, true)                                                \
    VALUE(StorageUserInfo, bool, HasFirstPurchase, true)                                                     \
    VALUE(StorageUserInfo, int32_t, PayTotal, true)                                                          \
    VALUE(StorageUserInfo, int32_t, CountDownTime, true)                                                     \
    VALUE(StorageUserInfo, int32_t, InfiniteLifeStartTime, true)                                             \
    VALUE(StorageUserInfo, int32_t, InfiniteLifeTimeSpan, true)                                              \
    VALUE(StorageUserInfo, int32_t, GuideFinishLevel, true)                                                  \
    VALUE(StorageUserInfo, int32_t, LevelBox_GainLevel, true)                                                \
    VALUE(StorageUserInfo, int32_t, continuedWinCount, true)                                                 \
    VALUE(StorageUserInfo, int32_t, FreeWheelStarTime, true)                                                 \
    VALUE(StorageUserInfo, int32_t, LoginRewardDate, true)                                                   \
    VALUE(StorageUserInfo, int32_t, LoginRewardDay, true)                                                    \
    VALUE(StorageUserInfo, int32_t, TutorialRewardLevel, true)                                               \
    VALUE(StorageUserInfo, int32_t, PurchaseCoinsAmount, true)                                               \
    VALUE(StorageUserInfo, int32_t, PurchaRewardLevel, true)                                                 \
    VALUE(StorageUserInfo, int32_t, LoginRewardLastDay, true)                                                \
    VALUE(StorageUserInfo, int32_t, task_chapter_id, true)                                                   \
    VALUE(StorageUserInfo, int32_t, key, true)                                                               \
    VALUE(StorageUserInfo, int32_t, unlockDiary, true)                                                       \
    CONTAINER(StorageUserInfo, IntIntStorageDictionary, GoodsCount)                                          \
    CONTAINER(StorageUserInfo, IntIntStorageDictionary, RedDot)                                              \
    CONTAINER(StorageUserInfo, TextTextStorageDictionary, Furniture)                                         \
    CONTAINER(StorageUserInfo, IntStorageList, AlreadyGuide)                                                 \
    CONTAINER(StorageUserInfo, TextStorageList, Purchased)                                                   \
    CONTAINER(StorageUserInfo, TextIntStorageDictionary, AdWheelCount)                                       \
    CONTAINER(StorageUserInfo, TextIntStorageDictionary, DailyWheel)                                         \
    CONTAINER(StorageUserInfo, TextIntStorageDictionary, DailyAdWheelCount)                                  \
    CONTAINER(StorageUserInfo, DailyCountStorageDictionary, DailyBI)                                         \
    CONTAINER(StorageUserInfo, TextBoolStorageDictionary, DailyTargetRewardCollected)                        \
    CONTAINER(StorageUserInfo, IntIntStorageDictionary, LevelScore)                                          \
    CONTAINER(StorageUserInfo, TextIntStorageDictionary, DailyAdPlayCount)                                   \
    CONTAINER(StorageUserInfo, IntIntStorageDictionary, task_part_progress)                                  \
    CONTAINER(StorageUserInfo, ArchiveStorageDictionary, unlockArchives)                                     \
    CONTAINER(StorageUserInfo, IntStorageList, collections)                                                  \
    CONTAINER(StorageUserInfo, TextIntStorageDictionary, TutorialSteps)                                      \
    CONTAINER(StorageUserInfo, TextTextStorageDictionary, Stories)                                           \
    CONTAINER(StorageUserInfo, IntStorageList, TaskIds)                                                      \
    CONTAINER(StorageUserInfo, IntIntStorageDictionary, Chapters)                                            \
    CONTAINER(StorageUserInfo, TextTextStorageDictionary, BuffDict)

// Passing itself to StorageRecord as the template argument lets the base work with this class's
// own type at compile time; final rules out a further subclass, which that argument would not
// name. NickName needs a hand-written getter because it does more than return the member: an
// absent text and an empty one both give kDefaultNickName, while a stored "Ann" gives "Ann". It
// returns a new string by value, since the default is a literal and there is no stored string to
// refer to. Code that must tell absent from empty reads StoredNickName, whose reference is valid
// only while the record lives.
class StorageUserInfo final : public StorageRecord<StorageUserInfo> {
    // A new field is one more line in the list, and each line but the last must end in a
    // backslash. A // comment inside the list would swallow the fields after it, because lines are
    // joined before comments are removed. HasSetDefault and HasGive5Star pass false as the last
    // argument where the other values pass true; the macro given as VALUE decides what that does.
    // DailyBI and unlockArchives hold plain inner containers, so a change inside one of their
    // entries needs the StorageChanged call. Furniture, Stories, BuffDict and Purchased can hold
    // absent texts as well as empty ones.
    LV_STORAGE_FIELDS(LV_STORAGE_USER_INFO_FIELDS)

public:
    // A compile-time constant, so code that knows the type can name the record without having an
    // object.
    static constexpr const char* kClassName = "StorageUserInfo";
    // Shown for a player who has not named themselves.
    static constexpr const char* kDefaultNickName = "玩家";

    // Gives the same name through a base reference, where only the virtual call can tell which
    // record it is. The pointer is to a string literal, so it outlives the record and must not be
    // freed.
    const char* ClassName() const override { return kClassName; }

    // The stored name, or the default name while none (or an empty one) is stored.
    std::string NickName() const { return _NickName && !_NickName->empty() ? *_NickName : kDefaultNickName; }
    // The stored member itself, absent or empty as it was set.
    const Text& StoredNickName() const { return _NickName; }
};

} // namespace Framework::Storage
