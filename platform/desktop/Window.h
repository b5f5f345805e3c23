// Window: the SDL2 window with its OpenGL 3.3 core context. Opening it starts SDL's video; closing it
// (the destructor) ends SDL. Only the window and screenshot modes open one, so headless runs never
// touch SDL video.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Desktop {

class Window {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        bool hidden = false;
        bool vsync = true;
        std::string title = "Cabinora";
    };

    // Null, with the reason in `error`, when SDL, the window or the GL context cannot be had.
    [[nodiscard]] static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* Handle() const { return _window; }
    // Pixels of the GL surface (larger than the window's size on high-density screens).
    [[nodiscard]] glm::ivec2 DrawableSize() const;
    [[nodiscard]] glm::ivec2 WindowSize() const;
    void SetVsync(bool on);
    void Swap();
    [[nodiscard]] std::string RendererName() const;

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Desktop
