// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// An exclusive lock that copies of the game take around a read, merge and
// write of a shared file, so that the second copy reads what the first one
// wrote. The lock is an flock on a lock file beside the file: the file
// itself is replaced by a rename at each save, so a lock on it would hold
// an old file that nobody opens any more.

#include <chrono>
#include <optional>
#include <string>

namespace files {

class ExclusiveLock {
public:
    // Waits up to `wait` for the lock on lockPath (made when missing).
    // Taken or not, never throws: held() says which, and why() what kept
    // it (the lock file could not be made, or another program held it).
    ExclusiveLock(const std::string& lockPath, std::chrono::milliseconds wait);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool held() const { return fd_ >= 0; }
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    std::string why_;
};

}  // namespace files
