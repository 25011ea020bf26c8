// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Whether a window manager looks after the window. Fullscreen is a request
// to the window manager: with none (a bare X server) it is not granted, and
// SDL waits a tenth of a second for it in vain.

struct SDL_Window;

namespace ui {

// True unless the window is on an X server that has no EWMH window manager.
bool windowManagerRunning(SDL_Window* window);

}  // namespace ui
