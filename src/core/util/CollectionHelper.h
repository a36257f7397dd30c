#pragma once
// Collection helpers. Two flavours live side by side, as the game's code base has them: the
// framework's (random pick through the game's seedable generator, copies, identity search) and
// the utility namespace's (predicate pick with a generator of its own, checked iteration).
#include <functional>
#include <random>
#include <vector>

#include "platform/EngineError.h"
#include "platform/Random.h"

namespace CoreFramework {

class CollectionHelper {
public:
    /// The element at a uniformly drawn index; throws InvalidOperationError for an empty list.
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) throw Engine::InvalidOperationError("Cannot pick a random item of an empty list");
        return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    /// A new list with the same elements in the same order (a shallow copy).
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return std::vector<T>(list.begin(), list.end());
    }
    template <class Seq, class F>
    static void ForEach(const Seq& sequence, F&& action) {
        for (const auto& item : sequence) action(item);
    }
    template <class Seq>
    static auto ToListCore(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        return std::vector<T>(std::begin(sequence), std::end(sequence));
    }
    /// True when an element is the very same object as `item` (identity, not equal value).
    template <class Seq, class T>
    static bool Contains(const Seq& sequence, const T& item) {
        for (const auto& element : sequence)
            if (&element == &item) return true;
        return false;
    }
    /// For lists of pointers: true when one of them points at `item`.
    template <class T>
    static bool Contains(const std::vector<T*>& sequence, T* item) {
        for (T* element : sequence)
            if (element == item) return true;
        return false;
    }
};

}  // namespace CoreFramework

namespace Orvane::Core::Utility {

class CollectionHelper {
public:
    /// A uniformly drawn element among those that satisfy `predicate` (all when it is empty).
    /// Throws ArgumentNullError("this") for a missing sequence and InvalidOperationError when no
    /// element qualifies.
    template <class T>
    static const T& GetRandomItem(const std::vector<T>* sequence, const std::function<bool(const T&)>& predicate = {}) {
        if (!sequence) throw Engine::ArgumentNullError("this");
        std::vector<const T*> candidates;
        for (const T& item : *sequence)
            if (!predicate || predicate(item)) candidates.push_back(&item);
        if (candidates.empty()) throw Engine::InvalidOperationError("No item satisfies the predicate");
        std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
        return *candidates[pick(Generator())];
    }
    /// Calls `action` on each element when one is given; throws ArgumentNullError("this") for a
    /// missing sequence.
    template <class T>
    static void ForEach(const std::vector<T>* sequence, const std::function<void(const T&)>& action) {
        if (!sequence) throw Engine::ArgumentNullError("this");
        if (!action) return;
        for (const T& item : *sequence) action(item);
    }

private:
    static std::mt19937& Generator() {
        static std::mt19937 generator;
        return generator;
    }
};

}  // namespace Orvane::Core::Utility
