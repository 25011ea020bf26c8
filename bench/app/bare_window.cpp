// SPDX-FileCopyrightText: 2026 The Nightdropper developers
// SPDX-License-Identifier: MIT

// The floor for the start-up figure: the least an SDL program does to show
// a full-screen picture. It opens a borderless window over the whole
// screen, fills its surface with a few bands of colour, shows it, and waits
// until it is closed or sent Esc.

#include <SDL.h>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect screen{0, 0, 640, 480};
    SDL_GetDisplayBounds(0, &screen);
    SDL_Window* window = SDL_CreateWindow("bare window", screen.x, screen.y, screen.w, screen.h, SDL_WINDOW_BORDERLESS);
    if (!window) return 1;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return 1;
    for (int band = 0; band < 8; ++band) {
        const SDL_Rect r{0, band * surface->h / 8, surface->w, surface->h / 8 + 1};
        SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, static_cast<Uint8>(30 * band), 90, 160));
    }
    SDL_UpdateWindowSurface(window);
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) break;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
