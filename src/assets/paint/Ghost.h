// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Ghost faces and ghostly hands, the stuff of every scare picture.

#include <cstdint>
#include <vector>

#include "assets/paint/BlurredRows.h"
#include "assets/paint/Image.h"
#include "assets/paint/Shapes.h"
#include "assets/paint/Vec.h"

namespace paint {

struct GhostFace {
    Vec2 centre;
    Vec2 radius{100, 130};      // half width and half height of the head
    float tilt = 0;             // radians
    float eyeSize = 1;          // 1 = ordinary hollow eyes
    float eyeSlant = 0.15f;     // radians, outer corners drooping
    float mouthOpen = 0.6f;     // 0 closed … 1 a full scream
    float mouthWidth = 1;
    float jaw = 0.35f;          // how much the head narrows to the chin
    Color light = hex(0xC8DCEC);  // the ghost's own glow
    float opacity = 1;          // how strongly it shows over what is beneath
    float wisps = 1;            // ragged, smoky outline (0 = smooth)
    Color eyeLight{};           // a glint deep in the eyes; black for none
    bool blackHollows = false;  // eyes and mouth painted pure black
    bool bloodTears = false;    // red streaks running down from the eyes
    std::uint32_t seed = 1;
};

// Paints the face. Where solid is given, the face's extent is added to it.
void paintGhostFace(Image& img, Mask* solid, const GhostFace& face);

struct GhostHand {
    Vec2 wrist;
    float angle = 0;      // direction the fingers point, radians (0 = right, -pi/2 = up)
    float size = 100;     // wrist to fingertip
    float spread = 1;     // how far the fingers fan out
    float curl = 0.4f;    // 0 straight … 1 clawing hook
    bool left = false;    // a left hand: the thumb on the other side
    float arm = 1.2f;     // length of the forearm behind the wrist, in sizes
};

// The hand as a distance field (negative inside), and the box around it.
class HandShape {
public:
    explicit HandShape(const GhostHand& hand);
    float operator()(Vec2 p) const;
    // Distance to the claws alone (the last joint of each finger).
    float claws(Vec2 p) const;
    // The distance to the whole hand, with the distance to its claws alone
    // (worked out on the way) in claws.
    float withClaws(Vec2 p, float& claws) const;
    Vec2 lo() const { return lo_; }
    Vec2 hi() const { return hi_; }

private:
    struct Bone {
        Vec2 a, b;
        float ra, rb;
    };
    Bone bones_[20]{};
    int count_ = 0;
    Bone clawBones_[5]{};
    int clawCount_ = 0;
    Vec2 palm_{};
    Vec2 palmRadius_{};
    float palmAngle_ = 0;
    Vec2 lo_{}, hi_{};
};

// A ghostly hand: glowing, smoky, fading along the forearm.
void paintGhostHand(Image& img, Mask* solid, const GhostHand& hand, Color light, float opacity, std::uint32_t seed);


// A ghost's trailing shroud: streaks of smoke that widen downwards from the
// neck and thin out at the bottom.
void paintShroud(Image& img, Mask* solid, Vec2 neck, float width, float length, Color light, float opacity,
                 std::uint32_t seed);

// Long hair parted over the crown of a face, falling around it and down to
// length below the crown.
void paintHair(Image& img, const GhostFace& face, float length, Color colour, float opacity, std::uint32_t seed);

// The same hair for a picture w x h scene units painted at scale s a band of
// rows at a time: the strands are laid out once, and paint lays them over
// the rows a band holds as paintHair would over the whole picture. Bands
// are painted top to bottom; only the rows of the strands' cover that the
// softening still reaches are held.
class Hair {
public:
    Hair(int w, int h, double s, const GhostFace& face, float length, Color colour, float opacity, std::uint32_t seed);
    Hair(const Hair&) = delete;
    Hair& operator=(const Hair&) = delete;
    void paint(Image& band);

private:
    // A short piece of a strand, worked out from the strand's points when
    // it is drawn (some ten thousand of them: only the points are kept).
    struct Piece {
        Vec2 a, b;
        float radius, fade;
        Color colour;
        Box pixels;  // the pixels it reaches into
    };
    static constexpr int kSteps = 120;     // pieces a strand
    static constexpr int kBand = 16;       // rows of the pieces' index
    static constexpr int kChunkRows = 16;  // rows of cover laid at a time
    // Piece i: piece i % kSteps of strand i / kSteps.
    Piece piece(std::uint32_t i) const;
    void lay(Mask& cover);

    float opacity_;
    float scale_;
    std::vector<Vec2> points_;    // kSteps + 1 along each strand
    std::vector<float> widths_;   // each strand's
    std::vector<Color> colours_;  // each strand's
    std::vector<std::vector<std::uint32_t>> bands_;  // the pieces that reach into each kBand rows
    RowChunks<Color> layer_;  // the colour of the strand that shows, by row
    BlurredRows<float> cover_;
};

}  // namespace paint
