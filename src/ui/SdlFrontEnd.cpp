// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/SdlFrontEnd.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "ui/Bands.h"
#include "ui/Keys.h"
#include "ui/WindowLimits.h"
#include "ui/WindowManagerCheck.h"

namespace ui {

namespace {

// The window's buffer holds pixels as 0x00RRGGBB, as our canvas does.
bool sameLayout(const SDL_Surface* s) { return s->format->format == SDL_PIXELFORMAT_RGB888 && s->pitch % 4 == 0; }

// SDL's video drivers that show nothing on any screen.
bool invisible(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

std::string environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value ? std::string(name) + "=" + value : std::string(name) + " is not set";
}

// Opens SDL's video on a driver that shows the window on a screen. When no
// display answers, SDL would otherwise fall back to its offscreen or dummy
// driver, and the game would run unseen; those are used only when
// SDL_VIDEODRIVER, or the hint of that name, names them (as tests may).
void openVisibleVideo() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
        return;
    }
    std::string visible;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (invisible(driver)) continue;
        if (!visible.empty()) visible += ',';
        visible += driver;
    }
    if (visible.empty()) throw std::runtime_error("cannot open the display: SDL has no driver that shows a window");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, visible.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error("cannot open the display: none of " + visible + " answers (" + environment("DISPLAY") +
                                 ", " + environment("WAYLAND_DISPLAY") + "): " + SDL_GetError());
}

}  // namespace

SdlFrontEnd::SdlFrontEnd() {
    // Without this SDL may load an OpenGL driver behind the window surface,
    // which costs a hundred megabytes on a machine without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    openVisibleVideo();
    wakeEvent_ = SDL_RegisterEvents(1);
}

void SdlFrontEnd::wake() {
    if (wakeEvent_ == static_cast<std::uint32_t>(-1) || wakeQueued_.exchange(true)) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    if (SDL_PushEvent(&e) != 1) wakeQueued_ = false;
}

SdlFrontEnd::~SdlFrontEnd() {
    for (const auto& [id, c] : controllers_) SDL_GameControllerClose(c);
    if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    direct_.borrow(nullptr, 0, 0, 0);
    // Once the last display output has gone (a monitor unplugged, an output
    // switched off), SDL 2 reads the window's display, which is no more,
    // when it destroys the window, here or in SDL_Quit, and crashes. The
    // window and the video system are then left to the end of the process,
    // which closes the connection to the display server.
    if (window_ && SDL_GetNumVideoDisplays() < 1) return;
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlFrontEnd::open(const WindowSettings& settings) {
    settings_ = settings;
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
    settings_.icon = nullptr;
    // The window manager keeps a window the player drags at least this large.
    SDL_SetWindowMinimumSize(window_, MinimumWindow.w, MinimumWindow.h);
    sized(settings.bounds.w, settings.bounds.h);
    SDL_StartTextInput();
}

void SdlFrontEnd::show() {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
}

int SdlFrontEnd::displayIndex() const { return window_ ? std::max(0, SDL_GetWindowDisplayIndex(window_)) : 0; }

std::optional<Rect> SdlFrontEnd::screenBounds() const {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(displayIndex(), &r) != 0 || r.w <= 0 || r.h <= 0) return std::nullopt;
    return Rect{r.x, r.y, r.w, r.h};
}

Rect SdlFrontEnd::sized(int w, int h) {
    const ScreenScale next = ScreenScale::fit(w, h, settings_.scale);
    if (next.s != scale_.s || next.shownW != scale_.shownW || next.shownH != scale_.shownH) rescaled_ = true;
    scale_ = next;
    return {0, 0, scale_.logicalW, scale_.logicalH};
}

Rect SdlFrontEnd::setPictureScale(PictureScale p) {
    settings_.scale.picture = p;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return sized(w, h);
}

