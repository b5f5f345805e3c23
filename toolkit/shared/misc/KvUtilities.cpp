/*
 * Implements the toolkit's stateless helpers, apart from the wait objects, which are cached for
 * the life of the process. The text tests come in two kinds: the letter tests look at single bytes
 * and know only ASCII letters, while the white space test decodes UTF-8 first. The material
 * getters read a material, but the setters write to a property block, so a value that was set does
 * not show up in the getters that take a material.
 */
#include "toolkit/shared/misc/KvUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/util/Format.h"
#include "engine/util/Numbers.h"
#include "toolkit/shared/game_manager/KvGameManager.h"
#include "toolkit/shared/misc/KvConstants.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

// Exact float values as keys: 0.5 and 0.50001 are two entries.
template <class Wait> const Wait& Cached(float seconds) {
    // Each Wait type gets its own map, so scaled and realtime waits of equal length stay apart.
    // Nothing is ever erased, which keeps the returned references valid, but a caller that passes
    // ever new durations makes the map grow.
    static std::unordered_map<std::uint32_t, std::unique_ptr<const Wait>> cache;
    auto& slot = cache[std::bit_cast<std::uint32_t>(seconds)];
    if (!slot)
        slot = std::make_unique<const Wait>(seconds);
    return *slot;
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Decodes one UTF-8 code point at i and moves i past it; malformed bytes read as themselves.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xE2 gives 2, and a plain ASCII byte gives 0.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The sequence would run past the end of the text, so only its lead byte is consumed and
    // nothing beyond the view is read.
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return c;
    }
    // Keeps the payload bits of the lead byte; the loop adds six more for each following byte. E2
    // 80 83 gives 0x2, then 0x80, then 0x2003, which counts as white space.
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
        const unsigned char cc = static_cast<unsigned char>(s[i]);
        // i stays on the byte that broke the sequence, so the next call decodes it on its own. In
        // E2 41 42 the first call returns 0xE2 and the second returns "A".
        if ((cc & 0xC0) != 0x80)
            return c;
        cp = (cp << 6) | (cc & 0x3F);
    }
    return cp;
}

bool IsUnicodeWhiteSpace(char32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F ||
           cp == 0x3000;
}

} // namespace

const Engine::WaitForSeconds& KvUtilities::GetWaitForSeconds(float waitTime) {
    return Cached<Engine::WaitForSeconds>(waitTime);
}

const Engine::WaitForSecondsRealtime& KvUtilities::GetWaitForSecondsRealtime(float waitTime) {
    return Cached<Engine::WaitForSecondsRealtime>(waitTime);
}

std::string KvUtilities::Shorthand(double x) {
    static constexpr std::array<std::string_view, 12> suffixes = {"",   "K", "M",  "B", "T", "Q",
                                                                  "Qt", "S", "St", "O", "N", "D"};
    std::size_t index = 0;
    // The limit of 11 is the last suffix's index; it keeps the lookup inside the table and also
    // ends the loop for infinity. 2345678 becomes 2345.678, then 2.345678 with index 2, and is
    // shown as "2.35M".
    while (x >= 1000.0 && index < 11) {
        x /= 1000.0;
        ++index;
    }
    // Doubles of this size have no fractional digits left, so there is nothing to round, and the
    // multiplication by 100 is kept away from huge values.
    if (std::abs(x) < 1e16)
        x = Engine::Numbers::RoundHalfToEven(x * 100.0) / 100.0;
    return Engine::Format("{0}", x) + std::string(suffixes[index]);
}

bool KvUtilities::ContainSpaces(std::string_view text) {
    // The loop has no step of its own: NextCodePoint always moves i by at least one byte, and that
    // is what ends it.
    for (std::size_t i = 0; i < text.size();)
        if (IsUnicodeWhiteSpace(NextCodePoint(text, i)))
            return true;
    return false;
}

// Accented and other non-ASCII letters do not count, because their UTF-8 bytes all lie outside a-z
// and A-Z.
bool KvUtilities::ContainLetters(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); });
}

bool KvUtilities::ContainOnlyLetters(std::string_view text) {
    // "$" also matches before one final line feed, as regular expressions have it.
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    // Checked after the cut, so both an empty text and a lone line feed fail. "Bob" with one final
    // line feed passes, with two it does not.
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](char c) { return IsAsciiLetter(static_cast<unsigned char>(c)); });
}

bool KvUtilities::StartsWithLetter(std::string_view text) {
    return !text.empty() && IsAsciiLetter(static_cast<unsigned char>(text.front()));
}

// Keeps the order and drops everything else: "a1-b2" gives "ab", and a text without ASCII letters
// gives an empty string.
std::string KvUtilities::ExtractLetters(std::string_view text) {
    std::string out;
    for (char c : text)
        if (IsAsciiLetter(static_cast<unsigned char>(c)))
            out.push_back(c);
    return out;
}

std::vector<Engine::GameObject*> KvUtilities::TagFilter(const std::vector<Engine::GameObject*>& objects,
                                                        std::string_view tag) {
    // The set drops repeated pointers, and its iteration order is what makes the result's order
    // unspecified. Null entries are skipped.
    std::unordered_set<Engine::GameObject*> set;
    for (Engine::GameObject* g : objects)
        if (g && g->Tag() == tag)
            set.insert(g);
    return {set.begin(), set.end()};
}

