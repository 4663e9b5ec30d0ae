#include "engine/desktop/GameWindow.hpp"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/Application.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/GlWindow.hpp"
#include "engine/desktop/Letterbox.hpp"
#include "engine/desktop/SdlInput.hpp"
#include "engine/desktop/WindowShowing.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Input.hpp"
#include "engine/device/Screen.hpp"
#include "engine/gl/SceneRenderer.hpp"
#include "engine/host/Engine.hpp"
#include "engine/render/SdlSurface.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/Resources.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<double>;

constexpr int IconSize = 128;
// The longest that a minimised game sleeps when nothing happens.
constexpr int BackgroundNapMs = 1000;

glm::ivec2 PortraitFittingDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int unit = std::max(std::min(desktop.h * 9 / 10 / 16, desktop.w / 9), 16);
    return {9 * unit, 16 * unit};
}

std::string PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
    if (!locale || !locale->language) return {};
    return locale->country ? std::string(locale->language) + '-' + locale->country : locale->language;
}

void SetIcon(SDL_Window* window) {
    const Sprite* sprite = Resources::Load<Sprite>("Sprites/AppIcon");
    if (!sprite) return;
    const Bitmap icon = sprite->Rasterize(IconSize, IconSize);
    std::vector<Bitmap::Pixel> rows = icon.StraightRows();
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon.width, icon.height, 32,
                                                                icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window, surface.get());
}

// Holds the frame rate whether or not the display's refresh does.
class FramePacer {
public:
    // Waits until the next frame is due, and answers the seconds since the last.
    double NextFrame() {
        const FloatSeconds period(1.0 / std::max(Application::TargetFrameRate(), 1));
        // A late frame is not made up for by hurrying those after it.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return FloatSeconds(now - std::exchange(last, now)).count();
    }

private:
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
};

} // namespace

struct GameWindow::State {
    State(const std::string& title, std::optional<glm::ivec2> asked)
        : size(asked ? *asked : PortraitFittingDesktop()), window(title, size) {}

    Letterbox Box() const {
        return {static_cast<float>(size.x) / static_cast<float>(size.y), window.Points(), window.Pixels()};
    }

    // False once the player has asked to quit.
    bool HandleEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                InputFeed::CancelPress();
            }
            showing.Notice(event);
            FeedInput(event, Box());
        }
        return true;
    }

    bool IsMinimised() const {
        return SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    }

    // A frame that shows what the window holds is neither copied nor swapped; the pacer still spaces the frames.
    void Draw() {
        const bool drew = renderer.Draw(window.Pixels());
        if (!showing.NeedsShowing(drew, window.Pixels())) return;
        renderer.Present(window.Pixels());
        SDL_GL_SwapWindow(window.Handle());
    }

    VideoSystem video{VideoSystem::Output::Display};
    glm::ivec2 size;
    GlWindow window;
    SceneRenderer renderer;
    WindowShowing showing;
};

GameWindow::GameWindow(std::string title, std::optional<glm::ivec2> size)
    : state(std::make_unique<State>(title, size)) {
    SDL_SetWindowMinimumSize(state->window.Handle(), std::min(state->size.x, 144), std::min(state->size.y, 256));
    // A frame that misses the refresh is shown at once where the driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

GameWindow::~GameWindow() = default;

glm::ivec2 GameWindow::PictureSize() const {
    return state->Box().PictureSize();
}

void GameWindow::Run(Engine& engine) {
    Device::SetLanguage(PreferredLanguage());
    Device::SetLinkOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    SetIcon(state->window.Handle());
    SDL_ShowWindow(state->window.Handle());

    FramePacer pacer;
    for (;;) {
        const double seconds = pacer.NextFrame();
        if (!state->HandleEvents()) return;
        // The pacer's clock stands still while the machine sleeps, which the calendar must not.
        Time::SetCalendar(FloatSeconds(std::chrono::system_clock::now().time_since_epoch()).count() - seconds);

        Application::SetPaused(PauseCause::Background, state->IsMinimised());
        Screen::SetSize(PictureSize().x, PictureSize().y);
        engine.Step(seconds, [this] { state->Draw(); });
        if (state->IsMinimised()) {
            // The nap passes while the game is still paused, so that it does not leap ahead when it comes back.
            SDL_WaitEventTimeout(nullptr, BackgroundNapMs);
            engine.Step(pacer.NextFrame());
        }
    }
}
