/*
 * Runs the game in a desktop window from start to teardown and returns the process exit code: 1
 * when preparation, SDL, the window, the renderer or the boot fails, else 0. Each pass of the loop
 * gives the host the output size, then the pending events, then the time gone by, and draws and
 * presents the result. The sound backend and the painter live in inner scopes, so both are
 * destroyed before the SDL renderer, the window and the library are shut down.
 */
#include "app/window.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game_host.h"
#include "app/renderer.h"
#include "app/sdl_audio.h"
#include "core/record/DataTable.h"
#include "platform/device/services.h"
#include "platform/runtime/log.h"

namespace app {

int RunWindow(const Options& options) {
  engine::log::SetEcho(true);
  // The settings and every table first: a broken table stops the game before
  // a window opens.
  GameHost host(options);
  std::string error;
  if (!host.Prepare(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Vestiquorel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE);
  if (!window) {
    std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // When no renderer with vsync can be made, a software one without it is tried before giving up;
  // the sleep at the end of the loop then holds the pace.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "cannot draw: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  int exitCode = 0;
  {
    SdlAudio audio;
    engine::Services& services = engine::Services::Get();
    // Sound files are optional: without them every clip is silent.
    const std::filesystem::path soundFolder = game::DataDir() / "sounds";
    if (std::filesystem::is_directory(soundFolder)) services.clips->LoadFolder(soundFolder.string());
    // The backend is a bare pointer to the local above. It is taken away again after the loop,
    // before that local is destroyed; null stands for no sound device.
    services.playback->SetBackend(audio.ready() ? &audio : nullptr);
    services.noSoundDevice = !audio.ready();

    if (!host.Boot(true, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      exitCode = 1;
    } else {
      Renderer draw;
      SDL_StartTextInput();
      engine::Input& input = *services.input;
      Uint64 last = SDL_GetPerformanceCounter();
      SDL_DisplayMode mode;
      // SDL gives a rate of 0 when the display does not state one, so that case and a failed query
      // both pace the loop at 60 frames a second.
      const int refresh =
          SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0
              ? mode.refresh_rate
              : 60;
      const double frameSeconds = 1.0 / refresh;
      const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
      bool running = true;
      while (running) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if (w != host.screenWidth() || h != host.screenHeight()) host.SetScreen(w, h);
        host.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
          switch (e.type) {
            case SDL_QUIT: running = false; break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
              // SDL counts y down from the top, the input takes it up from the bottom: with a
              // height of 1920, a click at y 100 is handed on as 1820.
              float x = static_cast<float>(e.button.x), y = static_cast<float>(h - e.button.y);
              if (e.button.button == SDL_BUTTON_LEFT) {
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                  input.MouseDown(0, x, y);
                } else {
                  input.MouseUp(0, x, y);
                }
              } else if (e.button.button == SDL_BUTTON_RIGHT && e.type == SDL_MOUSEBUTTONDOWN) {
                input.PressBack();
              }
              break;
            }
            case SDL_MOUSEMOTION:
              input.MouseMove(static_cast<float>(e.motion.x), static_cast<float>(h - e.motion.y));
              break;
            case SDL_KEYDOWN:
              if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
              if (e.key.keysym.sym == SDLK_BACKSPACE) host.ui().Backspace();
              break;
            case SDL_TEXTINPUT: host.ui().TypeText(e.text.text); break;
            case SDL_WINDOWEVENT:
              if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) host.engine().SetApplicationPaused(true);
              if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) host.engine().SetApplicationPaused(false);
              break;
            default: break;
          }
        }
        // Time is counted from step to step, so drawing and the sleep below fall into the next dt.
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        if (dt > 0.25f) dt = 0.25f;  // after a stall, do not leap ahead
        host.Step(dt);
        draw.Draw(renderer, host, w, h);
        SDL_RenderPresent(renderer);
        if (host.quitRequested()) running = false;
        // Presents are not always held to the display's rate (a virtual
        // display, a software renderer): sleep out the rest of the frame.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        // Stepping, drawing and presenting count as spent. The cast drops the fraction: at 60 Hz
        // with 5 ms spent, 11.67 ms are left and the delay asks for 11.
        if (spent < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
      }
      host.Quit();
    }
    services.playback->SetBackend(nullptr);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return exitCode;
}

}  // namespace app
