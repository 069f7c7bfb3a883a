#include "engine/storage/StoreFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace lumidor {
namespace {

// The layout that this version writes, kept as the file's user version.
constexpr int kLayout = 1;
// No SQLite code: the file has a layout that a later version wrote, and it stays as it is.
constexpr int kNewerLayout = -1;
// No SQLite code: the file holds other tables and not ours, so it belongs to someone else.
constexpr int kForeign = -2;
// Each column of the table as "name type notnull pk".
const std::vector<std::string> kColumns{"key TEXT 0 1", "value TEXT 1 0"};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_prepared(sqlite3_prepare_v2(db, sql, -1, &m_pHandle, nullptr)) {}
    ~Statement() { sqlite3_finalize(m_pHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int step() { return m_prepared == SQLITE_OK ? sqlite3_step(m_pHandle) : m_prepared; }

    int number(int index) const { return sqlite3_column_int(m_pHandle, index); }

    std::string column(int index) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_pHandle, index));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_pHandle, index)) : std::string();
    }

    int run(const std::string& first, const std::string& second) {
        sqlite3_reset(m_pHandle);
        sqlite3_bind_text(m_pHandle, 1, first.data(), static_cast<int>(first.size()), SQLITE_STATIC);
        sqlite3_bind_text(m_pHandle, 2, second.data(), static_cast<int>(second.size()), SQLITE_STATIC);
        return step();
    }

private:
    sqlite3_stmt* m_pHandle = nullptr;
    int m_prepared;
};

int checkIntegrity(sqlite3* db) {
    Statement check(db, "PRAGMA integrity_check");
    if (const int code = check.step(); code != SQLITE_ROW) return code;
    return check.column(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

} // namespace

std::string failureReason(int code, int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "the disk is full";
    case EACCES:
    case EPERM:
    case EROFS: return "it is read-only";
    default: break;
    }
    switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_READONLY:
    case SQLITE_PERM: return "it is read-only";
    default: return code == SQLITE_OK ? std::strerror(systemError) : sqlite3_errstr(code);
    }
}

StoreFile::Result StoreFile::load(Values& values) {
    const int code = openAndRead(values);
    if (code == SQLITE_OK) return Result::Ok;

    m_lastError = code == kNewerLayout ? "a later version of the game wrote it"
                  : code == kForeign   ? "it holds another program's tables"
                                       : failureReason(code, m_pDb ? sqlite3_system_errno(m_pDb) : 0);
    values.clear();
    // Closing would fold the journal into the file, and a damaged file must stay as it was found.
    if (m_pDb) sqlite3_db_config(m_pDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    if (code == kNewerLayout) return Result::Newer;
    if (code == kForeign) return Result::Foreign;
    // Our statements are fixed, so a plain error means that the schema is not ours any more.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return damaged ? Result::Damaged : Result::Failed;
}

int StoreFile::openAndRead(Values& values) {
    if (const int code = sqlite3_open(m_path.c_str(), &m_pDb)) return code;
    if (const int code = checkIntegrity(m_pDb)) return code;
    // Only once the header has been read does the connection know whether the file may be written.
    if (sqlite3_db_readonly(m_pDb, "main") == 1) return SQLITE_READONLY;
    if (const int code = checkOwnership()) return code;
    if (const int code = checkLayout()) return code;

    Statement rows(m_pDb, "SELECT key, value FROM store");
    int code = SQLITE_ROW;
    while ((code = rows.step()) == SQLITE_ROW) values.emplace(rows.column(0), rows.column(1));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int StoreFile::checkOwnership() {
    // A new file holds nothing yet and becomes ours; one that holds tables but not ours is another program's, and
    // nothing may be written into it.
    Statement others(m_pDb, "SELECT count(*) = 0 AND EXISTS (SELECT 1 FROM sqlite_master) FROM sqlite_master "
                            "WHERE type = 'table' AND name = 'store'");
    if (const int code = others.step(); code != SQLITE_ROW) return code;
    return others.number(0) != 0 ? kForeign : SQLITE_OK;
}

int StoreFile::checkLayout() {
    int layout = 0;
    {
        Statement version(m_pDb, "PRAGMA user_version");
        if (const int code = version.step(); code != SQLITE_ROW) return code;
        layout = version.number(0);
    }
    if (layout > kLayout) return kNewerLayout;
    if (const int code = execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                 "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return code;

    // A table of another shape would refuse every write to come.
    std::vector<std::string> columns;
    {
        Statement info(m_pDb, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('store') ORDER BY cid");
        int code = SQLITE_ROW;
        while ((code = info.step()) == SQLITE_ROW)
            columns.push_back(
                fmt::format("{} {} {} {}", info.column(0), info.column(1), info.column(2), info.column(3)));
        if (code != SQLITE_DONE) return code;
    }
    if (columns != kColumns) return SQLITE_CORRUPT;
    // Marking the file as ours is a write, so a file that takes none is found at the start and not at the first save.
    return layout < kLayout ? execute(fmt::format("PRAGMA user_version = {}", kLayout).c_str()) : SQLITE_OK;
}

bool StoreFile::write(const Values& changes) {
    int code = execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = writeRows(changes);
    if (code == SQLITE_OK) code = execute("COMMIT");
    if (code == SQLITE_OK) return true;

    m_lastError = failureReason(code, sqlite3_system_errno(m_pDb));
    execute("ROLLBACK");
    return false;
}

int StoreFile::writeRows(const Values& changes) {
    Statement insert(m_pDb, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : changes)
        if (const int code = insert.run(key, value); code != SQLITE_DONE) return code;
    return SQLITE_OK;
}

std::filesystem::path StoreFile::setAside(std::string_view reason) {
    std::error_code error;
    std::string target;
    int number = 1;
    do {
        target = fmt::format("{}.{}-{}", m_path.string(), reason, number++);
    } while (std::filesystem::exists(std::filesystem::symlink_status(target, error)));

    for (const char* journal : {"-wal", "-shm"})
        std::filesystem::rename(m_path.string() + journal, target + journal, error);
    std::filesystem::rename(m_path, target, error);
    return error ? std::filesystem::path() : std::filesystem::path(target);
}

int StoreFile::execute(const char* sql) {
    return sqlite3_exec(m_pDb, sql, nullptr, nullptr, nullptr);
}

void StoreFile::close() {
    sqlite3_close(m_pDb);
    m_pDb = nullptr;
}

} // namespace lumidor
