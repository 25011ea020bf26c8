// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Conversion of stored PCM to the output format.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ErrorOf.h"
#include "LibraryBytes.h"
#include "sound/Convert.h"
#include "sound/OutputFormat.h"

namespace sound {
namespace {

// Checks the two conversions of stored PCM sounds. One yields floats at the output rate, left and
// right interleaved, whatever the source had; the other yields 16-bit samples that keep the
// sound's own channels and may leave the raising of the rate to the mixer. The two helpers build a
// sound from raw bytes and turn sample values into such bytes. Cases at the output rate check
// exact values, while resampled ones allow a tolerance and look away from the edges.
SoundEntry pcm(int channels, int rate, int bits, std::vector<std::uint8_t> data) {
    SoundEntry e;
    e.setWave(WaveFormat::pcm(channels, rate, bits));
    // The size has to be read before the next line moves the vector away.
    e.DataSize = static_cast<std::int32_t>(data.size());
    e.Data = std::make_shared<SampleData>(std::move(data));
    return e;
}

std::vector<std::uint8_t> s16(std::initializer_list<int> values) {
    test::LibraryBytes out;
    for (int v : values) {
        // The two casts keep the bit pattern of a negative sample: -2000 is stored as 63536.
        // Values must fit 16 bits, or they would wrap.
        out.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return out.bytes();
}

TEST(Convert, EightBitUnsignedMonoAtOutputRateGoesToBothChannels) {
    const auto out = convertToOutput(pcm(1, kOutputRate, 8, {128, 255, 0, 192}));
    // Silence in 8-bit sound is 128, so a sample becomes (v - 128) / 128: 255 gives 127/128, 0
    // gives -1 and 192 gives 0.5. Each value appears twice, once per channel.
    const std::vector<float> expected{0, 0, 127 / 128.f, 127 / 128.f, -1, -1, 0.5f, 0.5f};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    }
}

TEST(Convert, SixteenBitStereoKeepsLeftAndRightApart) {
    const auto out = convertToOutput(pcm(2, kOutputRate, 16, s16({16384, -16384, -32768, 32767})));
    // 16-bit samples are divided by 32768, so the lowest reaches exactly -1 while the highest
    // stays just short of 1.
    const std::vector<float> expected{0.5f, -0.5f, -1.0f, 32767 / 32768.f};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_NEAR(out[i], expected[i], 1e-6) << i;
    }
}

TEST(Convert, SixteenBitMonoDuplicatesEachSample) {
    const auto out = convertToOutput(pcm(1, kOutputRate, 16, s16({1000, -2000})));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[2], out[3]);
    EXPECT_NEAR(out[2], -2000 / 32768.f, 1e-6);
}

TEST(Convert, ResamplesEveryRateToTheOutputRateKeepingTheLevel) {
    struct Case {
        int channels;
        int rate;
        int bits;
    };
    for (const Case& c : {Case{1, 11025, 8}, Case{2, 22050, 8}, Case{1, 22050, 16}, Case{2, 11025, 16},
                          Case{1, 48000, 16}, Case{1, 8000, 8}}) {
        const int seconds10 = 5;  // half a second
        const std::size_t inFrames = static_cast<std::size_t>(c.rate * seconds10 / 10);
        std::vector<std::uint8_t> data;
        for (std::size_t i = 0; i < inFrames * static_cast<std::size_t>(c.channels); ++i) {
            if (c.bits == 8) {
                // (160 - 128) / 128 is 0.25, the same level as 8192 / 32768 in the other branch,
                // so one expected value serves every row.
                data.push_back(160);  // +0.25
            } else {
                const auto more = s16({8192});
                data.insert(data.end(), more.begin(), more.end());
            }
        }
        const auto out = convertToOutput(pcm(c.channels, c.rate, c.bits, data));
        const double frames = static_cast<double>(out.size()) / 2.0;
        // The tolerance is a hundredth of a second, which leaves room for the half frame cut off
        // at 11,025 Hz (5512 instead of 5512.5) and for the resampler's edges.
        EXPECT_NEAR(frames, kOutputRate * 0.5, kOutputRate * 0.01) << c.rate;
        // Away from the edges a constant stays that constant.
        const std::size_t mid = out.size() / 2 & ~std::size_t{1};
        // The middle index was rounded down to an even number, so it names a left sample and the
        // one after it the right sample of the same frame.
        EXPECT_NEAR(out[mid], 0.25f, 0.01f) << c.rate;
        EXPECT_NEAR(out[mid + 1], 0.25f, 0.01f) << c.rate;
    }
}

