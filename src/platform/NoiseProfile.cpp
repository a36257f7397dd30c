/*
 * Reads layered noise curves from JSON and evaluates them as smooth, repeatable motion. FromJson
 * fills the axis lists through ReadAxes, and Evaluate sums GradientNoise over an axis's layers.
 * The slopes come from an integer hash, so the same time and seed give the same value and no state
 * is kept.
 */
#include "platform/NoiseProfile.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/EngineError.h"
#include "platform/Resources.h"

namespace Engine {
namespace {

// Appends to `out`; an absent group or axis leaves its list empty, which Evaluate turns into 0.
void ReadAxes(const nlohmann::json& j, const char* group, std::array<std::vector<NoiseLayer>, 3>& out) {
    if (!j.contains(group)) return;
    const auto& g = j.at(group);
    if (!g.is_object()) throw EngineError(fmt::format("Noise profile: \"{}\" must be an object", group));
    const char* axes[3] = {"x", "y", "z"};
    for (int a = 0; a < 3; ++a) {
        if (!g.contains(axes[a])) continue;
        const auto& list = g.at(axes[a]);
        if (!list.is_array())
            throw EngineError(fmt::format("Noise profile: \"{}.{}\" must be a list of layers", group, axes[a]));
        for (const auto& layer : list) {
            // A missing key falls back to a null JSON value, which is not a number, so absent and
            // mistyped entries meet the same error.
            if (!layer.is_object() || !layer.value("frequency", nlohmann::json()).is_number() ||
                !layer.value("amplitude", nlohmann::json()).is_number())
                throw EngineError(
                    fmt::format("Noise profile: each layer of \"{}.{}\" needs numeric \"frequency\" and \"amplitude\"",
                                group, axes[a]));
            out[a].push_back({layer["frequency"].get<float>(), layer["amplitude"].get<float>()});
        }
    }
}

unsigned Hash(int i, unsigned seed) {
    unsigned h = static_cast<unsigned>(i) * 0x27d4eb2dU ^ (seed * 0x9E3779B9U + 0x165667b1U);
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

// The low 16 bits, 0 to 65535, map to a slope from -1 to 1.
float Gradient(int i, unsigned seed) {
    return static_cast<float>(Hash(i, seed) & 0xFFFF) / 32767.5f - 1.0f;
}

}  // namespace

NoiseProfile NoiseProfile::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw EngineError("Noise profile must be a JSON object");
    NoiseProfile p;
    ReadAxes(j, "position", p.position);
    ReadAxes(j, "rotation", p.rotation);
    return p;
}

std::shared_ptr<const NoiseProfile> NoiseProfile::Load(std::string_view resourcePath) {
    return std::make_shared<const NoiseProfile>(FromJson(Resources::LoadJson(resourcePath)));
}

float NoiseProfile::GradientNoise(float t, unsigned seed) {
    // 1D Perlin noise: random slopes at the integers, blended with the quintic fade.
    float fl = std::floor(t);
    int i = static_cast<int>(fl);
    float f = t - fl;
    // At f = 0.5 with slopes 1 and -1, a and b are both 0.5, so the result is 1, the largest
    // possible. At whole t it is 0.
    float a = Gradient(i, seed) * f;
    float b = Gradient(i + 1, seed) * (f - 1.0f);
    float u = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // The 1D range is [-0.5, 0.5]; scale to [-1, 1].
    return 2.0f * (a + (b - a) * u);
}

Vec3 NoiseProfile::Evaluate(const std::array<std::vector<NoiseLayer>, 3>& axes, double t, unsigned seed) {
    Vec3 out{0, 0, 0};
    for (int a = 0; a < 3; ++a) {
        float sum = 0;
        // Seed 1 starts the axes at 7, 108 and 209, and each layer takes the next number, so
        // layers of equal frequency do not move in step.
        unsigned layerSeed = seed * 7u + static_cast<unsigned>(a) * 101u;
        for (const auto& layer : axes[a]) {
            // Wrap the phase so that long sessions keep float precision.
            double phase = std::fmod(t * layer.frequency, 65536.0);
            // The noise is 0 at whole phases, so the wrap at 65536 makes no jump.
            sum += layer.amplitude * GradientNoise(static_cast<float>(phase), layerSeed++);
        }
        out[a] = sum;
    }
    return out;
}

}  // namespace Engine
