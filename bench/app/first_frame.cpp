// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Times a windowed program from its launch as an X client sees it:
//
//   first_frame [--quit] PROGRAM [ARGS...]
//
// Starts PROGRAM in the current folder and watches the screen through the X
// server: a grid of points over the whole screen is read every half
// millisecond until nothing has changed for two seconds. The first frame is
// the moment the screen first looked as it does at the end (the title menu,
// for the game), in ms from the fork. With --quit, Esc is then sent to the
// program's window and the times until its window is unmapped and until the
// process is gone are printed too. Otherwise the program is sent SIGTERM.
//
// The first paint is the moment a quarter of the points first showed
// something other than black and other than the screen before the launch
// (the title menu's first frame, when pictures painted later change it
// after; the first frame is then when the last of them showed).
//
// Prints one line: "first_frame_ms N first_paint_ms N [window_gone_ms N exit_ms N]".

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

constexpr int kRows = 12;
constexpr int kColumns = 48;
constexpr double kSettleMs = 2000;
constexpr double kGiveUpMs = 20000;

// The sampled points, one horizontal line of the screen per row.
std::vector<unsigned long> sample(Display* d, Window root, int w, int h) {
    std::vector<unsigned long> out;
    out.reserve(kRows * kColumns);
    for (int r = 0; r < kRows; ++r) {
        const int y = (2 * r + 1) * h / (2 * kRows);
        XImage* line = XGetImage(d, root, 0, y, static_cast<unsigned>(w), 1, AllPlanes, ZPixmap);
        if (!line) return {};
        for (int c = 0; c < kColumns; ++c) out.push_back(XGetPixel(line, (2 * c + 1) * w / (2 * kColumns), 0));
        XDestroyImage(line);
    }
    return out;
}

// A viewable window whose process id is pid, or 0; looked for a few levels
// down, as a window manager puts each window into a frame of its own.
Window windowOf(Display* d, Window root, pid_t pid, int depth = 3) {
    const Atom netPid = XInternAtom(d, "_NET_WM_PID", False);
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (!XQueryTree(d, root, &rootReturn, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, children[i], netPid, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data) {
            if (items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
                XWindowAttributes a{};
                if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) found = children[i];
            }
            XFree(data);
        }
        if (!found && depth > 1) found = windowOf(d, children[i], pid, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

void sendKey(Display* d, Window w, KeySym sym) {
    XEvent e{};
    e.xkey.display = d;
    e.xkey.window = w;
    e.xkey.root = DefaultRootWindow(d);
    e.xkey.same_screen = True;
    e.xkey.keycode = XKeysymToKeycode(d, sym);
    e.xkey.type = KeyPress;
    XSendEvent(d, w, True, KeyPressMask, &e);
    e.xkey.type = KeyRelease;
    XSendEvent(d, w, True, KeyReleaseMask, &e);
    XFlush(d);
}

// Windows come and go while they are looked at: an error about one that
// has just gone is not ours to report.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

bool exited(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const bool quit = argc > 1 && std::strcmp(argv[1], "--quit") == 0;
    if (quit) ++first;
    if (argc <= first) {
        std::fprintf(stderr, "usage: first_frame [--quit] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "first_frame: no display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(d);
    const int w = DisplayWidth(d, DefaultScreen(d));
    const int h = DisplayHeight(d, DefaultScreen(d));
    const std::vector<unsigned long> before = sample(d, root, w, h);

    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[first], argv + first);
        _exit(127);
    }
    std::vector<unsigned long> last = before;
    double lastChange = -1;
    double firstPaint = -1;
    for (;;) {
        const double t = msSince(t0);
        const std::vector<unsigned long> now = sample(d, root, w, h);
        if (now != last) {
            last = now;
            lastChange = t;
            if (firstPaint < 0 && now.size() == before.size()) {
                std::size_t shown = 0;
                for (std::size_t i = 0; i < now.size(); ++i) shown += now[i] != 0 && now[i] != before[i];
                if (4 * shown >= now.size()) firstPaint = t;
            }
        }
        if ((lastChange >= 0 && t - lastChange > kSettleMs) || t > kGiveUpMs || exited(pid)) break;
        usleep(500);
    }
    if (lastChange < 0) {
        std::fprintf(stderr, "first_frame: the screen never changed\n");
        kill(pid, SIGKILL);
        return 1;
    }
    std::printf("first_frame_ms %.1f first_paint_ms %.1f", lastChange, firstPaint);

    int status = 0;
    if (!quit) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
        std::printf("\n");
        return 0;
    }
    const Window win = windowOf(d, root, pid);
    if (!win) {
        std::fprintf(stderr, "\nfirst_frame: no window of the program\n");
        kill(pid, SIGKILL);
        return 1;
    }
    const auto q0 = Clock::now();
    sendKey(d, win, XK_Escape);
    double gone = -1;
    while (msSince(q0) < 10000) {
        if (gone < 0 && !windowOf(d, root, pid)) gone = msSince(q0);
        if (exited(pid)) {
            const double exitMs = msSince(q0);
            if (gone < 0) gone = exitMs;
            std::printf(" window_gone_ms %.1f exit_ms %.1f\n", gone, exitMs);
            return 0;
        }
        usleep(500);
    }
    std::printf(" window_gone_ms %.1f exit_ms timeout\n", gone);
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 1;
}
