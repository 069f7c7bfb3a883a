/*
 * Keeps key-value pairs in memory and writes the changed ones to the store file in one
 * transaction. Opening first locks the profile, then loads all rows into m_values, so reads are
 * answered from memory alone. setString notes the changed keys, and commit writes them and then
 * forgets them. When opening fails, m_pFile stays null, the status says why, and values live in
 * memory only.
 */
#include "engine/storage/Store.h"

#include "engine/base/Log.h"
#include "engine/storage/StoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

namespace lumidor {
namespace {

std::string cannotSaveMessage(const std::filesystem::path& profile, std::string_view reason) {
    return fmt::format("Progress cannot be saved in {} ({}).", profile.string(), reason);
}

} // namespace

Store::Store(const std::filesystem::path& profile) {
    if (!profile.empty()) open(profile);
}

Store::~Store() {
    // The order matters: the last changes are written, the file is closed, and only then is the
    // lock let go, so that no other instance opens the file while this one still uses it.
    commit();
    m_pFile.reset();
    if (m_lockFile >= 0) close(m_lockFile);
}

void Store::open(const std::filesystem::path& profile) {
    std::error_code error;
    std::filesystem::create_directories(profile, error);
    if (error) return report(Status::Unavailable, cannotSaveMessage(profile, error.message()));

    m_lockFile = ::open((profile / "store.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFile < 0) return report(Status::Unavailable, cannotSaveMessage(profile, failureReason(0, errno)));
    // The system drops this lock when the process ends, so a store.lock left behind by a crash
    // does not block the next start.
    if (flock(m_lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return report(Status::InUse, fmt::format("The game is already running with the profile {}.", profile.string()));

    auto file = std::make_unique<StoreFile>(profile / "store.db");
    auto result = file->load(m_values);
    if (result == StoreFile::Result::Damaged || result == StoreFile::Result::Foreign) {
        const bool damaged = result == StoreFile::Result::Damaged;
        if (const auto kept = file->setAside(damaged ? "damaged" : "foreign"); !kept.empty()) {
            report(Status::Recovered,
                   fmt::format("{} The file has been kept as {}.",
                               damaged ? "The saved progress was damaged and could not be read."
                                       : "The saved progress file held another program's data, so nothing was "
                                         "written into it.",
                               kept.string()));
            // The old file has been renamed, so this load creates a new one at the same path. If
            // that fails too, the report below replaces Recovered.
            result = file->load(m_values);
        }
    }
    if (result == StoreFile::Result::Newer)
        return report(Status::Unavailable,
                      fmt::format("The saved progress in {} comes from a later version of the game. "
                                  "It has been left as it is for that version.",
                                  profile.string()));
    if (result != StoreFile::Result::Ok)
        return report(Status::Unavailable, cannotSaveMessage(profile, file->lastError()));
    m_pFile = std::move(file);
}

void Store::report(Status status, std::string message) {
    m_status = status;
    m_statusMessage = std::move(message);
}

int Store::getInt(std::string_view key) const {
    const std::string text = getString(key);
    int value = 0;
    // Text that is no number, or one too large for an int, leaves the 0; "12abc" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Store::getString(std::string_view key) const {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string() : found->second;
}

void Store::setString(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    // An equal value costs no write, but a new key is noted even when its value is empty.
    if (!added && entry->second == value) return;
    entry->second = value;
    if (m_pFile) m_changedKeys.insert(entry->first);
}

bool Store::commit() {
    // Keys are noted only while there is a file, so this return also keeps a null m_pFile from
    // being used below.
    if (m_changedKeys.empty()) return true;

    StoreFile::Values changes;
    // getString locks m_mutex itself, so it must not be held here. A key set five times in a frame
    // is written once, with its last value.
    for (const auto& key : m_changedKeys) changes.emplace(key, getString(key));
    if (!m_pFile->write(changes)) {
        logWarning("saving failed and will be tried again: {}", m_pFile->lastError());
        return false;
    }
    m_changedKeys.clear();
    return true;
}

} // namespace lumidor
