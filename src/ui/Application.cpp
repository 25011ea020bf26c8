// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "ui/Application.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "ui/Button.h"
#include "ui/Compositor.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Keys.h"

namespace ui {

namespace {
// Stands for no due time at all: being the largest value, it loses to any real one in std::min.
constexpr long long Never = std::numeric_limits<long long>::max();
}

Application::Application(FrontEnd& frontEnd, Clock& clock) : frontEnd_(frontEnd), clock_(clock) {}

void Application::start(Form& form) {
    // Set before any handler can run: while it is null, runModal() only queues boxes and paint()
    // does nothing.
    form_ = &form;
    frontEnd_.open({form.caption(), form.storedBounds, form.icon.empty() ? nullptr : &form.icon, form.scaleRule});
    lastMotion_ = clock_.now();
    form.resizeWindow(form.storedBounds.w, form.storedBounds.h);
    form.maximizer = [this] { return frontEnd_.maximize(); };
    frontEnd_.show();
    if (form.onActivate) guard(form.onActivate);
    // Shown once the window is active, so that whatever the activation sets
    // up (the sounds the timers play) is there while the box waits.
    for (MessageBox& box : std::exchange(early_, {})) runModal(box);
    paint();
}

void Application::run(Form& form) {
    start(form);
    while (!form.closed()) pumpOnce();
}

// One round: do the work that is due, paint, then wait for at most one event. runModal() calls
// this from inside handlers, so rounds can nest, and members may have changed by the time a
// handler returns.
void Application::pumpOnce() {
    fireDueTimers();
    updatePointer();
    runPosted();
    paint();
    if (!form_ || form_->closed()) return;
    letQuietTimersSleep();
    const long long due = nextDue(true);
    // An overdue time gives 0 rather than a negative number, which could be taken for the -1 that
    // stands for no due time.
    const long long timeout = due == Never ? -1 : std::max(0LL, due - clock_.now());
    if (auto e = frontEnd_.waitEvent(timeout)) deliver(*e);
}

// The work of pumpOnce() without real waiting: the clock jumps from one due timer or event to the
// next. From 100 with ms = 50 and a timer due at 120, it jumps to 120 and fires it; if nothing
// more is due before 170, it ends at 150.
void Application::advance(ManualClock& clock, long long ms) {
    const long long target = clock.now() + ms;
    while (form_ && !form_->closed()) {
        fireDueTimers();
        while (auto e = frontEnd_.takeEventDue(clock.now())) {
            deliver(*e);
            if (form_->closed()) break;
        }
        if (form_->closed()) break;
        runPosted();
        updatePointer();
        long long next = nextDue();
        if (auto t = frontEnd_.nextEventTime()) next = std::min(next, *t);
        if (next > target) break;
        clock.set(std::max(next, clock.now()));
    }
    if (clock.now() < target) clock.set(target);
    paint();
}

void Application::post(std::function<void()> task) {
    {
        const std::lock_guard<std::mutex> lock(postedLock_);
        posted_.push_back(std::move(task));
    }
    // Comes after the push, so that a loop woken from waitEvent() finds the task in the queue.
    frontEnd_.wake();
}

std::size_t Application::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        const std::lock_guard<std::mutex> lock(postedLock_);
        // Tasks run with the lock released, so one may call post() itself; a std::mutex must not
        // be locked twice by the same thread. What it posts waits for the next call.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) guard(task);
    return tasks.size();
}

void Application::letQuietTimersSleep() {
    for (const auto& t : form_->timers()) {
        if (!t->armed() || t->running) continue;
        if (t->unseen && t->unseen()) {
            // Only a mark: nextTimerDue() asks unseen() again to leave the timer out of the wait,
            // and fireDueTimers() uses the mark to run the ticks it missed.
            t->asleep = true;
        } else if (t->quietUntil) {
            t->skipTo(t->quietUntil());
        }
    }
}

long long Application::nextTimerDue(bool skipSleeping) const {
    long long next = Never;
    if (!form_) return next;
    for (const auto& t : form_->timers()) {
        const bool sleeping = skipSleeping && t->unseen && t->unseen();
        // A running timer cannot fire again until its handler returns, so counting its due time
        // could cut the wait to 0 and spin the loop while a box is open.
        if (t->armed() && !t->running && !sleeping) next = std::min(next, t->due());
    }
    return std::min(next, pads_.nextRepeat());
}

