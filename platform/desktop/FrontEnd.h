// FrontEnd: the desktop front end as a whole. It opens the window, owns the renderers, the glyph cache,
// the audio backend and the event pump, and runs one of three loops over a runtime:
//   RunWindow   events -> frame -> draw -> present, on the runtime's clock, until the app quits
//   Screenshot  N frames on the virtual clock, the last one drawn offscreen and written as a PNG
//   Benchmark   N frames on the runtime's clock, each drawn and presented, timed on the real clock
// Screenshot and Benchmark can first wait for a moment the caller names (a ready test read after each
// frame): the N frames are counted from the first frame at which it holds.
// A frame draws the scene, then the UI, then the ad overlay. The front end only reads the models; the
// one thing it writes is input (and Screen's size, which follows the drawable surface).
#pragma once

#include "desktop/FrameStats.h"

#include <glm/glm.hpp>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Runtime;
}

namespace Desktop {

class Window;
class TextureCache;
class GlyphCache;
class SceneRenderer;
class UiPainter;
class UiRenderer;
class TextPainter;
class EventPump;

class FrontEnd {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        bool hidden = false;
        bool vsync = true;
        bool audio = true;
        std::filesystem::path assets = CABINORA_ASSETS_DIR;
    };

    // Null (with a logged error) when no window or GL context can be had.
    [[nodiscard]] static std::unique_ptr<FrontEnd> Create(Engine::Runtime& runtime, const Options& options);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Read after each frame; an empty one holds at once.
    using ReadyTest = std::function<bool()>;
    // Frames a ready test may take before the wait gives up.
    static constexpr long kMaxWaitFrames = 36000;

    // maxFrames < 0: until quit.
    void RunWindow(long maxFrames = -1);
    // False, with a logged error, when the ready test never held or the PNG could not be written.
    bool Screenshot(long frames, const std::filesystem::path& file, const ReadyTest& ready = {});
    struct BenchmarkResult {
        FrameStats frames;              // the frames after the ready test held
        double firstFrameSeconds = 0.0; // launch to the first presented frame
        double readySeconds = -1.0;     // launch to the first frame at which the ready test held; -1: never
        std::string renderer;
        glm::ivec2 size{0};
    };
    BenchmarkResult Benchmark(long frames, std::chrono::steady_clock::time_point launch,
                              const ReadyTest& ready = {});

    // Draws one frame into the bound framebuffer.
    void DrawFrame(glm::ivec2 size);

private:
    FrontEnd(Engine::Runtime& runtime, const Options& options);
    void FollowDrawableSize();
    void ApplyScreenSleep();

    Engine::Runtime& _runtime;
    Options _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<GlyphCache> _glyphs;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<UiPainter> _painter;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<TextPainter> _text;
    std::unique_ptr<EventPump> _events;
    bool _audioInstalled = false;
};

} // namespace Desktop
