// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Ends the test process with a message when a step that must never wait
// (opening a FIFO with no writer, say) has not come back after a few
// seconds: a hang becomes a failure instead of a suite that never ends. It
// is no speed check; the limit is far above any honest run.

#include <signal.h>
#include <unistd.h>

namespace testsupport {

class Watchdog {
public:
    explicit Watchdog(unsigned seconds) {
        ::signal(SIGALRM, [](int) {
            const char text[] = "a file held the program up: it waited on it\n";
            (void)!::write(2, text, sizeof text - 1);
            ::_exit(3);
        });
        ::alarm(seconds);
    }
    ~Watchdog() { ::alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace testsupport
