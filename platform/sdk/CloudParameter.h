/*
 * Carries a name with a text, integer or floating-point value, and keeps which of the three it
 * was.
 */
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tb::sdk {

// One typed parameter of a cloud analytics event.
struct CloudParameter {
    using Value = std::variant<std::string, long long, double>;

    CloudParameter(std::string parameterName, std::string value)
        : name(std::move(parameterName)), value(std::move(value)) {}
    // The pointer must not be null, since a std::string is built from it.
    CloudParameter(std::string parameterName, const char* value)
        : name(std::move(parameterName)), value(std::string(value)) {}
    CloudParameter(std::string parameterName, long long value)
        : name(std::move(parameterName)), value(value) {}
    // Without this overload an int would convert equally well to long long and to double, and the
    // call would be ambiguous.
    CloudParameter(std::string parameterName, int value)
        : name(std::move(parameterName)), value(static_cast<long long>(value)) {}
    CloudParameter(std::string parameterName, double value) : name(std::move(parameterName)), value(value) {}

    std::string name;
    Value value;
};

}  // namespace tb::sdk
