/*
 * Keeps keys sorted by time, no two at the same time, and evaluates the curve between them.
 * Evaluate brings the time into the key range with Wrap, finds the two keys around it and blends
 * their values and tangents.
 */
#include "platform/KeyedCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

KeyedCurve::KeyedCurve(std::initializer_list<CurveKey> keys) {
    for (const CurveKey& k : keys) AddKey(k);
}

KeyedCurve KeyedCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would divide by zero; AddKey then drops the second key, leaving a constant v0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return KeyedCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

int KeyedCurve::AddKey(CurveKey key) {
    auto it =
        std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const CurveKey& k, float t) { return k.time < t; });
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

// Needs at least one key, which Evaluate checks before calling.
float KeyedCurve::Wrap(float time) const {
    float first = _keys.front().time;
    float last = _keys.back().time;
    float len = last - first;
    if (time >= first && time <= last) return time;
    CurveWrap mode = time < first ? _pre : _post;
    if (mode == CurveWrap::Clamp || len <= 0) return std::clamp(time, first, last);
    float u = time - first;
    if (mode == CurveWrap::Loop) {
        u = std::fmod(u, len);
        // fmod keeps the sign of its input: with keys from 0 to 4, time -1 gives -1, then 3.
        if (u < 0) u += len;
        return first + u;
    }
    u = std::fmod(u, 2 * len);
    if (u < 0) u += 2 * len;
    // The second half of the period runs backwards: with keys from 0 to 4, time 5 reads the curve
    // at 3.
    if (u > len) u = 2 * len - u;
    return first + u;
}

float KeyedCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (_keys.size() == 1) return _keys.front().value;
    time = Wrap(time);
    // First key strictly after `time`; the segment is [hi - 1, hi].
    auto hiIt =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    // At exactly the last key's time no later key exists.
    if (hiIt == _keys.end()) return _keys.back().value;
    if (hiIt == _keys.begin()) return _keys.front().value;
    const CurveKey& a = *(hiIt - 1);
    const CurveKey& b = *hiIt;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 range of s. At s = 0.5
    // the four weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace Engine