long long Application::nextDue(bool skipSleeping) const {
    long long next = nextTimerDue(skipSleeping);
    // Left out once the pointer is hidden: the moment is then past, and would keep the wait at 0.
    if (form_ && !pointerHidden_ && form_->pointerMayHide && form_->pointerMayHide())
        next = std::min(next, lastMotion_ + form_->pointerHideAfter);
    return next;
}

void Application::updatePointer() {
    if (!form_) return;
    const bool may = form_->pointerMayHide && form_->pointerMayHide();
    const bool hide = may && clock_.now() - lastMotion_ >= form_->pointerHideAfter;
    if (hide == pointerHidden_) return;
    pointerHidden_ = hide;
    frontEnd_.setPointerVisible(!hide);
}

void Application::showWindowed(int w, int h) {
    if (!form_) return;
    const Rect r = frontEnd_.showWindowed(w, h);
    form_->resizeWindow(r.w, r.h);
}

void Application::setPictureScale(PictureScale p) {
    if (!form_) return;
    form_->scaleRule.picture = p;
    const Rect r = frontEnd_.setPictureScale(p);
    form_->resizeWindow(r.w, r.h);
    // The same logical size at another scale still shows anew.
    form_->damage({0, 0, form_->width(), form_->height()});
}

void Application::fireDueTimers() {
    if (!form_) return;
    // A direction held on a pad repeats on the loop's clock, like a timer.
    padPresses(pads_.dueRepeats(clock_.now()));
    // Each due timer fires once per round, earliest first; handlers never
    // overlap, so a timer whose handler is still running waits.
    std::vector<Timer*> fired;
    // The timers are scanned afresh after each handler, as it may start or stop others. The fired
    // list ends the round: without it, a 10 ms timer whose handler takes 15 ms could be due again
    // each time and hold the loop here.
    for (;;) {
        Timer* next = nullptr;
        const long long now = clock_.now();
        for (const auto& t : form_->timers()) {
            if (!t->armed() || t->running || t->due() > now) continue;
            if (std::find(fired.begin(), fired.end(), t.get()) != fired.end()) continue;
            if (!next || t->due() < next->due()) next = t.get();
        }
        if (!next || form_->closed()) return;
        fired.push_back(next);
        // A timer the loop slept through runs every tick it missed, on its beat.
        long long ticks = 1;
        if (std::exchange(next->asleep, false))
            ticks = next->catchUp(now);
        else
            next->fired(now);
        // A handler that opens a box comes back into this function through pumpOnce(); the flag
        // makes that inner round pass over this timer.
        next->running = true;
        // Checked before each tick, so a handler that stops its timer also drops the missed ticks
        // still to run.
        for (long long i = 0; i < ticks && next->armed() && !form_->closed(); ++i)
            if (next->onTimer) guard(next->onTimer);
        next->running = false;
    }
}

void Application::paint() {
    if (!form_) return;
    // The scene is composed straight into the front end's buffer (on the
    // real screen, the window's own pixels) at the window's resolution,
    // only where it changed.
    bool lost = false;
    Canvas& frame = frontEnd_.frame(lost);
    const ScreenScale scale = frontEnd_.screenScale();
    if (scale.s != paintedScale_) {
        // The copies of the pictures made for the scale before are of no use now.
        form_->scaledPictures().keepOnly(scale.s);
        paintedScale_ = scale.s;
        lost = true;
    }
    const Rect whole{0, 0, form_->width(), form_->height()};
    if (lost) form_->damage(whole);
    if (form_->dirty().empty()) return;
    // Open boxes stay in the middle of the window, whatever changed its
    // size (a resize, F11); a new size has damaged the whole window.
    for (MessageBox* m : modals_)
        if (m->placedFor != Rect{0, 0, form_->width(), form_->height()}) m->place(text_, form_->width(), form_->height());
    // Each changed rectangle of the scene is painted again in every window
    // pixel it reaches.
    std::vector<Rect> rects = form_->dirty().take();
    // Damage is in the form's own units: it is clipped to the form, scaled to window pixels, then
    // clipped to the buffer.
    for (Rect& r : rects) r = intersect(scale.toWindow(intersect(r, whole)), frame.bounds());
    std::erase_if(rects, [](const Rect& r) { return r.empty(); });
    if (rects.empty()) return;
    PaintContext ctx{frame, text_, form_->focused(), scale};
    for (const Rect& r : rects) {
        // Boxes go over the scene in the order they were opened, so the newest ends on top.
        compose(*form_, ctx, r);
        for (const MessageBox* m : modals_) m->paint(ctx, r);
    }
    frontEnd_.present(rects);
}

