// Canvas: the root of a UI tree. A screen-space canvas covers the screen: it places and scales its own
// object so that world units below it are screen pixels, and its rectangle is the screen divided by the
// scale factor, so children lay out in reference-resolution units.
//
// Scale: with ScaleWithScreenSize the factor follows the screen match mode: MatchWidthOrHeight blends the
// width and height ratios of screen to reference resolution logarithmically (matchWidthOrHeight 0 =
// match width, 1 = match height); Expand takes the smaller ratio, so the whole reference rectangle fits
// on any screen and the canvas grows along the other axis; Shrink takes the larger. With
// ConstantPixelSize it is the set factor. Draw and raycast order: overlay canvases above camera ones,
// then by sorting order, then by creation; a nested canvas draws with its parent unless it overrides
// sorting. A camera-mode canvas lays out in screen pixels too; the front end maps it onto its camera.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiRect.h"

#include <glm/glm.hpp>

#include <array>
#include <string_view>
#include <utility>

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
enum class CanvasScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

constexpr auto EnumEntries(RenderMode) {
    return std::array{std::pair{RenderMode::ScreenSpaceOverlay, std::string_view{"ScreenSpaceOverlay"}},
                      std::pair{RenderMode::ScreenSpaceCamera, std::string_view{"ScreenSpaceCamera"}},
                      std::pair{RenderMode::WorldSpace, std::string_view{"WorldSpace"}}};
}

class Canvas : public Behaviour {
public:
    [[nodiscard]] Engine::RenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(Engine::RenderMode mode) { _renderMode = mode; }
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    [[nodiscard]] bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    // The camera a camera-mode canvas is drawn by; none once that camera is destroyed.
    [[nodiscard]] Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    [[nodiscard]] float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }

    // Scaling, the usual canvas scaler's settings kept on the canvas itself.
    [[nodiscard]] CanvasScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
    [[nodiscard]] glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
    [[nodiscard]] Engine::ScreenMatchMode ScreenMatchMode() const { return _screenMatchMode; }
    void SetScreenMatchMode(Engine::ScreenMatchMode mode) { _screenMatchMode = mode; }
    [[nodiscard]] float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match) { _match = match; }
    // The factor in use: computed from the screen for ScaleWithScreenSize, else the set one.
    [[nodiscard]] float ScaleFactor() const;
    void SetScaleFactor(float factor) { _constantScale = factor; }

    [[nodiscard]] bool IsRootCanvas() const;
    [[nodiscard]] Canvas& RootCanvas();
    // The canvas whose draw group this one belongs to: itself when root or overriding sorting.
    [[nodiscard]] Canvas& SortingCanvas();

    // The canvas's rectangle in its own space. A root screen-space canvas is first placed over the
    // screen (position, scale, and the size of its RectTransform when it has one); layout calls this.
    UiRect RootRect();
    // Places a root screen-space canvas over the screen now, as the UI system does at the start of every
    // frame and the canvas does when it becomes active, so that world points under it are screen pixels
    // before anything under it has been laid out (a label made at a screen point, say).
    void PlaceIfRoot();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RenderMode _renderMode = Engine::RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Ref<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    CanvasScaleMode _scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 _referenceResolution{1080.0f, 1920.0f};
    Engine::ScreenMatchMode _screenMatchMode = Engine::ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0.0f;
    float _constantScale = 1.0f;
};

} // namespace Engine
