// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Checks a screenshot (binary PPM) against the game's own pictures.
//
//   shot_check same  SHOT.ppm PICTURE LEFT TOP        share of the picture's pixels seen unchanged at LEFT, TOP
//   shot_check differ SHOT.ppm PICTURE LEFT TOP X Y W H  share of the region X, Y, W, H of the picture that differs
//   shot_check black SHOT.ppm X Y W H                 share of black pixels in the region
//   shot_check loud AUDIO.raw                          RMS of recorded 32-bit float samples
//   shot_check changed A.ppm B.ppm X Y W H             share of the region that differs between two shots
//   shot_check colour SHOT.ppm X Y W H R G B           share of the region in exactly that colour
//   shot_check scaled SHOT.ppm PICTURE LEFT TOP K      share of the picture's pixels seen as whole K x K
//                                                      squares of their colour, the picture's top-left at LEFT, TOP
//
// Prints the share as a number from 0 to 1.
//
//   shot_check fit SHOT.ppm PICTURE X Y W H [PX PY PW PH]
//
// Where the picture, scaled by any factor, shows best near the rectangle
// X, Y, W, H: of the rectangles up to 4 px off in place and in width (the
// height following the width), the one where the picture's pixels differ
// least from the shot's under them, as "X Y W H DIFF", DIFF the mean
// difference of a colour channel there (0 … 255). With PX PY PW PH only
// that part of the picture (in its own pixels) is compared.
//
//   shot_check board SHOT.ppm LEFT TOP
//
// The board whose panel lies at LEFT, TOP, as 28 lines of 22 characters, one
// per 20 x 20 cell: '#' where most of the cell differs from the bare
// backdrop imggameback (a block or a piece shows there), '.' where nearly
// all of it is the backdrop, '?' for anything in between (a floating score,
// a block half covered).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "assets/Pictures.h"

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    ui::Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
        return ui::rgb(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

Shot readPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Header fields, with comment lines skipped.
    const auto field = [&in]() {
        std::string f;
        while (in >> f) {
            if (f[0] != '#') return f;
            std::string rest;
            std::getline(in, rest);
        }
        return std::string();
    };
    Shot s;
    const std::string magic = field();
    s.w = std::stoi(field());
    s.h = std::stoi(field());
    const int maxval = std::stoi(field());
    in.get();
    if (magic != "P6" || maxval != 255 || s.w <= 0 || s.h <= 0) throw std::runtime_error("not a binary PPM: " + path);
    s.rgb.resize(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 3);
    in.read(reinterpret_cast<char*>(s.rgb.data()), static_cast<std::streamsize>(s.rgb.size()));
    if (!in) throw std::runtime_error("short PPM: " + path);
    return s;
}

ui::Bitmap picture(const std::string& name) {
    using assets::Pic;
    const std::map<std::string, Pic> names{{"Img0", Pic::Img0},           {"Imageback", Pic::Imageback},
                                           {"imggameback", Pic::imggameback}, {"Imageback2", Pic::Imageback2},
                                           {"Imagehighscore", Pic::Imagehighscore}, {"Imagehstor", Pic::Imagehstor},
                                           {"imghorror1", Pic::imghorror1}, {"Imghorror2", Pic::Imghorror2},
                                           {"imghorror3", Pic::imghorror3}, {"imghorror4", Pic::imghorror4},
                                           {"imghorror5", Pic::imghorror5}};
    auto it = names.find(name);
    if (it == names.end()) throw std::runtime_error("unknown picture " + name);
    return assets::loadPicture(it->second);
}

struct Region {
    int x, y, w, h;
};

// The region given by the four arguments from a[i] on.
Region regionAt(const std::vector<std::string>& a, std::size_t i) {
    return {std::stoi(a[i]), std::stoi(a[i + 1]), std::stoi(a[i + 2]), std::stoi(a[i + 3])};
}

// Of the region's pixels where counts(x, y) holds, the share where hit(x, y)
// holds too; 0 when none counts.
template <class Counts, class Hit>
double share(Region r, Counts counts, Hit hit) {
    long n = 0, all = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (!counts(x, y)) continue;
            ++all;
            n += hit(x, y);
        }
    return all ? static_cast<double>(n) / static_cast<double>(all) : 0.0;
}

