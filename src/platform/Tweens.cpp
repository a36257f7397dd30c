/*
 * Builds tweens for transforms and for values reached through getters and setters. Each factory
 * wraps its target in an action and passes it to the manager with a duration and a life token.
 * LerpAction serves moves, scales, rotations and plain values, while punches and shakes have their
 * own actions, which add an offset to the value read in Capture and come back to it at the end.
 * Transform tweens keep a bare pointer or reference, so they depend on the game object's life
 * token to stop them once the object is gone.
 */
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/TweenManager.h"

namespace Engine {

namespace {

float Lerp(float a, float b, float e) {
    return a + (b - a) * e;
}
Vec3 Lerp(Vec3 a, Vec3 b, float e) {
    return a + (b - a) * e;
}
Engine::Color Lerp(Engine::Color a, Engine::Color b, float e) {
    return {Lerp(a.r, b.r, e), Lerp(a.g, b.g, e), Lerp(a.b, b.b, e), Lerp(a.a, b.a, e)};
}
Quat Lerp(Quat a, Quat b, float e) {
    return glm::slerp(a, b, e);
}

bool Convert(const TweenValue& v, float& out) {
    if (v.kind != TweenValue::Kind::Float) return false;
    out = v.v.x;
    return true;
}
// A single float fills all three components, so From(0.5f) on a scale tween starts at (0.5, 0.5,
// 0.5). Colours are refused.
bool Convert(const TweenValue& v, Vec3& out) {
    if (v.kind == TweenValue::Kind::Color) return false;
    out = v.kind == TweenValue::Kind::Float ? Vec3(v.v.x) : Vec3(v.v);
    return true;
}
bool Convert(const TweenValue& v, Engine::Color& out) {
    if (v.kind != TweenValue::Kind::Color) return false;
    out = {v.v.x, v.v.y, v.v.z, v.v.w};
    return true;
}
// A rotation's from value is given as Euler angles in degrees.
bool Convert(const TweenValue& v, Quat& out) {
    if (v.kind != TweenValue::Kind::Vec3) return false;
    out = Quat(glm::radians(Vec3(v.v)));
    return true;
}

/// Interpolates a value between a start (read when the tween starts) and an end.
template <class T>
class LerpAction final : public TweenAction {
public:
    LerpAction(std::function<T()> get, std::function<void(T)> set, T end)
        : _get(std::move(get)), _set(std::move(set)), _end(end) {}
    void Capture() override {
        // After a From call the start is already set, and reading here would replace it with the
        // current value.
        if (!_fixed) _start = _get();
    }
    void Apply(float e) override { _set(Lerp(_start, _end, e)); }
    bool FromEnd() override {
        // The current value must be read before _set changes it. With a value of 5 and an end of
        // 10, the tween jumps to 10 and plays to 5.
        T current = _get();
        _start = _end;
        _end = current;
        _fixed = true;
        _set(_start);
        return true;
    }
    bool FromValue(const TweenValue& v) override {
        T start;
        // Converting first leaves the action untouched when the kind does not fit.
        if (!Convert(v, start)) return false;
        _start = start;
        _fixed = true;
        _set(_start);
        return true;
    }

private:
    std::function<T()> _get;
    std::function<void(T)> _set;
    T _start{};
    T _end;
    bool _fixed = false;
};

/// Decaying swing for a punch: `halfWaves` half oscillations whose amplitude falls linearly
/// to 0; the backswings are scaled by elasticity. 0 at both ends.
float PunchWave(float t, int halfWaves, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    float x = t * static_cast<float>(halfWaves);
    // Rounding can bring x up to halfWaves; the cap keeps the last half wave's amplitude above 0.
    // Example: 4 half waves at t 0.375 give x 1.5, k 1 and amplitude 0.75, and with elasticity 0.5
    // the result is -0.375.
    int k = std::min(static_cast<int>(x), halfWaves - 1);
    float amp = 1 - static_cast<float>(k) / static_cast<float>(halfWaves);
    if (k % 2 == 1) amp *= elasticity;
    return std::sin(std::numbers::pi_v<float> * x) * amp;
}

// Adds a decaying swing to the scale read in Capture. PunchWave is 0 at progress 1, so an Apply
// there restores that scale. There is no from form, so From only logs a warning.
class PunchAction final : public TweenAction {
public:
    PunchAction(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity)
        : _t(t), _punch(punch), _elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {
        // `vibrato` counts full swings per second: 10 over 0.5 s gives 10 half waves, plus 1, so
        // 11. The cap applies before rounding to keep the int conversion in range, and the added 1
        // leaves one half wave when vibrato is 0.
        float swings = 2 * static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
        _halfWaves = 1 + static_cast<int>(std::lround(std::min(swings, 10000.0f)));
    }
    void Capture() override { _start = _t.LocalScale(); }
    void Apply(float e) override { _t.SetLocalScale(_start + _punch * PunchWave(e, _halfWaves, _elasticity)); }
    bool UsesDefaultEase() const override { return false; }

private:
    Transform& _t;
    Vec3 _punch;
    float _elasticity;
    int _halfWaves = 1;
    Vec3 _start{0};
};

/// A shake path: rest, a run of displacements, rest again; followed by linear interpolation.
class ShakePath {
public:
    ShakePath(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut)
        : _strength(strength), _randomness(std::clamp(randomness, 0.0f, 180.0f)), _fadeOut(fadeOut) {
        float shakes = static_cast<float>(std::max(vibrato, 0)) * std::max(duration, 0.0f);
        // At least 2 segments leave one displaced key between the two rest keys. Vibrato 10 over
        // 0.5 s gives 5.
        _segments = std::max(2, static_cast<int>(std::lround(std::min(shakes, 10000.0f))));
    }
    // Fills segments + 1 keys, the first and last staying zero. Each new direction is the reverse
    // of the previous one turned by a random angle, which makes the motion go back and forth. With
    // fade-out and 5 segments, the inner keys have 0.8, 0.6, 0.4 and 0.2 of the strength.
    void Build() {
        _keys.assign(static_cast<size_t>(_segments) + 1, Vec3(0));
        Vec3 dir = Project(RandomUnit());
        for (int i = 1; i < _segments; ++i) {
            if (i > 1) dir = Project(Turn(-dir));
            float mag = _fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(_segments) : 1;
            _keys[static_cast<size_t>(i)] = dir * _strength * mag;
        }
    }
    Vec3 At(float t) const {
        if (_keys.empty() || t <= 0 || t >= 1) return Vec3(0);
        float x = t * static_cast<float>(_segments);
        // The cap keeps key i + 1 inside the array. With 4 segments, t 0.375 gives x 1.5, halfway
        // between keys 1 and 2.
        int i = std::min(static_cast<int>(x), _segments - 1);
        float f = x - static_cast<float>(i);
        return Lerp(_keys[static_cast<size_t>(i)], _keys[static_cast<size_t>(i) + 1], f);
    }

private:
    static Vec3 RandomUnit() {
        // Uniform on the sphere: uniform height and uniform angle around the axis.
        float z = Random::Range(-1.0f, 1.0f);
        float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return {r * std::cos(a), r * std::sin(a), z};
    }
    // Directions stay on the axes that shake, so a shake limited to one axis keeps its full
    // strength instead of losing whatever a random 3D direction put on the other axes.
    Vec3 Project(Vec3 dir) const {
        Vec3 mask(_strength.x != 0 ? 1.0f : 0.0f, _strength.y != 0 ? 1.0f : 0.0f, _strength.z != 0 ? 1.0f : 0.0f);
        Vec3 d = dir * mask;
        float len = glm::length(d);
        if (len > 1e-4f) return d / len;
        // Too little was left to normalise, so the first shaking axis is used. With no strength at
        // all the choice does not matter, as Build multiplies by zero.
        if (mask.x != 0) return {1, 0, 0};
        if (mask.y != 0) return {0, 1, 0};
        return {0, 0, 1};
    }
    Vec3 Turn(Vec3 dir) const {
        if (_randomness <= 0) return dir;
        Vec3 axis = glm::cross(dir, RandomUnit());
        // A random vector nearly parallel to `dir` gives no usable axis, and normalising it would
        // divide by almost zero. The fallback crosses with X, or with Y when `dir` is itself close
        // to X.
        if (glm::length(axis) < 1e-4f) axis = glm::cross(dir, std::abs(dir.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
        float angle = glm::radians(Random::Range(-_randomness, _randomness));
        return glm::normalize(glm::angleAxis(angle, glm::normalize(axis)) * dir);
    }

    Vec3 _strength;
    float _randomness;
    bool _fadeOut;
    int _segments = 2;
    std::vector<Vec3> _keys;
};

// Offsets the local position along a path built anew in Capture. Each Apply sets start plus
// offset, so offsets do not pile up and progress 1 restores the start; other writes to the
// position during the shake are overwritten.
class ShakePositionAction final : public TweenAction {
public:
    ShakePositionAction(Transform& t, ShakePath path) : _t(t), _path(std::move(path)) {}
    void Capture() override {
        _start = _t.LocalPosition();
        _path.Build();
    }
    void Apply(float e) override { _t.SetLocalPosition(_start + _path.At(e)); }
    bool UsesDefaultEase() const override { return false; }

private:
    Transform& _t;
    ShakePath _path;
    Vec3 _start{0};
};

// Works like ShakePositionAction, but reads the path as Euler angles in degrees. The offset is
// multiplied on the right, so it turns about the object's own axes.
class ShakeRotationAction final : public TweenAction {
public:
    ShakeRotationAction(Transform& t, ShakePath path) : _t(t), _path(std::move(path)) {}
    void Capture() override {
        _start = _t.LocalRotation();
        _path.Build();
    }
    void Apply(float e) override { _t.SetLocalRotation(_start * Quat(glm::radians(_path.At(e)))); }
    bool UsesDefaultEase() const override { return false; }

private:
    Transform& _t;
    ShakePath _path;
    Quat _start{1, 0, 0, 0};
};

// With `bound` true, an empty `life` counts as expired and ends the tween at the next update.
template <class T>
Tween Make(std::function<T()> get, std::function<void(T)> set, T to, float duration, std::weak_ptr<const char> life,
           bool bound = true) {
    return TweenManager::Instance().Create(std::make_unique<LerpAction<T>>(std::move(get), std::move(set), to),
                                           duration, std::move(life), bound);
}

// Ties the tween to the game object's life token, which the manager checks before each render; the
// actions hold the transform by reference or pointer and rely on this.
Tween OnTransform(Transform& t, std::unique_ptr<TweenAction> action, float duration) {
    return TweenManager::Instance().Create(std::move(action), duration, t.GetGameObject().LifeToken(), true);
}

template <class T>
Tween TransformLerp(Transform& t, std::function<T()> get, std::function<void(T)> set, T to, float duration) {
    return OnTransform(t, std::make_unique<LerpAction<T>>(std::move(get), std::move(set), to), duration);
}

// Reads the whole position again on each write and changes one component, so tweens on different
// axes of the same transform can run together. `axis` is 0, 1 or 2 for x, y or z.
Tween Axis(Transform& t, int axis, bool local, float to, float duration) {
    Transform* p = &t;
    auto get = [p, axis, local] { return (local ? p->LocalPosition() : p->Position())[axis]; };
    auto set = [p, axis, local](float v) {
        Vec3 pos = local ? p->LocalPosition() : p->Position();
        pos[axis] = v;
        if (local)
            p->SetLocalPosition(pos);
        else
            p->SetPosition(pos);
    };
    return TransformLerp<float>(t, get, set, to, duration);
}

// Interpolates the three angles as plain numbers, so a full turn is possible: from 0 to 360 passes
// through 180, whereas as quaternions both ends are the same rotation.
Tween EulerRotation(Transform& t, bool local, Vec3 to, float duration) {
    Transform* p = &t;
    return TransformLerp<Vec3>(
        t, [p, local] { return local ? p->LocalEulerAngles() : p->EulerAngles(); },
        [p, local](Vec3 v) { local ? p->SetLocalEulerAngles(v) : p->SetEulerAngles(v); }, to, duration);
}

}  // namespace

Tween Tweens::Move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return TransformLerp<Vec3>(
        t, [p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, to, duration);
}

Tween Tweens::MoveLocal(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return TransformLerp<Vec3>(
        t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, to, duration);
}

Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return Axis(t, 0, false, to, duration);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return Axis(t, 1, false, to, duration);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return Axis(t, 2, false, to, duration);
}
Tween Tweens::MoveLocalX(Transform& t, float to, float duration) {
    return Axis(t, 0, true, to, duration);
}
Tween Tweens::MoveLocalY(Transform& t, float to, float duration) {
    return Axis(t, 1, true, to, duration);
}
Tween Tweens::MoveLocalZ(Transform& t, float to, float duration) {
    return Axis(t, 2, true, to, duration);
}

Tween Tweens::Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return TransformLerp<Vec3>(
        t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, to, duration);
}

Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3(uniform), duration);
}

