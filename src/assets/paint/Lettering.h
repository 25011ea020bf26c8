// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Text drawn with the embedded fonts, as coverage masks.

#include <cstdint>
#include <memory>
#include <string_view>

#include "assets/paint/BlurredRows.h"
#include "assets/paint/Image.h"

namespace paint {

enum class Face {
    Gothic,      // the blackletter of the titles
    Engraved,    // a roman for words cut in stone
    Brush,       // a rough brush script
    ComicBold,
    Courier,
    SansBold,
};

// The text in one line at the given pixel size, as a mask just large enough
// for it (the font's full line height), painted at scale s: the mask has the
// scene size and the glyphs the places they have at s = 1, and the glyphs
// are rendered at pixelSize x s. Throws if the font cannot be opened.
Mask lettering(Face face, int pixelSize, std::string_view text, double s);

// The mask cut down to the rows and columns that hold ink (at a scale, to
// the whole scene units around them).
Mask trimmed(const Mask& m);

// The lettering cut down to where its ink lies at s = 1, painted at scale s:
// trimmed(lettering(face, pixelSize, text, 1.0)) at any scale, the word
// standing exactly where it stands at 1x.
Mask trimmedLettering(Face face, int pixelSize, std::string_view text, double s);

// A mask grown by pad scene units on every side (room for glows and shadows).
Mask padded(const Mask& m, int pad);
// The rows of padded(m, pad) that band holds (a band of a grid of that size
// and scale), into band.
void padInto(const Mask& m, int pad, Mask& band);
// The rows of padded(m, pad) blurred by radius, worked out top to bottom.
// The same placed with padded(m, pad)'s top-left corner at ox, oy, for a
// picture painted in bands.
PlacedBlur placedPadded(std::shared_ptr<const Mask> m, int pad, int radius, int ox, int oy);


// The lettering with blood running from the lower edges of its strokes:
// count drips, none longer than room, in a mask room scene units taller.
Mask dripping(const Mask& text, int room, int count, std::uint32_t seed);
// The same for lettering painted at a scale, with its drips where they run
// on plan, the same lettering at s = 1 (of the same scene size).
Mask dripping(const Mask& text, const Mask& plan, int room, int count, std::uint32_t seed);

// Cuts the lettering into stone at ox, oy (scene units; the mask is of the
// picture's scale): dark in the letters, a lit lip along their lower edges.
void engrave(Image& img, const Mask& text, int ox, int oy, float depth = 0.7f, Color lip = grey(0.25f));
// A mask of img's size and scale for what is cut into it at 0, 0, holding
// the rows engrave reads for the rows img holds: those and the one scene
// unit above them (the lip's step).
Mask engravingOf(const Image& img);

// Draws the lettering with a dark shadow and an outer glow of its own colour.
void glowingText(Image& img, const Mask& text, int ox, int oy, Color fill, Color glowColour, int glowRadius,
                 float glowStrength);

// The same for a picture painted a band at a time: made once (keeping the
// lettering), paint(band) paints the bands in turn, top to bottom, working
// out the blurred glow and shadow only as far down as each band reaches.
// Or in two steps: reach(top, bottom) works them out over the picture's
// rows top … bottom - 1 (the bands in turn), and paintHeld paints any of
// those rows, from several threads at once.
class GlowingText {
public:
    GlowingText(Mask text, int ox, int oy, Color fill, Color glowColour, int glowRadius, float glowStrength);
    void paint(Image& band) {
        reach(band.top(), band.bottom());
        paintHeld(band);
    }
    void reach(int top, int bottom);
    void paintHeld(Image& band) const;

private:
    std::shared_ptr<const Mask> text_;
    int ox_, oy_;
    Color fill_, glowColour_;
    float glowStrength_;
    PlacedBlur halo_, shadow_;
};

}  // namespace paint
