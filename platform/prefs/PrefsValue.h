#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace tb {

// The stored type tag; the numbers are written to disk, so never renumber them.
enum class PrefsType : std::uint8_t { Int = 1, Float = 2, String = 3 };

// The variant's index order matches PrefsType - 1.
using PrefsValue = std::variant<int, float, std::string>;

inline PrefsType TypeOf(const PrefsValue& value) {
    return static_cast<PrefsType>(value.index() + 1);
}

struct PrefsKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Looked up by string_view without building a std::string per read.
using PrefsMap = std::unordered_map<std::string, PrefsValue, PrefsKeyHash, std::equal_to<>>;

}  // namespace tb
