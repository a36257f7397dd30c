#pragma once
// Errors that end the engine callback in which they are raised. The frame driver catches them
// around every callback and logs them; the frame goes on.
#include <stdexcept>
#include <string>

namespace Engine {

class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class KeyNotFoundError : public EngineError {
public:
    using EngineError::EngineError;
};
class InvalidCastError : public EngineError {
public:
    using EngineError::EngineError;
};
class NullReferenceError : public EngineError {
public:
    using EngineError::EngineError;
};
class DuplicateKeyError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace Engine
