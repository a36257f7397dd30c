#pragma once
// A float curve through keys (time, value, in and out tangents), evaluated with cubic Hermite
// segments. Outside the keys the curve clamps, loops or ping-pongs, chosen separately for the
// side before the first key and the side after the last.
#include <initializer_list>
#include <vector>

namespace Engine {

enum class CurveWrap { Clamp, Loop, PingPong };

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes (value per unit of time) arriving at and leaving the key. An infinite tangent on
    /// either side of a segment makes it a step that holds the left key's value.
    float inTangent = 0;
    float outTangent = 0;
};

class KeyedCurve {
public:
    KeyedCurve() = default;
    /// Keys in any order; duplicates of a time keep the first.
    KeyedCurve(std::initializer_list<CurveKey> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static KeyedCurve Linear(float t0, float v0, float t1, float v1);

    /// Adds a key in time order. Returns its index, or -1 when a key already sits at that time.
    int AddKey(CurveKey key);
    int AddKey(float time, float value) { return AddKey(CurveKey{time, value, 0, 0}); }
    const std::vector<CurveKey>& Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }

    CurveWrap PreWrap() const { return _pre; }
    CurveWrap PostWrap() const { return _post; }
    void SetPreWrap(CurveWrap w) { _pre = w; }
    void SetPostWrap(CurveWrap w) { _post = w; }

    /// Value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float Wrap(float time) const;
    std::vector<CurveKey> _keys;
    CurveWrap _pre = CurveWrap::Clamp;
    CurveWrap _post = CurveWrap::Clamp;
};

}  // namespace Engine
