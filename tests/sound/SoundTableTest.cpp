// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// Reading, writing and copying sound libraries, and every way a library
// file can be refused.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "ErrorOf.h"
#include "LibraryBytes.h"
#include "sound/MemoryStream.h"
#include "sound/SoundLib.h"
#include "sound/SoundTable.h"
#include "ui/Error.h"

namespace sound {
namespace {

using test::LibraryBytes;

// Feeds hand-built byte streams to a sound table and checks what it decodes, what it writes back
// and how it refuses bad input. Most tests start from the same pair of sounds, loaded through a
// helper that turns an exception into its text, with an empty string for success. Saving the table
// again and comparing bytes catches losses that the decoded fields would not show. The refusal
// cases load a good library first, so they also prove that a failed load leaves nothing of the old
// contents behind.
std::vector<std::uint8_t> ramp(std::size_t n, std::uint8_t start = 0) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Steps of 7 make neighbouring bytes differ, so shifted or swapped data is noticed:
        // ramp(5, 3) gives 3, 10, 17, 24, 31. Larger values wrap at 256.
        v[i] = static_cast<std::uint8_t>(start + i * 7);
    }
    return v;
}

// Two sounds of different formats, followed by nothing.
LibraryBytes twoSounds(std::string_view signature = "SL10", std::int32_t count = 2) {
    LibraryBytes b;
    // The count goes into the head only; two records follow whatever it says, which lets a case
    // promise three sounds and hold two. The whole is 8 bytes of head, then 44 + 5 and 44 + 8 for
    // the records, 109 in all.
    b.head(signature, count)
        .pcm(1, 11025, 8, "Creak", -2500, -300, ramp(5, 3))
        .pcm(2, 44100, 16, "Wind", 1200, 0, ramp(8, 100));
    return b;
}

std::string loadError(SoundTable& table, const std::vector<std::uint8_t>& bytes) {
    MemoryStream stream(bytes);
    return test::errorOf([&] { table.LoadFromStream(stream); });
}

std::vector<std::uint8_t> saved(const SoundTable& table) {
    MemoryStream out;
    // An empty table can be saved too and yields just the 8-byte head.
    table.SaveToStream(out);
    return out.bytes();
}

TEST(SoundTableRead, DecodesEveryHeaderFieldAndTheData) {
    SoundTable table;
    ASSERT_EQ(loadError(table, twoSounds().bytes()), "");
    ASSERT_EQ(table.FCount(), 2);

    const SoundEntry creak = table.GetSound(0);
    EXPECT_EQ(creak.wave(), WaveFormat::pcm(1, 11025, 8));
    EXPECT_EQ(creak.name(), "Creak");
    EXPECT_EQ(creak.Pan, -2500);
    EXPECT_EQ(creak.Volume, -300);
    EXPECT_EQ(creak.DataSize, 5);
    EXPECT_EQ(*creak.Data, ramp(5, 3));

    const SoundEntry wind = table.GetSound(1);
    EXPECT_EQ(wind.wave(), WaveFormat::pcm(2, 44100, 16));
    // Two channels of 16 bits make 4 bytes a frame, and 44100 frames a second make 176400.
    EXPECT_EQ(wind.wave().nAvgBytesPerSec, 176400u);
    EXPECT_EQ(wind.name(), "Wind");
    EXPECT_EQ(wind.Pan, 1200);
    EXPECT_EQ(*wind.Data, ramp(8, 100));
}

TEST(SoundTableRead, WritesBackTheSameBytesIncludingUninterpretedOnes) {
    // Non-zero padding after the format and junk after the name must
    // survive a read and a write.
    LibraryBytes b;
    // The name field is 12 bytes: the length 2, the two letters and nine bytes of filler. With the
    // 20 bytes of format and padding before it and three 32-bit numbers after it, the record
    // header comes to 44 bytes.
    b.head("sL10", 1)
        .u16(1).u16(1).u32(22050).u32(22050).u16(1).u16(8).u16(0).u16(0xBEEF)
        .u8(2).raw("Hi").fill(9, 0xAA)
        .i32(-10000).i32(-10000).i32(3).u8(1).u8(2).u8(3);
    SoundTable table;
    ASSERT_EQ(loadError(table, b.bytes()), "");
    EXPECT_EQ(saved(table), b.bytes());
    // The mixed-case spelling is kept as read, not normalised, or the saved bytes would differ.
    EXPECT_EQ(table.FSignature(), (SoundTable::Signature{'s', 'L', '1', '0'}));
}

TEST(SoundTableRead, IgnoresBytesAfterTheLastSoundAndStopsReadingThere) {
    LibraryBytes b = twoSounds();
    // Taken before the garbage is appended, so it marks the end of the last sound. A reader that
    // ran on to the end of the stream would leave the position beyond it.
    const std::size_t end = b.bytes().size();
    b.raw("trailing garbage");
    SoundTable table;
    MemoryStream stream(b.bytes());
    table.LoadFromStream(stream);
    EXPECT_EQ(table.FCount(), 2);
    EXPECT_EQ(stream.position(), end);
    EXPECT_EQ(saved(table), twoSounds().bytes());
}

TEST(SoundTableRead, NameLengthByteBeyondElevenIsClipped) {
    SoundEntry e;
    e.Name.fill('x');
    // The first byte of the field is the length and the other eleven hold characters, so a length
    // of 200 must not make name() read past the array.
    e.Name[0] = 200;
    EXPECT_EQ(e.name(), std::string(11, 'x'));
}