TEST(Convert, DropsATrailingPartialFrameAndAcceptsLessThanOne) {
    // A 16-bit stereo frame takes four bytes, so five bytes hold one frame, which comes out as two
    // floats. In the next check a single byte is half a sample and gives nothing.
    EXPECT_EQ(convertToOutput(pcm(2, kOutputRate, 16, {1, 2, 3, 4, 5})).size(), 2u);
    EXPECT_TRUE(convertToOutput(pcm(1, kOutputRate, 16, {7})).empty());
    // One frame at the highest rate is less than one output frame.
    EXPECT_LE(convertToOutput(pcm(1, 200000, 8, {1})).size(), 2u);
    EXPECT_LE(convertToOutput(pcm(2, 200000, 16, {1, 2, 3, 4})).size(), 2u);
}

TEST(Convert, RefusesFormatsTheDeviceCannotTake) {
    struct Case {
        const char* what;
        std::uint16_t tag;
        std::uint16_t channels;
        std::uint32_t rate;
        std::uint16_t bits;
        std::uint16_t blockAlign;
    };
    // Each row breaks one rule: the tag must be 1, there must be one or two channels of 8 or 16
    // bits, the rate must lie within limits, and the block align must equal channels times bytes
    // per sample. 16-bit stereo needs 4, so 2 is refused.
    const Case cases[] = {
        {"not PCM", 2, 1, 11025, 8, 1},         {"no channels", 1, 0, 11025, 8, 0},
        {"three channels", 1, 3, 11025, 8, 3},  {"12 bits", 1, 1, 11025, 12, 2},
        {"24 bits", 1, 1, 11025, 24, 3},         {"32 bits", 1, 2, 11025, 32, 8},
        {"rate 0", 1, 1, 0, 8, 1},               {"rate too low", 1, 1, 99, 8, 1},
        {"rate too high", 1, 1, 200001, 8, 1},   {"block align wrong", 1, 2, 11025, 16, 2},
        {"block align zero", 1, 1, 11025, 16, 0},
    };
    for (const Case& c : cases) {
        SoundEntry e = pcm(1, 11025, 8, std::vector<std::uint8_t>(64, 128));
        // This is a copy, so the changed header takes effect only once it is set again below. The
        // sample data stays valid, leaving the header as the only ground for refusal.
        WaveFormat f = e.wave();
        f.wFormatTag = c.tag;
        f.nChannels = c.channels;
        f.nSamplesPerSec = c.rate;
        f.wBitsPerSample = c.bits;
        f.nBlockAlign = c.blockAlign;
        e.setWave(f);
        EXPECT_EQ(test::errorOf([&] { (void)convertToOutput(e); }), "CreateSoundBuffer Failed") << c.what;
    }
}

