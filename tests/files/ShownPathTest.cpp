// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "files/ShownPath.h"

namespace {

TEST(ShownPath, UTF8BecomesLatin1OnceAndTheRestAQuestionMark) {
    const struct {
        std::string utf8;
        std::string shown;
    } cases[] = {
        {"/home/plain/x", "/home/plain/x"},
        {"/home/jos\xC3\xA9", "/home/jos\xE9"},                      // é, U+00E9
        {"/home/\xC3\x9F\xC3\xBF\xC2\xA0", "/home/\xDF\xFF\xA0"},    // ß ÿ and a no-break space
        {"/home/\xE2\x82\xAC", "/home/?"},                           // €, outside Latin-1
        {"/home/\xF0\x9F\x8E\xB2/x", "/home/?/x"},                   // a four-byte character
        {"/home/jos\xE9", "/home/jos?"},                             // a lone Latin-1 byte: no UTF-8
        {"/home/\xC3", "/home/?"},                                   // cut short
        {"/home/\xC0\xAF", "/home/??"},                              // an overlong '/'
        {"/home/\xED\xA0\x80", "/home/???"},                         // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(files::shownPath(c.utf8), c.shown) << c.utf8;
}

}  // namespace
