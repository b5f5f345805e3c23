// FrontEnd: the desktop front end as a whole. It opens the window, owns the renderers, the glyph cache,
// the audio backend and the event pump, and runs one of three loops over a runtime:
//   RunWindow   events -> frame -> draw -> present, on the runtime's clock, until the app quits
//   Screenshot  N frames on the virtual clock, the last one drawn offscreen and written as a PNG
//   Benchmark   N frames on the virtual clock, each drawn and presented, timed on the real clock
// A frame draws the scene, then the UI, then the ad overlay. The front end only reads the models; the
// one thing it writes is input (and Screen's size, which follows the drawable surface).
#pragma once

#include "desktop/FrameStats.h"

#include <glm/glm.hpp>

#include <chrono>
#include <filesystem>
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

    // maxFrames < 0: until quit.
    void RunWindow(long maxFrames = -1);
    bool Screenshot(long frames, const std::filesystem::path& file);
    struct BenchmarkResult {
        FrameStats frames;
        double firstFrameSeconds = 0.0; // launch to the first presented frame
        std::string renderer;
        glm::ivec2 size{0};
    };
    BenchmarkResult Benchmark(long frames, std::chrono::steady_clock::time_point launch);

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