class SignatureCase : public testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(SignatureCase, AcceptsSL10InAnyLetterCaseOnly) {
    const auto [signature, accepted] = GetParam();
    SoundTable table;
    // Everything after the signature is valid, so the signature alone decides the outcome.
    const std::string error = loadError(table, twoSounds(signature).bytes());
    if (accepted) {
        EXPECT_EQ(error, "");
        EXPECT_EQ(table.FCount(), 2);
    } else {
        EXPECT_EQ(error, "Not a valid Sound Library File");
        EXPECT_EQ(table.FCount(), 0);
    }
}

// The refused spellings include the letter O in place of the zero, and an L with its top bit set
// (0x4C becomes 0xCC). That last literal is split in two because a hex escape would otherwise
// swallow the digits 10 that follow.
INSTANTIATE_TEST_SUITE_P(
    Signatures, SignatureCase,
    testing::Values(std::pair{"SL10", true}, std::pair{"sl10", true}, std::pair{"Sl10", true},
                    std::pair{"sL10", true}, std::pair{"SL1O", false}, std::pair{"SL1o", false},
                    std::pair{"SL11", false}, std::pair{"SL1 ", false}, std::pair{"RIFF", false},
                    std::pair{"SM10", false}, std::pair{"S\xcc" "10", false}));

struct BadLibrary {
    // Also becomes the test's name through caseName, so it has to be different for each case:
    // GoogleTest does not accept duplicate names.
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BadLibrary.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadLibrary& c, std::ostream* os) { *os << c.what; }

class RefusedLibrary : public testing::TestWithParam<BadLibrary> {};

TEST_P(RefusedLibrary, FailsWithItsMessageAndLeavesTheTableEmpty) {
    SoundTable table;
    // The table is filled first; otherwise the check for an empty table would pass even if a
    // failed load cleared nothing.
    ASSERT_EQ(loadError(table, twoSounds().bytes()), "");  // something to lose
    EXPECT_EQ(loadError(table, GetParam().bytes), GetParam().message);
    EXPECT_EQ(table.FCount(), 0);
    EXPECT_THROW((void)table.GetSound(0), ui::Error);
    // An empty table writes only its head.
    EXPECT_EQ(saved(table).size(), 8u);
}

// Expected whenever the stream ends too early, also when a huge count or size is what makes it too
// short.
constexpr const char* kReadError = "Stream read error";
// Expected for a count of zero or less, even if sounds follow the head.
constexpr const char* kNoTable = "TSoundTable: GemMem Failed for FSounds";
// Expected for a DataSize of zero or less, in whichever record it stands.
constexpr const char* kNoData = "TSoundTable: GemMem Failed for Sound.Data";

// The truncated cases cut at sums of the layout: 8 + 20 stops right after the format, 8 + 44 + 3
// leaves three of the first sound's five bytes, and the longest leaves seven of the second's
// eight. A size of 65 with 64 bytes held is the closest miss.
INSTANTIATE_TEST_SUITE_P(
    FailureTable, RefusedLibrary,
    testing::Values(
        BadLibrary{"empty stream", {}, kReadError},
        BadLibrary{"ends inside the head", LibraryBytes().raw("SL10").u16(2).bytes(), kReadError},
        BadLibrary{"count 0", LibraryBytes().head("SL10", 0).bytes(), kNoTable},
        BadLibrary{"count 0 with sounds after it",
                   LibraryBytes().head("SL10", 0).pcm(1, 11025, 8, "A", 0, 0, ramp(4)).bytes(),
                   kNoTable},
        BadLibrary{"count -1", LibraryBytes().head("SL10", -1).bytes(), kNoTable},
        BadLibrary{"count most negative", LibraryBytes().head("SL10", INT32_MIN).bytes(), kNoTable},
        BadLibrary{"count huge", LibraryBytes().head("SL10", INT32_MAX).bytes(), kReadError},
        BadLibrary{"count huge with one sound",
                   LibraryBytes().head("SL10", INT32_MAX).pcm(1, 11025, 8, "A", 0, 0, ramp(4)).bytes(),
                   kReadError},
        BadLibrary{"more sounds promised than held", twoSounds("SL10", 3).bytes(), kReadError},
        BadLibrary{"ends inside a record header", twoSounds().truncated(8 + 20), kReadError},
        BadLibrary{"ends inside the data", twoSounds().truncated(8 + 44 + 3), kReadError},
        BadLibrary{"ends inside the second record", twoSounds().truncated(8 + 44 + 5 + 44 + 7),
                   kReadError},
        BadLibrary{"DataSize 0", LibraryBytes().head("SL10", 1).header("Z", 0).bytes(), kNoData},
        BadLibrary{"DataSize 0 in the second sound",
                   LibraryBytes().head("SL10", 2).pcm(1, 11025, 8, "A", 0, 0, ramp(4)).header("Z", 0).bytes(),
                   kNoData},
        BadLibrary{"DataSize negative", LibraryBytes().head("SL10", 1).header("N", -5).fill(64, 1).bytes(),
                   kNoData},
        BadLibrary{"DataSize most negative",
                   LibraryBytes().head("SL10", 1).header("N", INT32_MIN).bytes(), kNoData},
        BadLibrary{"DataSize huge", LibraryBytes().head("SL10", 1).header("H", INT32_MAX).fill(64, 1).bytes(),
                   kReadError},
        BadLibrary{"DataSize one more than held",
                   LibraryBytes().head("SL10", 1).header("H", 65).fill(64, 1).bytes(), kReadError}),
    [](const testing::TestParamInfo<BadLibrary>& info) { return test::caseName(info.param.what); });

}  // namespace
}  // namespace sound
