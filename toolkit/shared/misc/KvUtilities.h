// KvUtilities: small shared helpers of the toolkit: cached wait objects for routines, the number
// shorthand of points and cost labels, letter tests for user names, filters and sorts over scene
// objects, material property helpers for the selection effects, and the bezier flight's curve point.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/SharedText.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
class Material;
class MaterialPropertyBlock;
struct Color;
} // namespace Engine

class KvUtilities {
public:
    // One wait object per exact duration, shared by every routine that asks for it.
    [[nodiscard]] static const Engine::WaitForSeconds& GetWaitForSeconds(float waitTime);
    [[nodiscard]] static const Engine::WaitForSecondsRealtime& GetWaitForSecondsRealtime(float waitTime);

    // 1500 -> "1.5K", 1234567 -> "1.23M"; two decimals, ties to even, in the current culture.
    template <class T> [[nodiscard]] static std::string ConvertNumberToShorthand(T number) {
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double>) {
            return Shorthand(static_cast<double>(number));
        } else {
            throw std::invalid_argument("Unsupported number type.");
        }
    }

    [[nodiscard]] static bool ContainSpaces(std::string_view text);
    [[nodiscard]] static bool ContainLetters(std::string_view text);
    [[nodiscard]] static bool ContainOnlyLetters(std::string_view text);
    [[nodiscard]] static bool StartsWithLetter(std::string_view text);
    [[nodiscard]] static std::string ExtractLetters(std::string_view text);
    [[nodiscard]] static bool IsNullOrEmpty(const Engine::SharedText& text) { return text.IsNullOrEmpty(); }
    [[nodiscard]] static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // The distinct objects with this tag; the order is not the input's.
    [[nodiscard]] static std::vector<Engine::GameObject*>
    TagFilter(const std::vector<Engine::GameObject*>& objects, std::string_view tag);
    // True when the toolkit's points cover the requirement.
    [[nodiscard]] static bool PointsFilter(float requiredPoints);
    // Sorts in place by distance from the reference, nearest first, and returns a copy.
    static std::vector<Engine::GameObject*> SortByDistance(std::vector<Engine::GameObject*>& objects,
                                                           const Engine::Transform& referencePoint);
    // Not stable: equal elements may change order.
    template <class T>
    static void Sort(std::vector<T>& list, const std::function<int(const T&, const T&)>& comparison) {
        std::sort(list.begin(), list.end(), [&](const T& a, const T& b) { return comparison(a, b) < 0; });
    }

    // The point at t (clamped to [0, 1]) of the curve through the first four positions P0..P3: the
    // quartic bezier of P0, P0 + 2/3 (P1 - P0), the midpoint of P1 and P2, P2 - 2/3 (P3 - P2) and P3. It
    // starts at P0 and ends at P3; further positions are not read. Fewer than four positions write an
    // error line and answer the last one given (the origin for none).
    [[nodiscard]] static glm::vec3 CalculateBezierPoint(std::span<const glm::vec3> positions, float t);

    // Material and property-block helpers.
    [[nodiscard]] static std::string GetBaseTexture(const Engine::Material& material);
    [[nodiscard]] static std::string GetEmissionTexture(const Engine::Material& material);
    [[nodiscard]] static Engine::Color GetBaseColor(const Engine::Material& material);
    [[nodiscard]] static Engine::Color GetEmissionColor(const Engine::Material& material);
    [[nodiscard]] static float GetEmissionIntensity(const Engine::Material& material);
    [[nodiscard]] static bool IsEmissionEnabled(const Engine::Material& material);
    [[nodiscard]] static bool IsEmissionEnabled(const Engine::MaterialPropertyBlock& propertyBlock);
    static void SetBaseTexture(Engine::MaterialPropertyBlock& propertyBlock, const std::string& texture);
    static void SetEmissionTexture(Engine::MaterialPropertyBlock& propertyBlock, const std::string& texture);
    static void SetBaseColor(Engine::MaterialPropertyBlock& propertyBlock, const Engine::Color& color);
    static void SetEmissionColor(Engine::MaterialPropertyBlock& propertyBlock, const Engine::Color& color);
    static void EnableEmission(Engine::MaterialPropertyBlock& propertyBlock);
    static void DisableEmission(Engine::MaterialPropertyBlock& propertyBlock);

private:
    static std::string Shorthand(double x);
};
