// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "app/ForkedChildren.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>

namespace app {

namespace {

// The process that forks, written just before each fork: fork handlers take
// no argument, so the child finds it here.
std::atomic<pid_t>& forkingParent() {
    static std::atomic<pid_t> pid{0};
    return pid;
}

void beforeFork() { forkingParent().store(::getpid()); }

void inTheChild() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have ended before the request was made: then no
    // signal comes, and the child ends itself.
    if (::getppid() != forkingParent().load()) ::_exit(1);
}

}  // namespace

void endForkedChildrenWithUs() {
    static const bool registered = ::pthread_atfork(beforeFork, nullptr, inTheChild) == 0;
    (void)registered;
}

}  // namespace app