TEST(ConvertToBuffer, KeepsEachSoundsOwnChannelsAsSixteenBitSamples) {
    struct Case {
        const char* what;
        int channels;
        int rate;
        int bits;
        std::vector<std::uint8_t> data;
        std::size_t frames;                      // expected at the output rate (0: not checked)
        std::vector<std::int16_t> firstSamples;  // expected exactly
    };
    const std::vector<std::uint8_t> constant22k = [] {
        std::vector<std::uint8_t> d;
        for (int i = 0; i < 2205; ++i) {
            const auto v = s16({8192});
            d.insert(d.end(), v.begin(), v.end());
        }
        return d;
    }();
    const Case cases[] = {
        {"8-bit mono", 1, kOutputRate, 8, {128, 255, 0}, 3, {0, 32512, -32768}},
        {"16-bit stereo", 2, kOutputRate, 16, s16({100, -200, 300, -400}), 2, {100, -200, 300, -400}},
        {"16-bit mono at 22,050 Hz", 1, 22050, 16, constant22k, 4410, {}},
        {"16-bit stereo at 48,000 Hz (SDL)", 2, 48000, 16, s16({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 0, {}},
    };
    for (const Case& c : cases) {
        const BufferSamples b = convertToBuffer(pcm(c.channels, c.rate, c.bits, c.data));
        EXPECT_EQ(b.channels, c.channels) << c.what;
        // The samples must divide evenly among the channels, otherwise left and right would swap
        // places partway through playback.
        EXPECT_EQ(b.samples.size() % static_cast<std::size_t>(c.channels), 0u) << c.what;
        if (c.frames > 0) {
            EXPECT_EQ(b.frames(), c.frames) << c.what;
        }
        for (std::size_t i = 0; i < c.firstSamples.size(); ++i) {
            EXPECT_EQ(b.samples.at(i), c.firstSamples[i]) << c.what << " sample " << i;
        }
    }
    const BufferSamples up = convertToBuffer(pcm(1, 22050, 16, constant22k));
    EXPECT_NEAR(up.samples[up.samples.size() / 2], 8192, 2) << "a constant stays that constant";
}

TEST(ConvertToBuffer, KeepsAWholeFractionOfTheOutputRateAtItsOwnRate) {
    // A quarter of the samples of the sound as played: the mixer raises it.
    const BufferSamples b = convertToBuffer(pcm(2, 11025, 8, {128, 255, 0, 192}));
    EXPECT_EQ(b.factor, 4);
    // Four bytes of 8-bit stereo are two frames, and the factor of 4 makes that eight as played,
    // although only four samples are stored.
    EXPECT_EQ(b.frames(), 8u);
    EXPECT_EQ(b.samples, (std::vector<std::int16_t>{0, 32512, -32768, 16384}));
}

TEST(ConvertToOutput, RaisingAFullScaleSoundNeverWrapsAround) {
    // Blocks of full positive and full negative samples: the filter rings
    // past full scale at every edge, as floats, not folded back into range.
    std::vector<int> values;
    for (int block = 0; block < 8; ++block) {
        for (int i = 0; i < 50; ++i) values.push_back(block % 2 == 0 ? 32767 : -32768);
    }
    test::LibraryBytes data;
    for (int v : values) data.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    const std::vector<float> out = convertToOutput(pcm(1, 11025, 16, data.bytes()));
    // 400 mono samples become four times as many frames of two floats, 3200 in all. The test stops
    // here on a mismatch because the loops below index up to 3079.
    ASSERT_EQ(out.size(), 2 * values.size() * 4);
    float top = 0;
    // A block of 50 samples covers 200 output frames. The first and last 60 are skipped, as the
    // filter rings near the jumps between blocks.
    for (std::size_t block = 0; block < 8; ++block) {
        // The middle of each block keeps its sign and its full level.
        for (std::size_t i = block * 200 + 60; i < block * 200 + 140; ++i) {
            if (block % 2 == 0) {
                ASSERT_GT(out[2 * i], 0.97f) << i;
            } else {
                ASSERT_LT(out[2 * i], -0.97f) << i;
            }
            ASSERT_EQ(out[2 * i], out[2 * i + 1]) << "a mono sound on both sides";
        }
    }
    for (float v : out) top = std::max(top, std::fabs(v));
    EXPECT_GT(top, 1.0f) << "the ringing is kept for the master stage to limit";
    // An upper bound as well, so that the overshoot stays a modest ringing and not a sign of wrong
    // gain.
    EXPECT_LT(top, 1.3f);
}

}  // namespace
}  // namespace sound
