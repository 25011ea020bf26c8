// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/Lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "files/Posix.h"

namespace files {

ExclusiveLock::ExclusiveLock(const std::string& lockPath, std::chrono::milliseconds wait) {
    // O_NOFOLLOW: a link planted in the lock file's place is not followed.
    Fd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        why_ = "cannot open " + lockPath + ": " + reason();
        return;
    }
    // Polled rather than waited for, so that the wait has an end: a copy
    // that hangs with the lock held never stops another from saving.
    constexpr auto Step = std::chrono::milliseconds(2);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd.get();
            fd.release();
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why_ = "cannot lock " + lockPath + ": " + reason();
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why_ = lockPath + " stayed locked by another program";
            return;
        }
        std::this_thread::sleep_for(Step);
    }
}

ExclusiveLock::~ExclusiveLock() {
    // Closing the descriptor lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