Rect SdlFrontEnd::maximize() {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(displayIndex(), &r) != 0) SDL_GetWindowSize(window_, &r.w, &r.h);
    if (windowManagerRunning(window_)) {
        // The window manager knows the window is fullscreen: panels and
        // docks go behind it.
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Nobody grants fullscreen on a bare X server: a borderless window
        // over the whole display covers it all the same.
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowResizable(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, r.x, r.y);
        SDL_SetWindowSize(window_, r.w, r.h);
    }
    placement_.fullscreen = true;
    settle();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return sized(w, h);
}

std::array<int, 4> SdlFrontEnd::frameExtents() {
    // The frame the window manager draws around the window (title bar,
    // edges, the resize handle) says how large it is a moment after the
    // window changed, sometimes in steps: read until it holds still. A bare
    // X server draws none.
    std::array<int, 4> now{0, 0, 0, 0};  // top, left, bottom, right
    if (!windowManagerRunning(window_)) return now;
    std::array<int, 4> last{-1, -1, -1, -1};
    for (int waited = 0; waited < 400; waited += 40) {
        settle();
        if (SDL_GetWindowBordersSize(window_, &now[0], &now[1], &now[2], &now[3]) != 0) now = {0, 0, 0, 0};
        if (now[0] > 0 && now == last) break;
        last = now;
        SDL_Delay(40);
    }
    for (int& v : now) v = std::max(0, v);
    return now;
}

Rect SdlFrontEnd::showWindowed(int w, int h) {
    const int display = displayIndex();
    SDL_Rect screen{0, 0, 0, 0};
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(display, &screen) != 0) SDL_GetWindowSize(window_, &screen.w, &screen.h);
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = screen;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowResizable(window_, SDL_TRUE);
    const bool firstChoice = w <= 0 || h <= 0;
    // The window and the frame around it fit on the desktop, whatever size
    // was asked for, and the window is never smaller than the smallest the
    // scene is shown whole in. The first choice is the scene at the largest
    // scale that fits.
    const auto fitted = [&](const std::array<int, 4>& frame) {
        const int room_w = usable.w - frame[1] - frame[3], room_h = usable.h - frame[0] - frame[2];
        int fw = w, fh = h;
        if (firstChoice) {
            const Rect first = firstWindowSize(settings_.scale, room_w, room_h);
            fw = first.w;
            fh = first.h;
        }
        return std::pair{std::clamp(fw, MinimumWindow.w, std::max(MinimumWindow.w, room_w)),
                         std::clamp(fh, MinimumWindow.h, std::max(MinimumWindow.h, room_h))};
    };
    std::array<int, 4> frame = frameExtents();
    auto [fw, fh] = fitted(frame);
    SDL_SetWindowSize(window_, fw, fh);
    // The frame may grow once the window is sized (a resize handle): the
    // window is fitted again to what it says then.
    if (const std::array<int, 4> after = frameExtents(); after != frame) {
        std::tie(fw, fh) = fitted(after);
        SDL_SetWindowSize(window_, fw, fh);
    }
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    settle();
    SDL_GetWindowSize(window_, &w, &h);
    placement_ = {false, w, h};
    return sized(w, h);
}

void SdlFrontEnd::settle() {
    // SDL makes the window's buffer anew when it reads the server's word
    // that the size changed; reading it now, before anything is composed,
    // spares a second full repaint. The events stay queued for the loop.
    SDL_PumpEvents();
}

int SdlFrontEnd::virtualKey(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return vk::F1 + (k - SDLK_F1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return vk::Numpad0 + 1 + (k - SDLK_KP_1);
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
    case SDLK_MINUS: return vk::OemMinus;
    case SDLK_EQUALS:
    case SDLK_PLUS: return vk::OemPlus;
    case SDLK_KP_MINUS: return vk::Subtract;
    case SDLK_KP_PLUS: return vk::Add;
    case SDLK_KP_0: return vk::Numpad0;
    case SDLK_KP_MULTIPLY: return vk::Multiply;
    default: return 0;
    }
}

