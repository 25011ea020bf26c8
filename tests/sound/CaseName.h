// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// A test-case name made from a case's description: letters and digits
// kept, everything else turned into '_', as gtest requires.

#include <cctype>
#include <string>

namespace sound::test {

inline std::string caseName(const char* what) {
    std::string name;
    for (const char* p = what; *p; ++p) {
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    }
    return name;
}

}  // namespace sound::test
