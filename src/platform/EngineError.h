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
/// A required argument was missing; the message names the parameter.
class ArgumentNullError : public EngineError {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : EngineError("Value cannot be null. (Parameter '" + parameter + "')"), _parameter(parameter) {}
    const std::string& ParamName() const { return _parameter; }

private:
    std::string _parameter;
};
/// An operation called in a state that does not allow it (an empty queue's front, say).
class InvalidOperationError : public EngineError {
public:
    using EngineError::EngineError;
};

}  // namespace Engine
