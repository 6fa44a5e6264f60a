#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tb {

using Json = nlohmann::json;
// Keeps members in insertion order, for records whose written form must list fields in a
// fixed order (the save record).
using OrderedJson = nlohmann::ordered_json;

// Never throws. On malformed text gives nothing and, when `error` is given, a one-line reason
// with the byte position.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// Never throws: invalid UTF-8 inside strings is written as U+FFFD. indent < 0 gives one line.
std::string DumpJson(const Json& value, int indent = -1);
std::string DumpJson(const OrderedJson& value, int indent = -1);

// Strict reads: a value is taken only when its JSON type matches the target, and then `out` is
// assigned as a whole; otherwise `out` keeps its value and the call returns false. The rules:
//   bool            JSON true/false only (not 0/1, not "true")
//   integers        JSON integers that fit the target type (not 2.0, not "2")
//   float, double   any JSON number
//   std::string     JSON strings only
//   enums           like their underlying integer
//   std::vector     arrays whose every element reads by these rules
//   std::map<std::string, T>   objects whose every member reads by these rules
//   std::optional   null gives nullopt, anything else reads as the contained type
//   Json            anything
//   records         JSON objects, through their from_json (see TB_JSON_FIELDS); any other type
//                   with a from_json is read through it, and a type error there reads as false
template <class BasicJsonType, class T>
bool ReadJsonValue(const BasicJsonType& value, T& out);

// Reads member `key` of `object` by the rules of ReadJsonValue. False, with `out` untouched,
// when `object` is not an object, the member is missing or it has the wrong type.
template <class BasicJsonType, class T>
bool ReadJsonField(const BasicJsonType& object, const char* key, T& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    return ReadJsonValue(*it, out);
}

namespace detail {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// Every flavour of the JSON value type (plain and ordered).
template <class T>
using IsBasicJson = nlohmann::detail::is_basic_json<T>;

// The JSON library has no conversion for std::optional, so record members get one here.
template <class BasicJsonType, class T>
void WriteJsonValue(BasicJsonType& slot, const T& value) {
    if constexpr (IsStdOptional<T>::value) {
        if (value) {
            slot = *value;
        } else {
            slot = nullptr;
        }
    } else {
        slot = value;
    }
}

template <class T, class BasicJsonType>
bool ReadInteger(const BasicJsonType& value, T& out) {
    if (value.is_number_unsigned()) {
        auto number = value.template get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        out = static_cast<T>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.template get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<T>::max())
                return false;
        } else {
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
                return false;
        }
        out = static_cast<T>(number);
        return true;
    }
    return false;
}

}  // namespace detail

template <class BasicJsonType, class T>
bool ReadJsonValue(const BasicJsonType& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!detail::ReadInteger(value, number)) return false;
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        out = value.template get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.template get_ref<const std::string&>();
        return true;
    } else if constexpr (detail::IsBasicJson<T>::value) {
        out = T(value);
        return true;
    } else if constexpr (detail::IsStdOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type item{};
        if (!ReadJsonValue(value, item)) return false;
        out = std::move(item);
        return true;
    } else if constexpr (detail::IsStdVector<T>::value) {
        if (!value.is_array()) return false;
        T items;
        items.reserve(value.size());
        for (const auto& element : value) {
            typename T::value_type item{};
            if (!ReadJsonValue(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!value.is_object()) return false;
        T items;
        for (auto it = value.begin(); it != value.end(); ++it) {
            typename T::mapped_type item{};
            if (!ReadJsonValue(it.value(), item)) return false;
            items.emplace(it.key(), std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        // Records keep the current values of members the text lacks, so read into a copy.
        T copy = out;
        try {
            value.get_to(copy);
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        out = std::move(copy);
        return true;
    }
}

}  // namespace tb

// TB_JSON_FIELDS(Type, a, b, c) declares a record's JSON form once. Put it in the record's
// namespace, after the struct:
//
//     struct PlayerInfo {
//         bool isfirstplay = true;
//         int seasonumber = 0;
//     };
//     TB_JSON_FIELDS(PlayerInfo, isfirstplay, seasonumber);
//
// It defines to_json and from_json for tb::Json and tb::OrderedJson alike. Writing lists the
// members in the order given (visible with OrderedJson). Reading needs a JSON object (anything
// else reads as a type error through ReadJsonValue), keeps the current value of each member that
// is missing or of the wrong type (see ReadJsonValue), and ignores unknown members. Members may
// themselves be records, vectors or maps; std::optional members are written as null when empty
// (optionals inside containers are not supported).
#define TB_JSON_FIELDS(Type, ...)                                                                  \
    template <class BasicJsonType,                                                                 \
              std::enable_if_t<::tb::detail::IsBasicJson<BasicJsonType>::value, int> = 0>          \
    void to_json(BasicJsonType& tbJson, const Type& tbRecord) {                                    \
        tbJson = BasicJsonType::object();                                                          \
        (void)tbRecord;                                                                            \
        TB_JSON_FOR_EACH(TB_JSON_WRITE_MEMBER, __VA_ARGS__)                                        \
    }                                                                                              \
    template <class BasicJsonType,                                                                 \
              std::enable_if_t<::tb::detail::IsBasicJson<BasicJsonType>::value, int> = 0>          \
    void from_json(const BasicJsonType& tbJson, Type& tbRecord) {                                  \
        if (!tbJson.is_object()) {                                                                 \
            throw BasicJsonType::type_error::create(302, "a record needs a JSON object", &tbJson); \
        }                                                                                          \
        (void)tbRecord;                                                                            \
        TB_JSON_FOR_EACH(TB_JSON_READ_MEMBER, __VA_ARGS__)                                         \
    }                                                                                              \
    static_assert(true, "TB_JSON_FIELDS ends with a semicolon")

#define TB_JSON_WRITE_MEMBER(member) ::tb::detail::WriteJsonValue(tbJson[#member], tbRecord.member);
#define TB_JSON_READ_MEMBER(member) ::tb::ReadJsonField(tbJson, #member, tbRecord.member);

// Applies `macro` to each argument; the nested rescans allow up to 64 members.
#define TB_JSON_FOR_EACH(macro, ...) __VA_OPT__(TB_JSON_EXPAND(TB_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define TB_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(TB_JSON_FOR_EACH_AGAIN TB_JSON_PARENS(macro, __VA_ARGS__))
#define TB_JSON_FOR_EACH_AGAIN() TB_JSON_FOR_EACH_STEP
#define TB_JSON_PARENS ()
#define TB_JSON_EXPAND(...) TB_JSON_EXPAND3(TB_JSON_EXPAND3(TB_JSON_EXPAND3(TB_JSON_EXPAND3(__VA_ARGS__))))
#define TB_JSON_EXPAND3(...) TB_JSON_EXPAND2(TB_JSON_EXPAND2(TB_JSON_EXPAND2(TB_JSON_EXPAND2(__VA_ARGS__))))
#define TB_JSON_EXPAND2(...) TB_JSON_EXPAND1(TB_JSON_EXPAND1(TB_JSON_EXPAND1(TB_JSON_EXPAND1(__VA_ARGS__))))
#define TB_JSON_EXPAND1(...) __VA_ARGS__
