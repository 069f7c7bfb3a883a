#include "engine/storage/StoreFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <memory>

namespace lumidor {
namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_prepared(sqlite3_prepare_v2(db, sql, -1, &m_pHandle, nullptr)) {}
    ~Statement() { sqlite3_finalize(m_pHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int step() { return m_prepared == SQLITE_OK ? sqlite3_step(m_pHandle) : m_prepared; }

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

StoreFile::Result StoreFile::load(Values& values) {
    const int code = openAndRead(values);
    if (code == SQLITE_OK) return Result::Ok;

    m_lastError = sqlite3_errstr(code);
    values.clear();
    // Closing would fold the journal into the file, and a damaged file must stay as it was found.
    if (m_pDb) sqlite3_db_config(m_pDb, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    // Our statements are fixed, so a plain error means that the schema is not ours any more.
    const bool damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return damaged ? Result::Damaged : Result::Failed;
}

int StoreFile::openAndRead(Values& values) {
    if (const int code = sqlite3_open(m_path.c_str(), &m_pDb)) return code;
    if (sqlite3_db_readonly(m_pDb, "main") == 1) return SQLITE_READONLY;
    if (const int code = checkIntegrity(m_pDb)) return code;
    if (const int code = execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                                 "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return code;

    Statement rows(m_pDb, "SELECT key, value FROM store");
    int code = SQLITE_ROW;
    while ((code = rows.step()) == SQLITE_ROW) values.emplace(rows.column(0), rows.column(1));
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool StoreFile::write(const Values& changes) {
    int code = execute("BEGIN IMMEDIATE");
    if (code == SQLITE_OK) code = writeRows(changes);
    if (code == SQLITE_OK) code = execute("COMMIT");
    if (code == SQLITE_OK) return true;

    m_lastError = sqlite3_errstr(code);
    execute("ROLLBACK");
    return false;
}

int StoreFile::writeRows(const Values& changes) {
    Statement insert(m_pDb, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : changes)
        if (const int code = insert.run(key, value); code != SQLITE_DONE) return code;
    return SQLITE_OK;
}

std::filesystem::path StoreFile::setAside() {
    std::error_code error;
    std::string target;
    int number = 1;
    do {
        target = fmt::format("{}.damaged-{}", m_path.string(), number++);
    } while (std::filesystem::exists(target, error));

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
