// The floor that the game's figures are measured against: a bare SDL program that opens the same
// window through the same renderer driver and draws one full-screen picture.
//   floor PICTURE launch          seconds from the start of the process to the first frame presented
//   floor PICTURE frames N        the mean frame, drawn and presented N times without pacing
//   floor PICTURE memory N        peak resident memory after N frames
//   floor PICTURE still SECONDS   the share of a core while the picture stays on screen, drawn once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>

#include "measure.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: floor PICTURE launch|frames N|memory N|still SECONDS\n", stderr);
        return 2;
    }
    const std::string mode = argv[2];
    const double amount = argc > 3 ? std::atof(argv[3]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Glimmerhaven", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_Texture* picture = renderer != nullptr ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (picture == nullptr) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    const auto frame = [&] {
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    if (mode == "launch") {
        frame();
        bench::report("launch", bench::sinceStart() * 1000, "ms");
    } else if (mode == "frames") {
        for (int i = 0; i < 30; ++i) frame();  // warm up
        const int n = static_cast<int>(amount);
        const double t0 = bench::now(), c0 = bench::cpuSeconds();
        for (int i = 0; i < n; ++i) frame();
        bench::report("frame", (bench::now() - t0) / n * 1000, "ms");
        bench::report("processor time a frame", (bench::cpuSeconds() - c0) / n * 1000, "ms");
    } else if (mode == "memory") {
        for (int i = 0; i < static_cast<int>(amount); ++i) frame();
        bench::report("peak", bench::statusMiB("VmHWM"), "MiB");
    } else if (mode == "still") {
        frame();
        const double t0 = bench::now(), c0 = bench::cpuSeconds();
        while (bench::now() - t0 < amount) {
            SDL_Event e;
            while (SDL_PollEvent(&e) != 0) {
            }
            SDL_Delay(16);
        }
        bench::report("still", (bench::cpuSeconds() - c0) / (bench::now() - t0) * 100, "%");
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
