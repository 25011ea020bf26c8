// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#pragma once
// Plugs in a virtual pad laid out as a game controller, so that SDL maps
// its buttons and axes in the game-controller order. Returns its device
// index, or a negative number with SDL_GetError() saying why.

#include <SDL.h>

namespace testsupport {

inline int plugInVirtualPad() {
    SDL_VirtualJoystickDesc d;
    SDL_zero(d);
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Virtual pad";
    return SDL_JoystickAttachVirtualEx(&d);
}

}  // namespace testsupport
