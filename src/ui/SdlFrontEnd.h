#pragma once
// The real window: a borderless SDL window over the whole screen, its
// events turned into ours, and the changed rectangles pushed to the screen.

#include <array>

#include "ui/FrontEnd.h"

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;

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
    std::optional<Event> waitEvent(long long timeoutMs) override;
    void present(const Canvas& frame, const std::vector<Rect>& changed) override;
    void setCursor(Cursor c) override;

    // Virtual-key code of an SDL key, 0 for keys the game has no code for.
    static int virtualKey(int sdlKeycode);

private:
    SDL_Window* window_ = nullptr;
    std::array<SDL_Cursor*, 5> cursors_{};
    Cursor current_ = Cursor::Default;
};

}  // namespace ui
