/* The browser's floor: an empty SDL2 page that clears and presents a frame at each of the
 * page's frame callbacks, marking the first as the game's page does. */
#include <SDL2/SDL.h>
#include <emscripten.h>

static SDL_Renderer* renderer;
static int presented;

static void frame(void) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 40, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!presented++) EM_ASM(Module.emberFirstFrame = performance.now(););
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("empty", 0, 0, 540, 960, SDL_WINDOW_SHOWN);
    renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