bool onPicture(const ui::Bitmap& p, int x, int y) { return x >= 0 && y >= 0 && x < p.width && y < p.height; }

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> a(argv + 1, argv + argc);
        if (a.size() == 5 && a[0] == "same") {
            const Shot s = readPpm(a[1]);
            const ui::Bitmap p = picture(a[2]);
            const int l = std::stoi(a[3]), t = std::stoi(a[4]);
            std::printf("%.4f\n", share({0, 0, p.width, p.height}, [&](int x, int y) { return s.inside(l + x, t + y); },
                                         [&](int x, int y) { return s.at(l + x, t + y) == p.at(x, y); }));
            return 0;
        }
        if (a.size() == 6 && a[0] == "scaled") {
            const Shot s = readPpm(a[1]);
            const ui::Bitmap p = picture(a[2]);
            const int l = std::stoi(a[3]), t = std::stoi(a[4]), k = std::stoi(a[5]);
            const auto square = [&](int x, int y) {
                for (int dy = 0; dy < k; ++dy)
                    for (int dx = 0; dx < k; ++dx)
                        if (!s.inside(l + x * k + dx, t + y * k + dy) || s.at(l + x * k + dx, t + y * k + dy) != p.at(x, y))
                            return false;
                return true;
            };
            std::printf("%.4f\n", share({0, 0, p.width, p.height}, [](int, int) { return true; }, square));
            return 0;
        }
        if ((a.size() == 7 || a.size() == 11) && a[0] == "fit") {
            const Shot s = readPpm(a[1]);
            const ui::Bitmap p = picture(a[2]);
            const Region want = regionAt(a, 3);
            const Region part = a.size() == 11 ? regionAt(a, 7) : Region{0, 0, p.width, p.height};
            // A grid of the picture's pixels, about 200 x 120 of them.
            const int stepX = std::max(1, p.width / 200), stepY = std::max(1, p.height / 120);
            const auto difference = [&](Region r) {
                long sum = 0, n = 0;
                for (int py = std::max(0, part.y); py < std::min(p.height, part.y + part.h); py += stepY)
                    for (int px = std::max(0, part.x); px < std::min(p.width, part.x + part.w); px += stepX) {
                        const int sx = r.x + static_cast<int>(std::floor((px + 0.5) * r.w / p.width));
                        const int sy = r.y + static_cast<int>(std::floor((py + 0.5) * r.h / p.height));
                        const ui::Rgb c = s.inside(sx, sy) ? s.at(sx, sy) : 0, q = p.at(px, py);
                        sum += std::abs(ui::red(c) - ui::red(q)) + std::abs(ui::green(c) - ui::green(q)) +
                               std::abs(ui::blue(c) - ui::blue(q));
                        n += 3;
                    }
                return n ? static_cast<double>(sum) / static_cast<double>(n) : 255.0;
            };
            Region best = want;
            double least = difference(want);
            for (int dw = -4; dw <= 4; ++dw) {
                const int w = want.w + dw;
                const int h = static_cast<int>(std::lround(static_cast<double>(want.h) * w / want.w));
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        const Region r{want.x + dx, want.y + dy, w, h};
                        const double d = difference(r);
                        if (d < least) {
                            least = d;
                            best = r;
                        }
                    }
            }
            std::printf("%d %d %d %d %.2f\n", best.x, best.y, best.w, best.h, least);
            return 0;
        }
        if (a.size() == 9 && a[0] == "differ") {
            const Shot s = readPpm(a[1]);
            const ui::Bitmap p = picture(a[2]);
            const int l = std::stoi(a[3]), t = std::stoi(a[4]);
            std::printf("%.4f\n", share(regionAt(a, 5),
                                         [&](int x, int y) { return onPicture(p, x, y) && s.inside(l + x, t + y); },
                                         [&](int x, int y) { return s.at(l + x, t + y) != p.at(x, y); }));
            return 0;
        }
        if (a.size() == 6 && a[0] == "black") {
            const Shot s = readPpm(a[1]);
            std::printf("%.4f\n", share(regionAt(a, 2), [&](int x, int y) { return s.inside(x, y); },
                                         [&](int x, int y) { return s.at(x, y) == 0; }));
            return 0;
        }
        if (a.size() == 2 && a[0] == "loud") {
            std::ifstream in(a[1], std::ios::binary);
            double sum = 0;
            long n = 0;
            float f;
            while (in.read(reinterpret_cast<char*>(&f), sizeof f)) {
                sum += static_cast<double>(f) * f;
                ++n;
            }
            std::printf("%.5f\n", n ? std::sqrt(sum / static_cast<double>(n)) : 0.0);
            return 0;
        }
        if (a.size() == 7 && a[0] == "changed") {
            const Shot s1 = readPpm(a[1]);
            const Shot s2 = readPpm(a[2]);
            std::printf("%.4f\n", share(regionAt(a, 3), [&](int x, int y) { return s1.inside(x, y) && s2.inside(x, y); },
                                         [&](int x, int y) { return s1.at(x, y) != s2.at(x, y); }));
            return 0;
        }
        if (a.size() == 9 && a[0] == "colour") {
            const Shot s = readPpm(a[1]);
            const ui::Rgb want = ui::rgb(std::stoi(a[6]), std::stoi(a[7]), std::stoi(a[8]));
            std::printf("%.4f\n", share(regionAt(a, 2), [&](int x, int y) { return s.inside(x, y); },
                                         [&](int x, int y) { return s.at(x, y) == want; }));
            return 0;
        }
        if (a.size() == 4 && a[0] == "board") {
            const Shot s = readPpm(a[1]);
            const ui::Bitmap back = picture("imggameback");
            const int l = std::stoi(a[2]), t = std::stoi(a[3]);
            constexpr int kColumns = 22, kRows = 28, kCell = 20;
            for (int row = 0; row < kRows; ++row) {
                std::string line;
                for (int col = 0; col < kColumns; ++col) {
                    const double differ =
                        share({col * kCell, row * kCell, kCell, kCell},
                              [&](int x, int y) { return onPicture(back, x, y) && s.inside(l + x, t + y); },
                              [&](int x, int y) { return s.at(l + x, t + y) != back.at(x, y); });
                    line += differ >= 0.5 ? '#' : differ <= 0.05 ? '.' : '?';
                }
                std::printf("%s\n", line.c_str());
            }
            return 0;
        }
        std::cerr << "usage: see the top of shot_check.cpp\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "shot_check: " << e.what() << "\n";
        return 2;
    }
}
