#pragma once
// A component that exists once per level scene and is found through the ServiceProvider.
#include <string>

#include "core/TypeName.h"
#include "platform/Component.h"

namespace CoreFramework {

class Service : public Engine::Component {
public:
    /// The key the service is registered under: the simple name of its concrete class.
    virtual std::string GetServiceName() const { return SimpleTypeName(typeid(*this)); }
};

}  // namespace CoreFramework
