// A disk under the store that a test can fill up or make read-only, for root as for anyone else.
#pragma once

namespace lumidor {

/// While it lives, the store's files go through it. One at a time.
class FaultyDisk {
public:
    enum class Fault {
        None,
        Full,    ///< Every write fails as on a full disk; the files can still be opened and read.
        ReadOnly ///< Files open for reading only, as on a read-only file system.
    };

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    void set(Fault fault);

    /// From the given commit on, every write fails, so that the disk holds what a kill right after the commits
    /// before it would leave. Commits are counted from this call.
    void cutAt(int commit);
    /// The commits that reached the disk since the last cutAt, or since the disk's start.
    int commits() const;
};

} // namespace lumidor