Tween Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return OnTransform(t, std::make_unique<PunchAction>(t, punch, duration, vibrato, elasticity), duration);
}

Tween Tweens::Rotate(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Euler) return EulerRotation(t, false, eulerDegrees, duration);
    return Rotate(t, Quat(glm::radians(eulerDegrees)), duration);
}

// Slerp takes the shorter way round and expects unit quaternions, hence the normalised end.
Tween Tweens::Rotate(Transform& t, Quat to, float duration) {
    Transform* p = &t;
    return TransformLerp<Quat>(
        t, [p] { return p->Rotation(); }, [p](Quat q) { p->SetRotation(q); }, glm::normalize(to), duration);
}

Tween Tweens::RotateLocal(Transform& t, Vec3 eulerDegrees, float duration, RotateMode mode) {
    if (mode == RotateMode::Euler) return EulerRotation(t, true, eulerDegrees, duration);
    return RotateLocal(t, Quat(glm::radians(eulerDegrees)), duration);
}

Tween Tweens::RotateLocal(Transform& t, Quat to, float duration) {
    Transform* p = &t;
    return TransformLerp<Quat>(
        t, [p] { return p->LocalRotation(); }, [p](Quat q) { p->SetLocalRotation(q); }, glm::normalize(to), duration);
}

Tween Tweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return OnTransform(
        t, std::make_unique<ShakePositionAction>(t, ShakePath(strength, duration, vibrato, randomness, fadeOut)),
        duration);
}

