/* What any SDL2 program pays to start: a bare program that opens a window of the game's size, fills it
 * once and then waits on a 100 ms timer, as the game waits at its title. startmap -b runs it beside the game
 * at each scale, so that what the game adds to the start is one command's ratio.
 *
 *   cc -O2 -o build/bare_window tools/measure/bare_window.c $(pkg-config --cflags --libs sdl2)
 *   build/bare_window [--as-game] [WIDTH HEIGHT]      (1330 x 1004 unless told: the game's window at 2x)
 *
 * It asks SDL for what the game asks for: the window surface without OpenGL (with OpenGL the bare program
 * alone takes 88 MB) and a hidden window shown once its size is set. With --as-game it also sets the two
 * variables the game sets before SDL starts (an empty compose table, no session bus where there is none),
 * which take a third off any SDL program's start: the floor under the game's own work. It ends on SDL_QUIT
 * (SIGTERM or SIGINT) or the window's close box.
 */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
    int w = 1330, h = 1004;
    const int asGame = argc > 1 && strcmp(argv[1], "--as-game") == 0;
    if (asGame) ++argv, --argc;
    if (argc == 3) {
        w = atoi(argv[1]);
        h = atoi(argv[2]);
    }
    if ((argc != 1 && argc != 3) || w < 1 || h < 1) {
        fprintf(stderr, "usage: bare_window [--as-game] [WIDTH HEIGHT]\n");
        return 2;
    }
    if (asGame) {
        setenv("XCOMPOSEFILE", "/dev/null", 1);
        if (!getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_HIDDEN);
    if (!window) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 3;
    }
    SDL_ShowWindow(window);
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface) {
        /* The game's window colour. */
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0xD4, 0xD0, 0xC8));
        SDL_UpdateWindowSurface(window);
    }
    for (;;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100) && (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT &&
                                                                     e.window.event == SDL_WINDOWEVENT_CLOSE)))
            break;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
