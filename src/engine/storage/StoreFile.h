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
    enum class Result { Ok, Damaged, Failed };

    explicit StoreFile(std::filesystem::path path) : m_path(std::move(path)) {}
    ~StoreFile() { close(); }
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    /// Opens the file, creating it if need be, and reads all of it.
    Result load(Values& values);
    /// One transaction.
    bool write(const Values& changes);
    /// Renames the file and its journal to a name not yet taken, and returns that name; empty when it cannot.
    std::filesystem::path setAside();

    const std::string& lastError() const { return m_lastError; }

private:
    int openAndRead(Values& values);
    int writeRows(const Values& changes);
    int execute(const char* sql);
    void close();

    std::filesystem::path m_path;
    sqlite3* m_pDb = nullptr;
    std::string m_lastError;
};

} // namespace lumidor
