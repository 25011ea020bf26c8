// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "files/Lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "files/Posix.h"

namespace files {

namespace {

// A blocking flock taken on a thread of its own, so that the wait has an
// end while the lock is still queued for: the kernel hands a released lock
// to a waiter, where a try every few milliseconds can lose it again and
// again to a copy that saves back to back. A wait given up leaves the
// thread blocked; it lets the lock go (closes the descriptor) the moment it
// gets it, so a copy that hangs with the lock never stops another from
// saving, and one that lets go late is not kept out by a wait we left.
struct QueuedWait {
    std::mutex m;
    std::condition_variable cv;
    int fd = -1;
    bool done = false;
    bool abandoned = false;
    int error = 0;  // errno of a failed flock, 0 when it was taken
};

void waitForLock(const std::shared_ptr<QueuedWait>& w) {
    int r;
    do r = ::flock(w->fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    const int error = r == 0 ? 0 : errno;
    const std::lock_guard<std::mutex> hold(w->m);
    w->done = true;
    w->error = error;
    if (w->abandoned) ::close(w->fd);
    w->cv.notify_all();
}

}  // namespace

ExclusiveLock::ExclusiveLock(const std::string& lockPath, std::chrono::milliseconds wait) {
    // O_NOFOLLOW: a link planted in the lock file's place is not followed.
    Fd fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        why_ = "cannot open " + lockPath + ": " + reason();
        return;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd.get();
        fd.release();
        return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
        why_ = "cannot lock " + lockPath + ": " + reason();
        return;
    }
    auto w = std::make_shared<QueuedWait>();
    w->fd = fd.get();
    try {
        std::thread(waitForLock, w).detach();
    } catch (const std::system_error&) {
        why_ = "cannot wait for " + lockPath + ": no thread to wait on";
        return;
    }
    fd.release();  // the waiting thread and this lock now share it, see below
    std::unique_lock<std::mutex> hold(w->m);
    if (!w->cv.wait_for(hold, wait, [&] { return w->done; })) {
        w->abandoned = true;  // the thread closes the descriptor when it ends
        why_ = lockPath + " stayed locked by another program";
        return;
    }
    if (w->error != 0) {
        ::close(w->fd);
        errno = w->error;
        why_ = "cannot lock " + lockPath + ": " + reason();
        return;
    }
    fd_ = w->fd;
}

ExclusiveLock::~ExclusiveLock() {
    // Closing the descriptor lets the lock go.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace files