// A balance exactly equal to the requirement is enough.
bool KvUtilities::PointsFilter(float requiredPoints) {
    return !(requiredPoints > static_cast<float>(KvGameManager::Points()));
}

std::vector<Engine::GameObject*> KvUtilities::SortByDistance(std::vector<Engine::GameObject*>& objects,
                                                             const Engine::Transform& referencePoint) {
    const glm::vec3 ref = referencePoint.Position();
    // The comparison dereferences both elements, so the list must hold no null pointers. Objects
    // at equal distance may come out in either order.
    std::sort(objects.begin(), objects.end(), [&](Engine::GameObject* a, Engine::GameObject* b) {
        return glm::distance(a->GetTransform().Position(), ref) <
               glm::distance(b->GetTransform().Position(), ref);
    });
    return objects;
}

glm::vec3 KvUtilities::CalculateBezierPoint(std::span<const glm::vec3> positions, float t) {
    if (positions.size() < 4) {
        Engine::Log::Error(Engine::Format("KvUtilities.CalculateBezierPoint needs four positions, not {0}",
                                          static_cast<int>(positions.size())));
        return positions.empty() ? glm::vec3(0.0f) : positions.back();
    }
    // glm::mix extrapolates outside this range, so without the clamp the point would run past P0
    // or P3.
    t = std::clamp(t, 0.0f, 1.0f);
    const glm::vec3 p0 = positions[0], p1 = positions[1], p2 = positions[2], p3 = positions[3];
    // D lies beyond P2, on the side away from P3: the curve swings out before it comes in to P3.
    std::array<glm::vec3, 5> points{p0, p0 + (2.0f / 3.0f) * (p1 - p0), p1 + 0.5f * (p2 - p1),
                                    p2 - (2.0f / 3.0f) * (p3 - p2), p3};
    // De Casteljau's scheme: each pass blends neighbours and leaves one point fewer, until one
    // remains. Working in place is fine because points[i + 1] is read before its own turn to be
    // overwritten. On one axis, positions 0, 3, 6, 9 give the control points 0, 2, 4.5, 4, 9; at t
    // = 0.5 the passes start with 1, 3.25, 4.25, 6.5 and end at 3.75.
    for (std::size_t count = points.size(); count > 1; --count)
        for (std::size_t i = 0; i + 1 < count; ++i)
            points[i] = glm::mix(points[i], points[i + 1], t);
    return points[0];
}

std::string KvUtilities::GetBaseTexture(const Engine::Material& m) {
    return m.GetTexture(KvConstants::MaterialConstants::ShaderIds::BaseMap());
}
std::string KvUtilities::GetEmissionTexture(const Engine::Material& m) {
    return m.GetTexture(KvConstants::MaterialConstants::ShaderIds::EmissionMap());
}
Engine::Color KvUtilities::GetBaseColor(const Engine::Material& m) {
    return m.GetColor(KvConstants::MaterialConstants::ShaderIds::BaseColor());
}
Engine::Color KvUtilities::GetEmissionColor(const Engine::Material& m) {
    return m.GetColor(KvConstants::MaterialConstants::ShaderIds::EmissionColor());
}
// Derived from the emission color, not read from the EmissionIntensity property: the largest of
// red, green and blue counts and alpha is ignored. A color of 0.2, 1.5, 0.4 gives 1.5.
float KvUtilities::GetEmissionIntensity(const Engine::Material& m) {
    const Engine::Color c = GetEmissionColor(m);
    return std::max({c.r, c.g, c.b});
}
bool KvUtilities::IsEmissionEnabled(const Engine::Material& m) {
    return m.IsKeywordEnabled(std::string(KvConstants::MaterialConstants::Keywords::Emission));
}
// Reads the float that EnableEmission and DisableEmission write; anything but zero means on. The
// overload for materials asks for the keyword instead, so the two can give different answers for
// the same object.
bool KvUtilities::IsEmissionEnabled(const Engine::MaterialPropertyBlock& b) {
    return b.GetFloat(KvConstants::MaterialConstants::ShaderIds::EmissionEnabled()) != 0.0f;
}
void KvUtilities::SetBaseTexture(Engine::MaterialPropertyBlock& b, const std::string& t) {
    b.SetTexture(KvConstants::MaterialConstants::ShaderIds::BaseMap(), t);
}
void KvUtilities::SetEmissionTexture(Engine::MaterialPropertyBlock& b, const std::string& t) {
    b.SetTexture(KvConstants::MaterialConstants::ShaderIds::EmissionMap(), t);
}
void KvUtilities::SetBaseColor(Engine::MaterialPropertyBlock& b, const Engine::Color& c) {
    b.SetColor(KvConstants::MaterialConstants::ShaderIds::BaseColor(), c);
}
void KvUtilities::SetEmissionColor(Engine::MaterialPropertyBlock& b, const Engine::Color& c) {
    b.SetColor(KvConstants::MaterialConstants::ShaderIds::EmissionColor(), c);
}
// Changes only the given block; the keyword on the material stays as it was.
void KvUtilities::EnableEmission(Engine::MaterialPropertyBlock& b) {
    b.SetFloat(KvConstants::MaterialConstants::ShaderIds::EmissionEnabled(), 1.0f);
}
void KvUtilities::DisableEmission(Engine::MaterialPropertyBlock& b) {
    b.SetFloat(KvConstants::MaterialConstants::ShaderIds::EmissionEnabled(), 0.0f);
}
