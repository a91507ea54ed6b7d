/*
 * Feeds table loading from JSON held in memory, so tests need no table files. A TableTexts object
 * installs a lookup into its own map as the text source and clears the tables; its destructor
 * clears them again and removes the source. That source is shared by the whole process, so keep
 * one object alive at a time: a second replaces the first, and whichever dies first leaves none
 * installed.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "src/tables/Table.h"
#include "src/tables/TableTool.h"

namespace StorageTest {

// Serves the named table texts from memory while it lives; every table starts and ends cleared.
class TableTexts {
public:
    explicit TableTexts(std::map<std::string, std::string> texts) : m_texts(std::move(texts)) {
        Framework::Tables::TableTool::SetTextSource(
            [this](const std::string& path) -> std::optional<std::string> {
                auto it = m_texts.find(path);
                if (it == m_texts.end()) return std::nullopt;
                return it->second;
            });
        Table::Inited = true;
        Table::Clear();
    }
    ~TableTexts() {
        Table::Clear();
        Framework::Tables::TableTool::SetTextSource({});
    }
    // The installed lambda holds this object's address, so the object must stay where it was
    // built.
    TableTexts(const TableTexts&) = delete;
    TableTexts& operator=(const TableTexts&) = delete;

private:
    std::map<std::string, std::string> m_texts;
};

// Two ladders of grand-task rows: red blocks 1-3 (targets 20, 30, 40) and another type on 10-11.
inline const char* kGrandTaskTable = R"([
  {"Id": 1, "Step": 1, "TargetType": "RedBlock", "TargetCount": 20, "RewardType": "Coin", "RewardAmount": 50},
  {"Id": 2, "Step": 2, "TargetType": "RedBlock", "TargetCount": 30, "RewardType": "BuffReward", "RewardAmount": 15},
  {"Id": 10, "Step": 1, "TargetType": "Lantern", "TargetCount": 5, "RewardType": "Hammer", "RewardAmount": 1},
  {"Id": 3, "Step": 3, "TargetType": "RedBlock", "TargetCount": 40, "RewardType": "Hammer", "RewardAmount": 2},
  {"Id": 11, "Step": 2, "TargetType": "Lantern", "TargetCount": 9, "RewardType": "Coin", "RewardAmount": 10}
])";

// Content varies on purpose: spaces around names and amounts, Bomb listed twice, an amount that is
// no number, and a buff among goods.
inline const char* kChestTable = R"([
  {"Id": 1, "Key": "ChestSmall", "Icon": "chest_s", "Content": " Coin : 100 , Hammer:1 ", "Name": "small"},
  {"Id": 2, "Key": "ChestTwice", "Icon": "chest_t", "Content": "Bomb:1,Bomb:3,Glove:x,BuffLife:30", "Name": "twice"}
])";

} // namespace StorageTest
