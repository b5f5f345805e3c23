// The loops and the per-frame draw.
#include "desktop/FrontEnd.h"

#include "desktop/AdOverlay.h"
#include "desktop/EventPump.h"
#include "desktop/Framebuffer.h"
#include "desktop/GlyphCache.h"
#include "desktop/LinkOpener.h"
#include "desktop/PngFile.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SdlAudioBackend.h"
#include "desktop/TextPainter.h"
#include "desktop/TextureCache.h"
#include "desktop/UiPainter.h"
#include "desktop/UiRenderer.h"
#include "desktop/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/world/Screen.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <string>
#include <thread>

namespace Desktop {

namespace {

// The pace of the window loop when the driver does not wait for the display (Xvfb, vsync off).
constexpr int kDefaultFrameRate = 60;

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

FrontEnd::FrontEnd(Engine::Runtime& runtime, const Options& options) : _runtime(runtime), _options(options) {}

// Returns null when the window cannot open; a missing font or sound device is just logged. The
// caches and the painter are built before the renderers that take references to them.
std::unique_ptr<FrontEnd> FrontEnd::Create(Engine::Runtime& runtime, const Options& options) {
    std::unique_ptr<FrontEnd> f(new FrontEnd(runtime, options));
    std::string error;
    Window::Options wo;
    wo.size = options.size;
    wo.hidden = options.hidden;
    wo.vsync = options.vsync;
    f->_window = Window::Open(wo, error);
    if (!f->_window) {
        Engine::Log::Error("Desktop front end: " + error);
        return nullptr;
    }
    f->_textures = std::make_unique<TextureCache>(options.assets);
    f->_glyphs = std::make_unique<GlyphCache>();
    if (!f->_glyphs->Ready())
        Engine::Log::Error("Desktop front end: no font, text will not show");
    f->_scene = std::make_unique<SceneRenderer>(*f->_textures);
    f->_painter = std::make_unique<UiPainter>();
    f->_ui = std::make_unique<UiRenderer>(*f->_painter, *f->_glyphs, *f->_textures);
    f->_text = std::make_unique<TextPainter>(*f->_painter, *f->_glyphs);
    f->_events = std::make_unique<EventPump>(*f->_window);
    if (options.audio) {
        auto& backend = runtime.Get<Engine::AudioSystem>().Install<SdlAudioBackend>(options.assets / "Audio");
        // Set even when the backend is not valid, since it is installed either way and the
        // destructor must replace it.
        f->_audioInstalled = true;
        if (!backend.Valid())
            Engine::Log::Info("Desktop front end: running without sound");
    }
    LinkOpener::Install();
    float dpi = 0.0f;
    // SDL returns 0 on success; on failure Screen keeps the value it had.
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0.0f)
        Engine::Screen::SetDpi(dpi);
    // EventPump's text case depends on SDL sending text events, which this turns on.
    SDL_StartTextInput();
    // Gives Screen the window's real drawable size before the caller's first step.
    f->FollowDrawableSize();
    return f;
}

// This body runs before the members are destroyed, so the backend is swapped while the window
// object still exists.
FrontEnd::~FrontEnd() {
    // The audio system outlives the front end; it must not keep a device SDL is about to close.
    if (_audioInstalled)
        _runtime.Get<Engine::AudioSystem>().SetBackend(std::make_shared<Engine::AudioBackend>());
    Engine::Application::SetLinkOpener(nullptr);
}

// Called each frame by the window and benchmark loops, which compare sizes here instead of using
// the resized flag from Poll. Screen is told just when a side differs.
void FrontEnd::FollowDrawableSize() {
    const glm::ivec2 size = _window->DrawableSize();
    if (size.x != Engine::Screen::Width() || size.y != Engine::Screen::Height())
        Engine::Screen::SetSize(size.x, size.y);
}

void FrontEnd::ApplyScreenSleep() {
    const bool awake =
        Engine::Application::SleepTimeoutSetting() == static_cast<int>(Engine::SleepTimeout::NeverSleep);
    // Equal values mean the two disagree: staying awake is wanted while the screen saver is on, or
    // the reverse. SDL is therefore called on a change and not on each frame.
    if (awake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

// The order sets what covers what: the scene first, the UI over it and the ad overlay last.
void FrontEnd::DrawFrame(glm::ivec2 size) {
    _scene->Draw(size);
    _ui->Draw(size, _events->Router().PressedControl());
    AdOverlay::Draw(*_painter, *_text, *_textures, size);
}

// A negative maxFrames runs until the application asks to quit. Events are polled and the size is
// updated before the step, so the game sees this frame's input and screen size.
void FrontEnd::RunWindow(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    for (long n = 0; maxFrames < 0 || n < maxFrames; ++n) {
        const Clock::time_point start = Clock::now();
        _events->Poll(true);
        if (Engine::Application::QuitRequested())
            break;
        FollowDrawableSize();
        _runtime.Step();
        // The step itself may ask to quit, in which case the frame is not drawn.
        if (Engine::Application::QuitRequested())
            break;
        DrawFrame(_window->DrawableSize());
        _window->Swap();
        ApplyScreenSleep();
        const int target = Engine::Application::TargetFrameRate() > 0 ? Engine::Application::TargetFrameRate()
                                                                      : kDefaultFrameRate;
        const auto budget = std::chrono::duration<double>(1.0 / target);
        // Time spent waiting in Swap counts as well, so a display that already paces the loop adds
        // little or no sleep. At 60 frames the budget is about 16.7 ms; a frame that took 5 ms
        // sleeps for about 11.7 ms.
        const auto spent = Clock::now() - start;
        if (spent < budget)
            std::this_thread::sleep_for(budget - spent);
    }
}

// Steps the runtime without polling events or swapping the window, and draws a single time at the
// end. The given number of frames is stepped after the ready test first holds, not counting the
// wait.
bool FrontEnd::Screenshot(long frames, const std::filesystem::path& file, const ReadyTest& ready) {
    const glm::ivec2 size = _options.size;
    // The layout must follow the picture's size, not the window's; this method does not call
    // FollowDrawableSize, which would set it back.
    Engine::Screen::SetSize(size.x, size.y);
    Framebuffer target(size);
    if (!target.Complete()) {
        Engine::Log::Error("Screenshot: the offscreen framebuffer is not complete");
        return false;
    }
    // An empty test skips the wait, and one that already holds costs no step.
    for (long waited = 0; ready && !ready(); ++waited) {
        if (waited == kMaxWaitFrames) {
            Engine::Log::Error("Screenshot: what the picture waits for did not happen in " +
                               std::to_string(kMaxWaitFrames) + " frames");
            return false;
        }
        _runtime.Step();
    }
    for (long i = 0; i < frames; ++i)
        _runtime.Step();
    target.Bind();
    DrawFrame(size);
    glFinish();
    const RgbaImage image = target.Read();
    // Read resets the read binding alone, so drawing would still go to the offscreen target
    // without this.
    Framebuffer::BindDefault();
    if (!PngFile::Write(file, image)) {
        Engine::Log::Error("Screenshot: could not write " + file.string());
        return false;
    }
    return true;
}

// Runs whole frames with input off and times each from polling to finished drawing. Frames before
// the ready test holds are drawn but not recorded, and n does not advance for them.
FrontEnd::BenchmarkResult FrontEnd::Benchmark(long frames, std::chrono::steady_clock::time_point launch,
                                              const ReadyTest& ready) {
    using Clock = std::chrono::steady_clock;
    BenchmarkResult result;
    // Waiting for the display would otherwise cap the measured rate.
    _window->SetVsync(false);
    result.renderer = _window->RendererName();
    bool counting = !ready;
    long waited = 0;
    for (long n = 0; n < frames && !Engine::Application::QuitRequested();) {
        const Clock::time_point start = Clock::now();
        _events->Poll(false);
        FollowDrawableSize();
        _runtime.Step();
        const glm::ivec2 size = _window->DrawableSize();
        DrawFrame(size);
        _window->Swap();
        // Waits for the GPU, so its work falls inside the measured time.
        glFinish();
        const Clock::time_point end = Clock::now();
        // True for the very first frame alone, as each later one has raised either n or waited.
        if (n == 0 && waited == 0)
            result.firstFrameSeconds = Seconds(end - launch);
        if (!counting) {
            // The frame at which the test first holds is the first one counted.
            counting = ready();
            // Giving up after kMaxWaitFrames leaves the frame list empty, so its rate reads 0.
            if (counting)
                result.readySeconds = Seconds(end - launch);
            else if (++waited >= kMaxWaitFrames)
                break;
        }
        // The end time was taken before the ready test ran, so the cost of the test is not in the
        // sample.
        if (counting) {
            result.frames.Add(Seconds(end - start));
            ++n;
        }
        result.size = size;
    }
    // With no test to wait for, being ready means having shown the first frame.
    if (!ready)
        result.readySeconds = result.firstFrameSeconds;
    return result;
}

} // namespace Desktop
