#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace tb {

// Appends the text form of each part to `out`. Strings are copied, numbers go through
// std::to_chars (shortest round-trip form for floats, so 0.1f prints "0.1"), bools print
// "true"/"false", enums print their underlying number and any type with a ToString() member
// prints that.
template <class... Parts>
void StrAppend(std::string& out, const Parts&... parts);

// Concatenates parts into a new string: Str("popped ", count, " of ", total).
template <class... Parts>
std::string Str(const Parts&... parts) {
    std::string out;
    StrAppend(out, parts...);
    return out;
}

namespace detail {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

template <class T>
void AppendNumber(std::string& out, T value) {
    // Large enough for any integer and for the shortest form of any double.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, result.ptr);
}

template <class T>
void AppendPart(std::string& out, const T& part) {
    if constexpr (std::is_same_v<T, bool>) {
        out.append(part ? "true" : "false");
    } else if constexpr (std::is_same_v<T, char>) {
        out.push_back(part);
    } else if constexpr (std::is_enum_v<T>) {
        AppendNumber(out, static_cast<std::underlying_type_t<T>>(part));
    } else if constexpr (std::is_arithmetic_v<T>) {
        AppendNumber(out, part);
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        out.append(part != nullptr ? std::string_view(part) : std::string_view("(null)"));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out.append(std::string_view(part));
    } else if constexpr (HasToString<T>) {
        out.append(std::string_view(part.ToString()));
    } else {
        static_assert(sizeof(T) == 0, "tb::Str cannot print this type");
    }
}

}  // namespace detail

template <class... Parts>
void StrAppend(std::string& out, const Parts&... parts) {
    (detail::AppendPart(out, parts), ...);
}

}  // namespace tb