PadButton SdlFrontEnd::padButton(int b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    default: return PadButton::None;
    }
}

std::optional<Event> SdlFrontEnd::waitEvent(long long timeoutMs) {
    if (!std::exchange(padsAsked_, true)) {
        // The gamepads are looked for once the first frame is on the screen
        // (a look through the input devices): each one plugged in comes as
        // an event, as one plugged in later does. Without gamepads the game
        // is played with the keyboard as ever.
        pads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
    if (exposed_ && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
        // Everything the window manager sent is read: the buffer still holds
        // the whole picture, so showing it again needs no repaint.
        exposed_ = false;
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (s && s->userdata == this) SDL_UpdateWindowSurface(window_);
    }
    SDL_Event e;
    int got = 0;
    if (!controllers_.empty())
        got = waitPolling(e, timeoutMs);
    else
        got = timeoutMs < 0 ? SDL_WaitEvent(&e)
                            : SDL_WaitEventTimeout(&e, static_cast<int>(std::min(timeoutMs, 1000000LL)));
    if (!got) return std::nullopt;
    return translate(e);
}

int SdlFrontEnd::waitPolling(SDL_Event& e, long long timeoutMs) {
    // SDL reads gamepads by polling them, and while one is open its own
    // wait wakes every millisecond (3 % of a core on the title menu); a
    // look every PadPollMs halves that and keeps every input's delay well
    // under a frame.
    constexpr long long PadPollMs = 5;
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        if (SDL_PollEvent(&e)) return 1;
        const auto waited = static_cast<long long>(SDL_GetTicks64() - start);
        if (timeoutMs >= 0 && waited >= timeoutMs) return 0;
        const long long nap = timeoutMs < 0 ? PadPollMs : std::min(PadPollMs, timeoutMs - waited);
        SDL_Delay(static_cast<Uint32>(nap));
    }
}

std::optional<Event> SdlFrontEnd::translate(const SDL_Event& e) {
    Event out;
    if (e.type == wakeEvent_) {
        wakeQueued_ = false;
        return std::nullopt;
    }
    switch (e.type) {
    case SDL_QUIT:
        out.type = Event::Type::Close;
        return out;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.type = Event::Type::Close;
            return out;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            if (!placement_.fullscreen) placement_ = {false, e.window.data1, e.window.data2};
            const Rect r = sized(e.window.data1, e.window.data2);
            out.type = Event::Type::Resized;
            out.x = r.w;
            out.y = r.h;
            return out;
        }
        case SDL_WINDOWEVENT_EXPOSED:
            exposed_ = true;
            return std::nullopt;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = Event::Type::FocusLost;
            return out;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.type = Event::Type::Minimized;
            return out;
        default:
            return std::nullopt;
        }
    case SDL_KEYDOWN:
        out.type = Event::Type::KeyDown;
        out.key = virtualKey(e.key.keysym.sym);
        out.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        out.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
        out.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
        out.repeat = e.key.repeat != 0;
        // The text a key types comes right after it.
        lastKey_ = out.key;
        lastKeyRepeat_ = out.repeat;
        if (out.key == 0) return std::nullopt;
        return out;
    case SDL_TEXTINPUT:
        out.type = Event::Type::TextInput;
        out.text = e.text.text;
        out.key = std::exchange(lastKey_, 0);
        out.repeat = std::exchange(lastKeyRepeat_, false);
        return out;
    case SDL_CONTROLLERDEVICEADDED:
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (!controllers_.emplace(id, c).second) SDL_GameControllerClose(c);  // already open
        }
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED: {
        auto it = controllers_.find(e.cdevice.which);
        if (it == controllers_.end()) return std::nullopt;
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        out.type = Event::Type::PadRemoved;
        out.pad = e.cdevice.which;
        return out;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        out.type = e.type == SDL_CONTROLLERBUTTONDOWN ? Event::Type::PadButtonDown : Event::Type::PadButtonUp;
        out.pad = e.cbutton.which;
        out.button = padButton(e.cbutton.button);
        if (out.button == PadButton::None) return std::nullopt;
        return out;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) return std::nullopt;
        out.type = Event::Type::PadStick;
        out.pad = e.caxis.which;
        out.x = e.caxis.value;
        return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        out.type = e.type == SDL_MOUSEBUTTONDOWN ? Event::Type::MouseDown : Event::Type::MouseUp;
        out.x = scale_.toLogicalX(e.button.x);
        out.y = scale_.toLogicalY(e.button.y);
        return out;
    case SDL_MOUSEMOTION:
        out.type = Event::Type::MouseMove;
        out.x = scale_.toLogicalX(e.motion.x);
        out.y = scale_.toLogicalY(e.motion.y);
        return out;
    default:
        return std::nullopt;
    }
}

