// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The window's side of the pictures painted at its scale: each picture is
// offered for its own 1x picture and what shows it is drawn again; the set
// for a new size is asked for only once a drag has rested 200 ms.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/ScaledSetSwapIn.h"
#include "app/ScenePictures.h"
#include "assets/PictureTable.h"
#include "ui/HeadlessFrontEnd.h"
#include "ui/Image.h"

namespace {

using assets::Pic;
using namespace std::chrono_literals;

ui::Rgb colourOf(Pic id) { return ui::rgb(static_cast<int>(id) * 8, 200, 33); }

// Every picture of the scene at its table size, in a colour of its own.
scene::Pictures flatPictures() {
    scene::Pictures p;
    for (const assets::PictureInfo& info : assets::kPictures)
        if (info.id != Pic::Icon)
            app::scenePicture(p, info.id) = std::make_shared<const ui::Bitmap>(info.width, info.height, ui::rgb(1, 2, 3));
    // The title's picture unpacks again on demand, as the game's does.
    auto title = std::make_shared<ui::Bitmap>(1280, 768, ui::rgb(1, 2, 3));
    title->source = [](std::vector<ui::Rgb>& px) { px.assign(1280 * 768, ui::rgb(1, 2, 3)); };
    p.Img0 = title;
    return p;
}

struct SwapIn : ::testing::Test {
    ui::ManualClock clock;
    ui::HeadlessFrontEnd frontEnd{clock, 1920, 1080};
    ui::Application app{frontEnd, clock};
    ui::Form form{"Form", clock, app.text()};
    scene::Pictures pictures = flatPictures();
    ui::Image* title = nullptr;
    std::atomic<int> painted{0};
    std::unique_ptr<app::ScaledSetSwapIn> swapIn;

    void SetUp() override {
        form.scaleRule = {ui::PictureScale::Margins, 1280, 768, 1401, 901};
        form.storedBounds = {0, 0, 1920, 1080};
        title = &form.add<ui::Image>("title");
        title->setBounds(10, 20, 1280, 768);
        title->setPicture(pictures.Img0);
        app.start(form);
        form.maximize();
        app::ScaledSetOptions o;
        o.workers = 2;
        o.paint = [this](Pic id, double s, paint::RowSink& to) {
            ++painted;
            paint::sendRows(ui::Bitmap(assets::scaledWidth(id, s), assets::scaledHeight(id, s), colourOf(id)), to);
        };
        swapIn = std::make_unique<app::ScaledSetSwapIn>(app, form, pictures, std::move(o));
    }
    bool allOffered(double s) {
        for (Pic id : assets::scaledSet())
            if (!form.scaledPictures().painted(*app::scenePicture(pictures, id), assets::scaledWidth(id, s),
                                               assets::scaledHeight(id, s)))
                return false;
        return true;
    }
    // Runs the loop (no time passes) until every picture at the window's
    // scale is offered.
    bool offeredAll() {
        for (int i = 0; i < 10000; ++i) {
            app.advance(clock, 0);
            if (allOffered(app.screenScale().s)) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
};

TEST_F(SwapIn, EachPictureIsOfferedForItsOwnOriginalAndWhatShowsItIsDrawnAgain) {
    const double s = app.screenScale().s;
    ASSERT_NEAR(s, 1.1988, 1e-3);
    app.paint();
    const long long shown = frontEnd.presentedPixels();
    swapIn->scaleMayHaveChanged(false);
    EXPECT_EQ(swapIn->asked(), s);
    ASSERT_TRUE(offeredAll());
    for (Pic id : assets::scaledSet()) {
        const ui::Bitmap& original = *app::scenePicture(pictures, id);
        const int w = assets::scaledWidth(id, s), h = assets::scaledHeight(id, s);
        ASSERT_TRUE(form.scaledPictures().painted(original, w, h)) << static_cast<int>(id);
        EXPECT_EQ(form.scaledPictures().at(original, w, h).at(w / 2, h / 2), colourOf(id)) << static_cast<int>(id);
    }
    // The title's picture arrived: its component was drawn again.
    EXPECT_GE(frontEnd.presentedPixels() - shown, 1280LL * 768);
    // Its 1x picture, which can unpack again, let go of its pixels.
    EXPECT_TRUE(pictures.Img0->pixels.empty());
    EXPECT_FALSE(pictures.b[0]->pixels.empty()) << "one that cannot unpack again keeps them";
}

TEST_F(SwapIn, ADragAsksForItsScaleOnlyOnceTheSizeHasRested200Ms) {
    // As the main window does: every size change may be a new scale.
    form.onResize = [this] { swapIn->scaleMayHaveChanged(true); };
    app.showWindowed(1600, 1000);
    swapIn->scaleMayHaveChanged(false);
    const double first = swapIn->asked();
    ASSERT_NE(first, 1.0);
    // The player drags the edge: a size event every 50 ms for half a second.
    for (int i = 1; i <= 10; ++i) frontEnd.resize(1600 + 20 * i, 1000 + 12 * i, 50 * i);
    app.advance(clock, 500);
    EXPECT_EQ(swapIn->asked(), first) << "still dragging";
    app.advance(clock, 190);
    EXPECT_EQ(swapIn->asked(), first) << "190 ms after the last size event";
    app.advance(clock, 20);
    EXPECT_EQ(swapIn->asked(), app.screenScale().s);
    EXPECT_NE(swapIn->asked(), first);
    // The copies of the old scale are gone; the new ones arrive.
    ASSERT_TRUE(offeredAll());
}

TEST_F(SwapIn, AtScaleOneNothingIsPainted) {
    form.scaleRule.picture = ui::PictureScale::Actual;
    app.setPictureScale(ui::PictureScale::Actual);
    ASSERT_EQ(app.screenScale().s, 1.0);
    swapIn->scaleMayHaveChanged(false);
    app.advance(clock, 300);
    std::this_thread::sleep_for(20ms);
    app.advance(clock, 0);
    EXPECT_EQ(painted, 0);
    EXPECT_EQ(swapIn->offered(), 0);
}

}  // namespace
