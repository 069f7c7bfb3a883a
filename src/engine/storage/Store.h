// The key-value store that holds the player's settings and progress.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace lumidor {

class StoreFile;

/// Writes need no flushing: the engine commits all writes of a frame as one transaction at its end, so a price is
/// never taken without its purchase. Values may be read from any thread; all else belongs to the engine's.
class Store {
public:
    enum class Status {
        Ready,
        Recovered,  ///< The file was damaged. It has been set aside and the store starts empty.
        InUse,      ///< Another instance has the profile.
        Unavailable ///< The profile cannot be read or written.
    };

    /// Without a folder the store lives in memory only.
    explicit Store(const std::filesystem::path& profile = {});
    ~Store();

    Status status() const { return m_status; }
    bool usable() const { return m_status == Status::Ready || m_status == Status::Recovered; }
    /// What to tell the player about any status but Ready.
    const std::string& statusMessage() const { return m_statusMessage; }

    /// A missing key reads as 0, false or the empty text.
    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInt(key, value ? 1 : 0); }
    void setString(std::string_view key, std::string_view value);

    /// Writes every change since the last commit, or none of them. Changes that failed stay for the next try.
    bool commit();

private:
    void open(const std::filesystem::path& profile);
    void report(Status status, std::string message);

    mutable std::mutex m_mutex;
    std::map<std::string, std::string, std::less<>> m_values;
    std::set<std::string> m_changedKeys;
    std::unique_ptr<StoreFile> m_pFile;
    int m_lockFile = -1;
    Status m_status = Status::Ready;
    std::string m_statusMessage;
};

} // namespace lumidor