Canvas& SdlFrontEnd::frame(bool& lost) {
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    // SDL makes a new buffer whenever the window's size changed: one we
    // have not marked yet holds none of our picture. The word of a new scale
    // is taken every time, also with a new buffer: the one full repaint
    // serves both, where a word left standing made the next frame a second
    // full repaint.
    const bool rescaled = std::exchange(rescaled_, false);
    const bool fresh = (s && s->userdata != this) || rescaled;
    if (s && s->userdata != this && s->pixels) {
        // A new buffer is all painted at once, each of its pages written
        // for the first time: they are supplied beforehand by a few
        // threads together, a third of the time one thread takes at a
        // large size.
        populate(s->pixels, static_cast<std::size_t>(s->h) * static_cast<std::size_t>(s->pitch),
                 bandsWorth(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h)));
    }
    if (s) s->userdata = this;
    Canvas* before = current_;
    // The buffer SDL hands out may still be the one of the size before,
    // until it has read the server's word of the new one: the frame is
    // the buffer's size, and whatever lies beyond it is cut off.
    const int w = s ? s->w : 0, h = s ? s->h : 0;
    if (s && sameLayout(s)) {
        const bool same = before == &direct_ && direct_.width() == w && direct_.height() == h;
        direct_.borrow(static_cast<Rgb*>(s->pixels), w, h, s->pitch / 4);
        current_ = &direct_;
        lost = fresh || !same;
    } else {
        direct_.borrow(nullptr, 0, 0, 0);
        lost = fresh || before != &own_ || own_.width() != w || own_.height() != h;
        if (own_.width() != w || own_.height() != h) own_.resize(w, h);
        current_ = &own_;
    }
    // The strips beside the shown picture stay black.
    if (lost) {
        current_->fillAround({scale_.offsetX, scale_.offsetY, scale_.shownW, scale_.shownH}, 0);
        presentAll_ = true;
    }
    return *current_;
}

void SdlFrontEnd::present(const std::vector<Rect>& changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || changed.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size() + 4);
    const Rect bounds{0, 0, target->w, target->h};
    if (std::exchange(presentAll_, false)) {
        // A new frame: its black strips go to the screen with the scene.
        rects.push_back({0, 0, target->w, target->h});
    } else {
        for (const Rect& c : changed)
            if (const Rect r = intersect(c, bounds); !r.empty()) rects.push_back({r.x, r.y, r.w, r.h});
    }
    if (current_ == &own_ && own_.width() > 0 && own_.height() > 0) {
        // A window buffer of another layout: the changed pixels, and the
        // black strips of a new frame, are converted into it.
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgb*>(own_.row(0)), own_.width(), own_.height(),
                                                               32, own_.width() * 4, SDL_PIXELFORMAT_RGB888);
        if (!ours) return;
        for (SDL_Rect r : rects) {
            SDL_Rect dst = r;
            SDL_BlitSurface(ours, &r, target, &dst);
        }
        SDL_FreeSurface(ours);
    }
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlFrontEnd::setCursor(Cursor c) {
    if (c == cursor_) return;
    cursor_ = c;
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

void SdlFrontEnd::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace ui