std::string Application::errorText(const std::string& message) {
    // Compares character codes: "Disk full" gains a full stop, "Done." and "Stop!" do not. The
    // unsigned casts make codes above 127, such as accented letters, count as greater too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

void Application::showError(const std::string& message) {
    MessageBox box;
    box.title = title_;
    box.text = errorText(message);
    box.error = true;
    runModal(box);
}

void Application::showMessage(const std::string& text) {
    MessageBox box;
    box.title = title_;
    box.text = text;
    runModal(box);
}

// With a form open, this returns only once the box or the form is closed; timers, tasks and
// painting go on in nested rounds. modals_ holds a pointer to the box, so the box must live until
// then.
void Application::runModal(MessageBox& box) {
    if (!form_) {
        // No window yet (a failure while it is being created): the box
        // waits until the window is shown.
        early_.push_back(box);
        return;
    }
    box.place(text_, form_->width(), form_->height());
    modals_.push_back(&box);
    form_->damage(box.box);
    if (onMessageShown) onMessageShown(box.text);
    while (!box.closed && !form_->closed()) pumpOnce();
    modals_.erase(std::find(modals_.begin(), modals_.end(), &box));
    form_->damage(box.box);
    // A press begun before the box closed is forgotten, so a later release cannot click that
    // control.
    pressed_ = nullptr;
}

void Application::deliver(const Event& e) {
    if (!form_) return;
    switch (e.type) {
    case Event::Type::Close:
        form_->close();
        break;
    case Event::Type::Resized:
        guard([&] { form_->resizeWindow(e.x, e.y); });
        break;
    case Event::Type::FocusLost:
    case Event::Type::Minimized:
        if (form_->onDeactivate) guard(form_->onDeactivate);
        break;
    case Event::Type::Exposed:
        form_->damage({0, 0, form_->width(), form_->height()});
        break;
    case Event::Type::KeyDown:
        keyDown(e.key, e.alt, e.repeat, {e.shift, e.ctrl});
        break;
    case Event::Type::TextInput:
        if (!modals_.empty()) break;
        if (auto* edit = dynamic_cast<Edit*>(form_->focused()))
            edit->textInput(utf8ToLatin1(e.text), e.key, e.repeat);
        break;
    case Event::Type::PadButtonDown:
    case Event::Type::PadButtonUp:
    case Event::Type::PadStick:
    case Event::Type::PadRemoved:
        pad(e);
        break;
    case Event::Type::MouseDown:
    case Event::Type::MouseUp:
    case Event::Type::MouseMove:
        mouse(e);
        break;
    }
}

void Application::pad(const Event& e) {
    const long long now = clock_.now();
    switch (e.type) {
    case Event::Type::PadButtonDown:
        padPresses(pads_.buttonDown(e.pad, e.button, now));
        break;
    case Event::Type::PadButtonUp:
        pads_.buttonUp(e.pad, e.button);
        break;
    case Event::Type::PadStick:
        padPresses(pads_.stick(e.pad, e.x, now));
        break;
    case Event::Type::PadRemoved:
        pads_.removed(e.pad);
        if (form_->onPadRemoved) guard(form_->onPadRemoved);
        break;
    default:
        break;
    }
}

void Application::padPresses(const std::vector<PadPress>& presses) {
    for (const PadPress& p : presses) {
        if (form_->closed()) return;
        int key = 0;
        // The handler turns the button into a key code, which then takes the same road as the
        // keyboard; 0 ends the press here.
        if (form_->onPadButton) guard([&] { key = form_->onPadButton(p.button); });
        if (key != 0) keyDown(key, false, p.repeat);
    }
}

void Application::keyDown(int key, bool alt, bool repeat, KeyMods mods) {
    // Shortcuts come first, even over an open box. Next the newest box takes the key, and only
    // with none open does it reach the focused control or, without one, the form.
    if (form_->onShortcut) {
        bool taken = false;
        guard([&] { taken = form_->onShortcut(key, alt); });
        if (taken) return;
    }
    if (!modals_.empty()) {
        if (key == vk::Return || key == vk::Space || key == vk::Escape) modals_.back()->closed = true;
        return;
    }
    Control* f = form_->focused();
    if (!f) {
        form_->setKeyRepeating(repeat);
        if (form_->onKeyDown) guard([&] { form_->onKeyDown(key); });
        form_->setKeyRepeating(false);
    } else if (auto* edit = dynamic_cast<Edit*>(f)) {
        guard([&] { edit->keyDown(key, repeat, mods); });
    } else if (auto* button = dynamic_cast<Button*>(f)) {
        if (key == vk::Return || key == vk::Space) guard([&] { button->click(); });
    }
}

// Goes through the paint order backwards, so the control painted last, on top, is found first. A
// windowed child at (100, 50) gets the point (130, 60) as (30, 10). A disabled windowed child
// still stops the search, while a disabled plain one lets the point through to what lies beneath.
// With no match the answer is c itself.
Control* Application::hitTest(Control& c, int x, int y) const {
    const auto& order = c.paintOrder();
    for (std::size_t i = order.size(); i-- > 0;) {
        Control& k = *order[i];
        if (!k.visible() || !k.bounds().contains(x, y)) continue;
        if (k.windowed()) return k.enabled() ? hitTest(k, x - k.left(), y - k.top()) : &k;
        if (k.enabled()) return &k;
    }
    return &c;
}

Cursor Application::cursorAt(int x, int y) const {
    if (!modals_.empty()) return Cursor::Arrow;
    const Control* target = hitTest(*form_, x, y);
    if (target->cursor() != Cursor::Default) return target->cursor();
    // A windowed control falls back on its class cursor; a plain one takes the first cursor set
    // among its parents.
    if (target->windowed()) return target->classCursor();
    for (const Control* c = target->parent(); c; c = c->parent())
        if (c->cursor() != Cursor::Default) return c->cursor();
    return Cursor::Arrow;
}

void Application::mouse(const Event& e) {
    if (e.type == Event::Type::MouseMove) {
        lastMotion_ = clock_.now();
        if (pointerHidden_) {
            pointerHidden_ = false;
            frontEnd_.setPointerVisible(true);
        }
    }
    frontEnd_.setCursor(cursorAt(e.x, e.y));
    if (e.type == Event::Type::MouseMove) return;
    if (!modals_.empty()) {
        MessageBox& box = *modals_.back();
        if (e.type == Event::Type::MouseDown) {
            // Closing takes a press and a release both on OK; sliding off before letting go
            // cancels.
            box.pressed = box.ok.contains(e.x, e.y);
        } else {
            if (box.pressed && box.ok.contains(e.x, e.y)) box.closed = true;
            box.pressed = false;
        }
        form_->damage(box.ok);
        return;
    }
    Control* target = hitTest(*form_, e.x, e.y);
    // hitTest() can answer with the form itself or a disabled windowed control; neither takes
    // clicks.
    const bool live = target->enabled() && target != form_;
    if (e.type == Event::Type::MouseDown) {
        pressed_ = live ? target : nullptr;
        if (!live) return;
        if (dynamic_cast<Edit*>(target)) form_->setFocus(target);
        if (auto* b = dynamic_cast<Button*>(target)) {
            form_->setFocus(b);
            b->setPressed(true);
        }
        return;
    }
    // Cleared before click() runs, as the click may open a box whose nested rounds handle more
    // mouse events. The click counts only if the release is over the control that was pressed.
    Control* down = std::exchange(pressed_, nullptr);
    if (auto* b = dynamic_cast<Button*>(down)) b->setPressed(false);
    if (down && down == target && live) guard([&] { target->click(); });
}

}  // namespace ui
