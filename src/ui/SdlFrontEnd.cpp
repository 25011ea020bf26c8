#include "ui/SdlFrontEnd.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "ui/Canvas.h"
#include "ui/Keys.h"

namespace ui {

SdlFrontEnd::SdlFrontEnd() {
    // Without this SDL may load an OpenGL driver behind the window surface,
    // which costs a hundred megabytes on a machine without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
}

SdlFrontEnd::~SdlFrontEnd() {
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlFrontEnd::open(const WindowSettings& settings) {
    window_ = SDL_CreateWindow(settings.title.c_str(), settings.bounds.x, settings.bounds.y, settings.bounds.w, settings.bounds.h,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) throw std::runtime_error(std::string("cannot create the window: ") + SDL_GetError());
    if (settings.icon && !settings.icon->empty()) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Rgb*>(settings.icon->pixels.data()), settings.icon->width, settings.icon->height, 32,
            settings.icon->width * 4, SDL_PIXELFORMAT_RGB888);
        if (s) {
            SDL_SetWindowIcon(window_, s);
            SDL_FreeSurface(s);
        }
    }
    SDL_StartTextInput();
}

void SdlFrontEnd::show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

Rect SdlFrontEnd::maximize() {
    SDL_Rect r{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &r) != 0) SDL_GetWindowSize(window_, &r.w, &r.h);
    SDL_SetWindowPosition(window_, r.x, r.y);
    SDL_SetWindowSize(window_, r.w, r.h);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {0, 0, w, h};
}

int SdlFrontEnd::virtualKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + (k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE: return vk::Back;
    case SDLK_TAB: return vk::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return vk::Return;
    case SDLK_ESCAPE: return vk::Escape;
    case SDLK_SPACE: return vk::Space;
    case SDLK_PAGEUP: return vk::Prior;
    case SDLK_PAGEDOWN: return vk::Next;
    case SDLK_END: return vk::End;
    case SDLK_HOME: return vk::Home;
    case SDLK_LEFT: return vk::Left;
    case SDLK_UP: return vk::Up;
    case SDLK_RIGHT: return vk::Right;
    case SDLK_DOWN: return vk::Down;
    case SDLK_INSERT: return vk::Insert;
    case SDLK_DELETE: return vk::Delete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return vk::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return vk::Control;
    case SDLK_LALT:
    case SDLK_RALT: return vk::Menu;
    default: return 0;
    }
}

std::optional<Event> SdlFrontEnd::waitEvent(long long timeoutMs) {
    SDL_Event e;
    const int got = timeoutMs < 0 ? SDL_WaitEvent(&e)
                                  : SDL_WaitEventTimeout(&e, static_cast<int>(std::min(timeoutMs, 1000000LL)));
    if (!got) return std::nullopt;
    Event out;
    switch (e.type) {
    case SDL_QUIT:
        out.type = Event::Type::Close;
        return out;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.type = Event::Type::Close;
            return out;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            out.type = Event::Type::Resized;
            out.x = e.window.data1;
            out.y = e.window.data2;
            return out;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            out.type = Event::Type::Exposed;
            return out;
        default:
            return std::nullopt;
        }
    case SDL_KEYDOWN:
        out.type = Event::Type::KeyDown;
        out.key = virtualKey(e.key.keysym.sym);
        if (out.key == 0) return std::nullopt;
        return out;
    case SDL_TEXTINPUT:
        out.type = Event::Type::TextInput;
        out.text = e.text.text;
        return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
        out.x = e.button.x;
        out.y = e.button.y;
        return out;
    case SDL_MOUSEMOTION:
        out.type = Event::Type::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return out;
    default:
        return std::nullopt;
    }
}

void SdlFrontEnd::present(const Canvas& frame, const std::vector<Rect>& changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgb*>(frame.data()), frame.width(),
                                                             frame.height(), 32, frame.width() * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const Rect& r : changed) {
        const SDL_Rect sr{r.x, r.y, r.w, r.h};
        SDL_Rect dr = sr;  // the blit clips its destination
        SDL_BlitSurface(source, &sr, target, &dr);
        rects.push_back(sr);
    }
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlFrontEnd::setCursor(Cursor c) {
    if (c == current_) return;
    current_ = c;
    const auto index = static_cast<std::size_t>(c);
    if (!cursors_[index]) {
        SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
        if (c == Cursor::Cross) id = SDL_SYSTEM_CURSOR_CROSSHAIR;
        if (c == Cursor::Hand) id = SDL_SYSTEM_CURSOR_HAND;
        if (c == Cursor::IBeam) id = SDL_SYSTEM_CURSOR_IBEAM;
        cursors_[index] = SDL_CreateSystemCursor(id);
    }
    if (cursors_[index]) SDL_SetCursor(cursors_[index]);
}

}  // namespace ui
