// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The application object: its title, the event loop on a clock, the timers
// of the window, the message box, and the net under every handler that turns
// an escaped failure into an error box.

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ui/Canvas.h"
#include "ui/Clock.h"
#include "ui/FrontEnd.h"
#include "ui/Keys.h"
#include "ui/MessageBox.h"
#include "ui/PadInput.h"
#include "ui/TextRenderer.h"

namespace ui {

class Form;
class Control;

class Application {
public:
    Application(FrontEnd& frontEnd, Clock& clock);

    const std::string& title() const { return title_; }
    void setTitle(std::string t) { title_ = std::move(t); }
    TextRenderer& text() { return text_; }
    Clock& clock() { return clock_; }

    // Shows the window, activates it and runs the loop until it closes.
    void run(Form& form);
    // The first half of run: open and show the window, then activate it.
    void start(Form& form);
    // One round of the loop: due timers, a repaint, then wait for one event.
    void pumpOnce();
    // Tests: runs the loop on a manual clock for ms milliseconds, firing the
    // due timers and the queued events in time order.
    void advance(ManualClock& clock, long long ms);
    void deliver(const Event& e);
    // Paints what changed and hands it to the front end.
    void paint();
    const Canvas& framebuffer() const { return frontEnd_.lastFrame(); }

    // A decorated window of client size w x h screen pixels (0 x 0: the
    // front end's first choice); the size change runs onResize before this
    // returns. Form::maximize goes back to fullscreen.
    void showWindowed(int w, int h);
    // The scale is chosen by another rule from now on (the player's
    // picture setting); a new logical size runs onResize before this returns.
    void setPictureScale(PictureScale p);
    WindowPlacement windowPlacement() const { return frontEnd_.placement(); }
    ScreenScale screenScale() const { return frontEnd_.screenScale(); }
    std::optional<Rect> screenBounds() const { return frontEnd_.screenBounds(); }

    // Runs task on the loop's thread at the loop's next round, waking its
    // wait. Any thread may post, while the application exists; tasks run
    // in the order posted, each guarded as a handler is.
    void post(std::function<void()> task);
    // Runs what was posted so far; how many ran.
    std::size_t runPosted();

    // Modal: returns once the box is closed; timers go on ticking meanwhile.
    void showMessage(const std::string& text);
    // The error box for a failure: a full stop follows a closing letter or digit.
    void showError(const std::string& message);
    bool modalOpen() const { return !modals_.empty(); }
    // Called with the text of every box as it opens (tests listen here).
    std::function<void(const std::string&)> onMessageShown;
    std::string modalText() const { return modals_.empty() ? std::string() : modals_.back()->text; }

    // Runs a handler; a failure that escapes it is shown in the error box and
    // the program goes on.
    template <class F>
    void guard(F&& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            showError(e.what());
        }
    }

    static std::string errorText(const std::string& message);

private:
    void fireDueTimers();
    // Before the loop waits: timers whose next ticks nobody would notice
    // sleep through them (see Timer).
    void letQuietTimersSleep();
    // The earliest tick due; the waiting loop leaves sleeping timers out.
    long long nextTimerDue(bool skipSleeping) const;
    void runModal(MessageBox& box);
    void keyDown(int key, bool alt, bool repeat, KeyMods mods = {});
    void pad(const Event& e);
    void padPresses(const std::vector<PadPress>& presses);
    // The earliest of the next timer and the moment the pointer hides.
    long long nextDue(bool skipSleeping = false) const;
    // Hides the pointer when it may and has not moved for a while; shows it
    // when it may no longer hide.
    void updatePointer();
    void mouse(const Event& e);
    Control* hitTest(Control& c, int x, int y) const;
    Cursor cursorAt(int x, int y) const;

    FrontEnd& frontEnd_;
    Clock& clock_;
    TextRenderer text_;
    std::string title_;
    Form* form_ = nullptr;
    std::vector<MessageBox*> modals_;
    // Boxes raised before the window exists, shown as soon as it does.
    std::vector<MessageBox> early_;
    Control* pressed_ = nullptr;
    long long lastMotion_ = 0;
    bool pointerHidden_ = false;
    double paintedScale_ = 1.0;  // the scale the window was last painted at
    PadInput pads_;
    std::mutex postedLock_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace ui
