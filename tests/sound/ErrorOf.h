// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// The message a call fails with, or "" when it does not fail: the sound
// tests compare the exact words a player would see in the error box.

#include <functional>
#include <string>

#include "ui/Error.h"

namespace sound::test {

inline std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ui::Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace sound::test
