/*
 * Looks up one key in the profile's SQLite file over a connection of its own, so it sees what has
 * been committed there and not what the game still holds in memory.
 */
#include "StoreOnDisk.h"

#include <sqlite3.h>

namespace lumidor {

std::string committedValue(const std::filesystem::path& profile, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    const std::string file = (profile / "store.db").string();
    // Without the create flag a missing file fails to open instead of being made, and the result
    // stays empty.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* row = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM store WHERE key = ?", -1, &row, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(row) == SQLITE_ROW)
                if (const unsigned char* text = sqlite3_column_text(row, 0))
                    value = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(row);
    }
    // A failed open can still hand back a handle, so the close stands outside the branch; closing
    // null does nothing.
    sqlite3_close(db);
    return value;
}

} // namespace lumidor
