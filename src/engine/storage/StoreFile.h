// The SQLite file behind the key-value store.
#pragma once

#include <filesystem>
#include <map>
#include <string>

struct sqlite3;

namespace lumidor {

class StoreFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// Newer: the file holds a layout that a later version of the game wrote. Foreign: it is a database of other
    /// tables, such as a link to another program's.
    enum class Result { Ok, Damaged, Newer, Foreign, Failed };

    explicit StoreFile(std::filesystem::path path) : m_path(std::move(path)) {}
    ~StoreFile() { close(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Opens the file, creating it if need be, and reads all of it.
    Result load(Values& values);
    /// One transaction.
    bool write(const Values& changes);
    /// Renames the file (a link itself, not what it points to) and its journal to a name not yet taken, marked with
    /// the reason, and returns that name; empty when it cannot.
    std::filesystem::path setAside(std::string_view reason);

    /// Why the last load or write failed, in words for the player.
    const std::string& lastError() const { return m_lastError; }

private:
    int openAndRead(Values& values);
    int checkLayout();
    int checkOwnership();
    int writeRows(const Values& changes);
    int execute(const char* sql);
    void close();

    std::filesystem::path m_path;
    sqlite3* m_pDb = nullptr;
    std::string m_lastError;
};

/// An SQLite result code, and the system's error number behind it, in words for the player; for a failure of the
/// system alone the code is SQLITE_OK (0).
std::string failureReason(int code, int systemError);

} // namespace lumidor
