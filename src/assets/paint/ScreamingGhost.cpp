// Imagehstor: the full-screen jump scare, a screaming ghost with its hands
// raised, on black.

#include "assets/paint/Blur.h"
#include "assets/paint/Finish.h"
#include "assets/paint/Ghost.h"
#include "assets/paint/Noise.h"
#include "assets/paint/Painters.h"

namespace paint {

ui::Bitmap paintScreamingGhost() {
    constexpr int kW = 1280, kH = 690;
    Image img(kW, kH);
    const Color light = hex(0xD4E2F0);

    GhostFace face;
    face.centre = {640, 300};
    face.radius = {150, 215};
    face.mouthOpen = 1.0f;
    face.mouthWidth = 1.25f;
    face.eyeSize = 1.2f;
    face.eyeSlant = 0.32f;
    face.jaw = 0.5f;
    face.light = light;
    face.eyeLight = hex(0x500808);
    face.seed = 4242;

    paintShroud(img, nullptr, {640, 470}, 260, 260, light * 0.75f, 0.85f, 99);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        GhostHand hand;
        hand.wrist = {640 + s * 330, 260};
        hand.angle = -1.5708f + s * 0.45f;
        hand.size = 230;
        hand.curl = 0.55f;
        hand.spread = 1.15f;
        hand.left = side < 0;
        hand.arm = 1.5f;
        paintGhostHand(img, nullptr, hand, light, 0.9f, 77u + static_cast<std::uint32_t>(side + 1));
    }
    Image haze(kW, kH);
    paintGhostFace(haze, nullptr, face);
    blur(haze, 60);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) img.at(x, y) = img.at(x, y) + haze.at(x, y) * 0.6f;
    paintGhostFace(img, nullptr, face);
    return finish(img);
}

}  // namespace paint
