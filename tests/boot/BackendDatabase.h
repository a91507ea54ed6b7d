#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace Flow {

// The text of the first column of every row a query over the backend's database answers, one row per
// line; empty when the database cannot be read.
inline std::string SqlText(const std::filesystem::path& db, const std::string& query) {
    sqlite3* handle = nullptr;
    std::string out;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, query.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                if (!out.empty()) out += "\n";
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                out += text ? reinterpret_cast<const char*>(text) : "";
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(handle);
    return out;
}

} // namespace Flow
