// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Prints the window's figures: start-up to the first painted frame, a full
// repaint at 1920 x 1080 (title menu and game), and what an idle minute of
// the title menu repaints. With a display (DISPLAY set) the start-up is also
// measured through the real SDL window.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/Fonts.h"
#include "app/MainForm.h"
#include "app/ScenePictures.h"
#include "app/SilentAudio.h"
#include "ui/HeadlessFrontEnd.h"
#include "ui/SdlFrontEnd.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Headless {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd;
    ui::Application app{frontEnd, clock};
    app::SilentAudio audio;
    scene::RuntimeRandom random;
    std::unique_ptr<app::TMainForm> main;

    explicit Headless(int w = 1920, int h = 1080) : frontEnd(clock, w, h) {
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        main = std::make_unique<app::TMainForm>(app, audio, random, app::scenePictures());
        app.start(main->form());
    }
    double fullRepaint(int rounds) {
        const auto t0 = Clock::now();
        for (int i = 0; i < rounds; ++i) {
            main->form().damage({0, 0, 1920, 1080});
            app.paint();
        }
        return ms(Clock::now() - t0) / rounds;
    }
};

}  // namespace

int main() {
    std::printf("%-52s %10s   %s\n", "figure", "value", "target");

    std::vector<double> starts;
    for (int i = 0; i < 7; ++i) {
        const auto t0 = Clock::now();
        Headless h;
        starts.push_back(ms(Clock::now() - t0));
    }
    std::printf("%-52s %7.1f ms   < 200 ms\n", "start-up to first frame (headless, median of 7)", median(starts));
    // The first frame at a larger screen's scale: composed at its pixels,
    // every picture shown resampled from 1x on its first draw.
    starts.clear();
    for (int i = 0; i < 7; ++i) {
        const auto t0 = Clock::now();
        Headless h(2560, 1440);
        starts.push_back(ms(Clock::now() - t0));
    }
    std::printf("%-52s %7.1f ms   < 200 ms\n", "start-up to first frame, 2560x1440 (headless)", median(starts));

    Headless h;
    h.fullRepaint(5);
    std::printf("%-52s %7.2f ms   < 5 ms\n", "full repaint 1920x1080, title menu", h.fullRepaint(200));
    h.main->scene().PanelIntro->hide();
    h.main->scene().HighPanel->show();
    std::printf("%-52s %7.2f ms   < 5 ms\n", "full repaint 1920x1080, board + high-score panel", h.fullRepaint(200));
    h.main->scene().HighPanel->hide();
    for (int n = 1; n <= 616; n += 2) h.main->state().cell(n).Image->show();
    std::printf("%-52s %7.2f ms   < 5 ms\n", "full repaint 1920x1080, board half full", h.fullRepaint(200));
    h.main->scene().PanelIntro->show();
    h.app.paint();

    // A minute of the title menu on the manual clock: the timers tick, but
    // nothing visible changes, so nothing may be painted.
    const long long before = h.frontEnd.presentedPixels();
    const auto t0 = Clock::now();
    h.app.advance(h.clock, 60000);
    const double cpu = ms(Clock::now() - t0);
    std::printf("%-52s %10lld px   0 px\n", "pixels repainted in an idle minute on the menu",
                h.frontEnd.presentedPixels() - before);
    std::printf("%-52s %7.2f ms   far below 600 ms (1 %%)\n", "handler time for an idle minute on the menu", cpu);

    if (std::getenv("DISPLAY")) {
        const auto s0 = Clock::now();
        ui::SdlFrontEnd frontEnd;
        ui::RealClock clock;
        ui::Application app(frontEnd, clock);
        app.setTitle("Nightdropper");
        app::registerFonts(app.text());
        app::SilentAudio audio;
        scene::RuntimeRandom random;
        app::TMainForm main(app, audio, random, app::scenePictures());
        app.start(main.form());
        std::printf("%-52s %7.1f ms   < 200 ms\n", "start-up to first frame (SDL window)", ms(Clock::now() - s0));
        const auto r0 = Clock::now();
        for (int i = 0; i < 50; ++i) {
            main.form().damage({0, 0, main.form().width(), main.form().height()});
            app.paint();
        }
        std::printf("%-52s %7.2f ms   (X server included)\n", "full repaint + present through SDL", ms(Clock::now() - r0) / 50);
    }
    return 0;
}
