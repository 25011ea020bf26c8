// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The real window: fullscreen on its display (or a decorated window when
// the player asks), its events turned into ours, and the scene composed
// straight into the window's own buffer, at the window's resolution
// whatever the scale; only the changed rectangles go to the screen.
// Gamepads are opened as they are plugged in (those already there come as
// plugged in at the start) and closed as they go.

#include <array>
#include <atomic>
#include <cstdint>
#include <map>

#include "ui/Canvas.h"
#include "ui/FrontEnd.h"
#include "ui/ScreenScale.h"

union SDL_Event;
struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
struct _SDL_GameController;

namespace ui {

class SdlFrontEnd : public FrontEnd {
public:
    SdlFrontEnd();
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    void open(const WindowSettings& settings) override;
    void show() override;
    Rect maximize() override;
    Rect showWindowed(int w, int h) override;
    Rect setPictureScale(PictureScale p) override;
    WindowPlacement placement() const override { return placement_; }
    ScreenScale screenScale() const override { return scale_; }
    std::optional<Rect> screenBounds() const override;
    std::optional<Event> waitEvent(long long timeoutMs) override;
    Canvas& frame(bool& lost) override;
    const Canvas& lastFrame() const override { return *current_; }
    void present(const std::vector<Rect>& changed) override;
    void wake() override;
    void setCursor(Cursor c) override;
    void setPointerVisible(bool visible) override;

    // Virtual-key code of an SDL key, 0 for keys the game has no code for.
    static int virtualKey(int sdlKeycode);
    // Our button for an SDL game-controller button, None for the others.
    static PadButton padButton(int sdlButton);

private:
    // The window's client size is now w x h screen pixels: returns it in
    // logical units.
    Rect sized(int w, int h);
    int displayIndex() const;
    // The window manager's frame around the window: top, left, bottom, right.
    std::array<int, 4> frameExtents();
    void settle();
    std::optional<Event> translate(const SDL_Event& e);
    // The wait while gamepads are open: 1 for an event, 0 when the time is up.
    int waitPolling(SDL_Event& e, long long timeoutMs);

    SDL_Window* window_ = nullptr;
    std::array<SDL_Cursor*, 5> cursors_{};
    Cursor cursor_ = Cursor::Default;
    WindowSettings settings_;
    WindowPlacement placement_;
    ScreenScale scale_;
    bool rescaled_ = false;  // the scale changed since the last frame
    bool presentAll_ = false;  // the frame was lost: the next present shows all of it
    // The window's buffer as a canvas, or, for a buffer whose pixels are
    // laid out otherwise, a frame of our own of its size that is converted
    // into it.
    Canvas direct_;
    Canvas own_;
    Canvas* current_ = &own_;
    // The window manager asked to see the window again: the buffer goes to
    // the screen once the events have been read.
    bool exposed_ = false;
    bool pads_ = false;       // the game-controller part of SDL could be started
    bool padsAsked_ = false;  // it was tried (at the first wait for events)
    // The event that wakes the wait (SDL's own queue is safe to push from
    // any thread), and whether one is queued already.
    std::uint32_t wakeEvent_ = 0;
    std::atomic<bool> wakeQueued_{false};
    std::map<int, _SDL_GameController*> controllers_;  // by joystick instance id
    // The last key pressed, for the text it types.
    int lastKey_ = 0;
    bool lastKeyRepeat_ = false;
};

}  // namespace ui
