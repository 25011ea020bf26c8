// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Virtual gamepads inside the game's own process, for the end-to-end test:
// SDL's virtual joysticks can only be plugged in from within the program
// that reads them. A thread reads commands, one a line, from a stream
// (the test build's standard input) and works the pads:
//
//   plug                  plugs in a new pad, done once the game has opened it; pads are
//                         numbered 0, 1, ... in the order plugged
//   unplug N              unplugs pad N
//   press N BUTTON        holds BUTTON down (a, b, x, y, back, start, up, down, left, right)
//   release N BUTTON      lets it go
//   tap N BUTTON          presses it and lets go 80 ms later
//   stick N X             puts the left stick at X (-32768 .. 32767) sideways
//   wait MS               waits MS milliseconds before the next command
//
// Commands sent together are carried out one right after the other, so a
// wait between them times them by the pad's clock, however slowly the test
// that sends them runs.
//
// Each command is answered on standard error with "pad: COMMAND" once done,
// or "pad: error ..." when it could not be done.

#include <istream>

namespace e2e {

// Starts the thread; it ends when the stream ends.
void driveVirtualPads(std::istream& commands);

}  // namespace e2e