Tween Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return OnTransform(
        t, std::make_unique<ShakeRotationAction>(t, ShakePath(strength, duration, vibrato, randomness, fadeOut)),
        duration);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vec3(strength), vibrato, randomness, fadeOut);
}

// `value` is read and written through the bare pointer, so `life` must expire no later than the
// float it points to.
Tween Tweens::Float(float* value, float to, float duration, std::weak_ptr<const char> life) {
    return Make<float>([value] { return *value; }, [value](float v) { *value = v; }, to, duration, std::move(life));
}

Tween Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    std::weak_ptr<const char> life) {
    return Make<float>(std::move(get), std::move(set), to, duration, std::move(life));
}

// Created unbound, so the empty token is not checked. Whatever the functions capture has to stay
// valid until the tween finishes, is killed or a link set with SetLink expires.
Tween Tweens::Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return Make<float>(std::move(get), std::move(set), to, duration, {}, false);
}

Tween Tweens::Vector(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration,
                     std::weak_ptr<const char> life) {
    return Make<Vec3>(std::move(get), std::move(set), to, duration, std::move(life));
}

Tween Tweens::Color(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, Engine::Color to,
                    float duration, std::weak_ptr<const char> life) {
    return Make<Engine::Color>(std::move(get), std::move(set), to, duration, std::move(life));
}

Tween Tweens::Alpha(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    std::weak_ptr<const char> life) {
    return Make<float>(std::move(get), std::move(set), to, duration, std::move(life));
}

// Reads the colour afresh for each write and replaces alpha alone, so changes made to red, green
// and blue meanwhile are kept.
Tween Tweens::ColorAlpha(std::function<Engine::Color()> get, std::function<void(Engine::Color)> set, float to,
                         float duration, std::weak_ptr<const char> life) {
    auto readAlpha = [get] { return get().a; };
    auto writeAlpha = [get, set](float a) {
        Engine::Color c = get();
        c.a = a;
        set(c);
    };
    return Make<float>(readAlpha, writeAlpha, to, duration, std::move(life));
}

Sequence Tweens::NewSequence() {
    return TweenManager::Instance().CreateSequence();
}
void Tweens::KillAll(bool complete) {
    // Uses Current so that a call with no manager running does not create one.
    if (TweenManager* m = TweenManager::Current()) m->KillAll(complete);
}
void Tweens::SetCapacity(int tweeners, int sequences) {
    TweenManager::Instance().SetCapacity(tweeners, sequences);
}

}  // namespace Engine
