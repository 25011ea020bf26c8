#include <array>

#include "sound/synth/Libraries.h"
#include "sound/synth/Sounds.h"

namespace sound::synth {
namespace {

using Maker = SoundEntry (*)();

// The sound made for each cue; cues the game never plays get a placeholder.
constexpr std::array<Maker, 37> kCues{
    nullptr,         nullptr,        nullptr,        nullptr,       nullptr,      // 0-4
    nullptr,         nullptr,        shiftClick,     turnRattle,    gameMusic,    // 5-9
    gameOverSting,   titleMusic,     highScoreSting, nullptr,       startToll,    // 10-14
    rowShriek,       nullptr,        nullptr,        rowFanfare,    nullptr,      // 15-19
    shriekScream,    doorCreak,      whisper,        ghostWail,     moan,         // 20-24
    maleScream,      cackle,         windLoop,       droneLoop,     howlLoop,     // 25-29
    cloudWhoosh,     shortScream,    nullptr,        distantBell,   thunder,      // 30-34
    eatCrunch,       lockThud,                                                    // 35-36
};

}  // namespace

SoundTable makeGameLibrary() {
    SoundTable table;
    for (std::size_t cue = 0; cue < kCues.size(); ++cue) {
        table.Add(kCues[cue] ? kCues[cue]() : placeholder(static_cast<int>(cue)));
    }
    return table;
}

}  // namespace sound::synth
