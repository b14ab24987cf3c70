// The floor under the window's figures: a bare SDL2 program that opens the
// same window as the game (854 x 480 logical, the same flags) and draws N
// sprites a frame from one small texture made in memory: an opaque backdrop
// over the whole room and N - 1 blended squares covering A room units in all
// (64 x 64 each by default). Nothing is loaded from disk and every frame is
// painted: what any program pays to show that many pictures of that size.
//   sdl_floor [--frames K] [--sprites N] [--blended-area A]   K frames as fast
//       as the driver presents, printing the same figures as `quenbalo --frames K`;
//   sdl_floor --seconds S [--sprites N] [--blended-area A]    S seconds of real
//       time at 60 frames a second (the game's pace), for CPU per second of play.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// When the process was started: the moment the bench's exec wrapper hands over
// (QUENBALO_EXEC_AT_NS, monotonic nanoseconds, as the game reads it), else now.
Clock::time_point started() {
    const Clock::time_point now = Clock::now();
    const char* text = std::getenv("QUENBALO_EXEC_AT_NS");
    char* end = nullptr;
    const long long ns = text ? std::strtoll(text, &end, 10) : -1;
    if (text == nullptr || *text == '\0' || *end != '\0' || ns < 0) return now;
    const Clock::time_point at{std::chrono::nanoseconds(ns)};
    return at <= now ? at : now;
}

int option(int argc, char** argv, const char* name, int fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
    return fallback;
}

// A 256 x 256 picture: an opaque left half for the backdrop, a soft disc on
// the right half for the sprites.
SDL_Texture* make_texture(SDL_Renderer* renderer) {
    constexpr int kSize = 256;
    std::vector<Uint32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Uint32 a = 255;
            if (x >= kSize / 2) {
                const int dx = x - kSize * 3 / 4, dy = y % (kSize / 2) - kSize / 4;
                a = dx * dx + dy * dy < (kSize / 4) * (kSize / 4) ? 255 : 0;
            }
            pixels[static_cast<std::size_t>(y * kSize + x)] =
                a << 24 | static_cast<Uint32>(x) << 16 | static_cast<Uint32>(y) << 8 | 0x80;
        }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSize, kSize);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSize * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void draw(SDL_Renderer* renderer, SDL_Texture* texture, int sprites, float side, int frame) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect back{0, 0, 128, 256};
    const SDL_FRect room{0, 0, 854, 480};
    SDL_RenderCopyF(renderer, texture, &back, &room);
    const SDL_Rect disc{128, 0, 128, 128};
    for (int i = 1; i < sprites; ++i) {
        const float x = static_cast<float>((i * 97 + frame) % 790);
        const float y = static_cast<float>((i * 53) % 420);
        const SDL_FRect at{x - side / 2 + 32, y - side / 2 + 32, side, side};
        SDL_RenderCopyF(renderer, texture, &disc, &at);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = started();
    const int frames = option(argc, argv, "--frames", 600);
    const int seconds = option(argc, argv, "--seconds", 0);
    const int sprites = option(argc, argv, "--sprites", 17);
    const int area = option(argc, argv, "--blended-area", 64 * 64 * (sprites - 1));
    if (frames < 1 || seconds < 0 || sprites < 1 || area < 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_floor: no display or bad options\n");
        return 1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window =
        SDL_CreateWindow("quenbalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 854, 480,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_Texture* texture = renderer ? make_texture(renderer) : nullptr;
    if (texture == nullptr) {
        std::fprintf(stderr, "sdl_floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RenderSetLogicalSize(renderer, 854, 480);
    SDL_ShowWindow(window);

    const float side =
        sprites > 1 ? std::sqrt(static_cast<float>(area) / static_cast<float>(sprites - 1)) : 0;
    double first_ms = 0;
    const int total = seconds > 0 ? seconds * 60 : frames;
    const Clock::time_point paced_from = Clock::now();
    for (int i = 0; i < total; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (seconds > 0) {  // the game's pace: one frame every 1/60 s
            const auto due = paced_from + std::chrono::microseconds(i * 1'000'000LL / 60);
            const auto now = Clock::now();
            if (due > now)
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(due - now).count()));
        }
        draw(renderer, texture, sprites, side, i);
        if (i == 0)
            first_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    const double cpu_us = static_cast<double>(std::clock()) * 1e6 / CLOCKS_PER_SEC;
    std::printf("first_present_ms=%.1f\ncpu_us_per_frame=%.1f\ncpu_us_per_frame_loaded=%.1f\n",
                first_ms, cpu_us / total, cpu_us / total);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
