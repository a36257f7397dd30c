#pragma once
#include "core/SingletonMonoBase.h"

namespace CoreFramework {

/// The single-instance base most of the game uses; adds nothing to SingletonMonoBase.
template <class T>
class SingletonMono : public SingletonMonoBase<T> {};

}  // namespace CoreFramework
