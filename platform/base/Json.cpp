/*
 * Wraps the JSON library's parsing and writing so that its exceptions become an empty optional or
 * an empty text, with one template for each direction serving both the plain and the ordered type.
 */
#include "platform/base/Json.h"

#include <exception>

namespace tb {

namespace {

template <class BasicJsonType>
std::optional<BasicJsonType> Parse(std::string_view text, std::string* error) {
    try {
        // Throws on text left over after the value as well; `error` is written only on failure.
        return BasicJsonType::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error != nullptr) *error = e.what();
    }
    return std::nullopt;
}

template <class BasicJsonType>
std::string Dump(const BasicJsonType& value, int indent) {
    try {
        return value.dump(indent, ' ', false, BasicJsonType::error_handler_t::replace);
    } catch (const std::exception&) {
        // Only allocation can fail once invalid UTF-8 is replaced; an empty text is the safe answer.
        return {};
    }
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    return Parse<Json>(text, error);
}

std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
    return Parse<OrderedJson>(text, error);
}

std::string DumpJson(const Json& value, int indent) {
    return Dump(value, indent);
}

std::string DumpJson(const OrderedJson& value, int indent) {
    return Dump(value, indent);
}

}  // namespace tb
