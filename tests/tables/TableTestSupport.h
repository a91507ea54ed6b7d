#pragma once
#include "engine/core/Log.h"
#include "src/tables/Table.h"
#include "src/tables/TableTool.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// Serves table texts from memory and records which assets were asked for; opens the registry and
// leaves every table cleared before and after each test.
class TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::Tables::TableTool::SetTextSource(
            [this](const std::string& path) -> std::optional<std::string> {
                loads.push_back(path);
                auto it = texts.find(path);
                if (it == texts.end()) return std::nullopt;
                return it->second;
            });
        Framework::Tables::TableTool::SetChannelSource({}, {});
        Table::Inited = true;
        Table::Clear();
    }
    void TearDown() override {
        Table::Clear();
        Framework::Tables::TableTool::SetTextSource({});
        Framework::Tables::TableTool::SetChannelSource({}, {});
    }

    int LoadsOf(const std::string& path) const {
        int count = 0;
        for (const auto& p : loads)
            count += p == path;
        return count;
    }

    std::map<std::string, std::string> texts;
    std::vector<std::string> loads;
    Engine::LogCapture log;
};
