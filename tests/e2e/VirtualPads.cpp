// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

#include "VirtualPads.h"

#include "../support/VirtualPad.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

namespace {

// Carries out text commands on SDL virtual gamepads from a thread of its own while the game runs.
// The thread takes a line, hands it to run once SDL's controller part is up, and reports the
// returned text on standard error, an empty one meaning success. run works the pad handle kept at
// the given number; plug appends handles and unplug blanks them, so a pad must be plugged before a
// command can name it. Commands go strictly one at a time, so a wait, a tap or a slow plug holds
// up those behind it.
const std::map<std::string, SDL_GameControllerButton> kButtons{
    {"a", SDL_CONTROLLER_BUTTON_A},         {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},         {"y", SDL_CONTROLLER_BUTTON_Y},
    {"back", SDL_CONTROLLER_BUTTON_BACK},   {"start", SDL_CONTROLLER_BUTTON_START},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},  {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

class Pads {
public:
    // Returns what went wrong, or an empty string.
    std::string run(const std::string& line) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "plug") return plug();
        if (verb == "wait") {
            int ms = 0;
            if (!(in >> ms) || ms < 0) return "no time";
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            return "";
        }
        std::size_t n = 0;
        // With one pad plugged only 0 passes; a number whose pad was unplugged finds a null entry
        // and is refused too.
        if (!(in >> n) || n >= pads_.size() || !pads_[n]) return "no such pad";
        SDL_Joystick* pad = pads_[n];
        if (verb == "unplug") return unplug(n);
        if (verb == "stick") {
            int x = 0;
            if (!(in >> x)) return "no position";
            return SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x)) == 0 ? ""
                                                                                                           : SDL_GetError();
        }
        std::string name;
        in >> name;
        const auto b = kButtons.find(name);
        if (b == kButtons.end()) return "no button " + name;
        if (verb == "press" || verb == "tap") SDL_JoystickSetVirtualButton(pad, b->second, 1);
        // Without the hold, both changes could fall between two of SDL's joystick updates and the
        // tap go unseen.
        if (verb == "tap") std::this_thread::sleep_for(std::chrono::milliseconds(80));
        if (verb == "release" || verb == "tap") SDL_JoystickSetVirtualButton(pad, b->second, 0);
        // An unknown verb gets this far only with a good pad and button, as in "jump 0 a"; a bare
        // "jump" has already been answered "no such pad".
        if (verb != "press" && verb != "release" && verb != "tap") return "no command " + verb;
        return "";
    }
private:
    std::string plug() {
        const int index = testsupport::plugInVirtualPad();
        if (index < 0) return SDL_GetError();
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        if (!pad) return SDL_GetError();
        // Takes its number before the wait below, so a pad the game never opens still counts and
        // the next one is numbered after it.
        pads_.push_back(pad);
        // Answered once the game has opened it as its controller, so that
        // what is pressed next reaches the game.
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Finds only pads opened as game controllers, so the plain joystick opened above does not
        // end the wait by itself.
        while (!SDL_GameControllerFromInstanceID(id)) {
            if (std::chrono::steady_clock::now() > until) return "the game did not open the pad";
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "";
    }
    std::string unplug(std::size_t n) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pads_[n]);
        // Detaching takes a device index, which shifts as devices come and go, so the present one
        // is looked up by the pad's lasting instance ID.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) {
                if (SDL_JoystickDetachVirtual(i) != 0) return SDL_GetError();
                SDL_JoystickClose(pads_[n]);
                // Blanked rather than erased, so the other pads keep their numbers: with pad 0
                // gone, pad 1 is still 1.
                pads_[n] = nullptr;
                return "";
            }
        return "pad not found";
    }
    // Left open at the end: the game's SDL_Quit closes what is open.
    std::vector<SDL_Joystick*> pads_;
};

}  // namespace

// Returns at once, leaving the caller free to run the game. The detached thread keeps a reference
// to the stream, which must therefore outlive it, as std::cin does.
void driveVirtualPads(std::istream& commands) {
    std::thread([&commands] {
        Pads pads;
        std::string line;
        while (std::getline(commands, line)) {
            if (line.empty()) continue;
            // The game opens SDL's game-controller part as it starts.
            while (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string error = pads.run(line);
            if (error.empty())
                std::fprintf(stderr, "pad: %s\n", line.c_str());
            else
                std::fprintf(stderr, "pad: error %s: %s\n", line.c_str(), error.c_str());
        }
    }).detach();
}

}  // namespace e2e
