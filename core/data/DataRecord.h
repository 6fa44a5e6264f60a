#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Json.h"

// A record of the save store lists its fields once, in their stored order, through
//     template <class Self, class Visit> static void ForEachField(Self& self, Visit&& visit)
// calling visit("name", self.name) for each. Fields are bool, int, double, std::string or a
// shared record (std::shared_ptr<R>), which is what path reads hand out live. That one list
// gives the JSON form and the lookup of fields by name.
template <class T>
concept DataRecord = requires { typename T::DataRecordTag; };

namespace data_record {

template <class T>
struct IsShared : std::false_type {};
template <DataRecord R>
struct IsShared<std::shared_ptr<R>> : std::true_type {};

template <DataRecord R>
tb::OrderedJson ToJson(const R& record);

template <class V>
tb::OrderedJson FieldToJson(const V& value) {
    if constexpr (IsShared<V>::value) {
        // An absent sub-record is written as a default-made one, so the text always has every member.
        using R = typename V::element_type;
        return value ? ToJson(*value) : ToJson(R{});
    } else {
        return tb::OrderedJson(value);
    }
}

template <DataRecord R>
tb::OrderedJson ToJson(const R& record) {
    tb::OrderedJson out = tb::OrderedJson::object();
    R::ForEachField(record, [&](const char* name, const auto& value) { out[name] = FieldToJson(value); });
    return out;
}

// Reads `object` into a default-made `record`: a missing member keeps the default-made value
// (false, 0, empty), and so does a member of the wrong type, which is noted in `problems` by its
// path. Sub-records are always made, as a record read from "{}" has them. Unknown members are
// ignored.
template <DataRecord R>
void FromJson(const tb::Json& object, R& record, const std::string& where, std::vector<std::string>& problems) {
    R::ForEachField(record, [&](const char* name, auto& value) {
        using V = std::decay_t<decltype(value)>;
        const std::string path = where.empty() ? std::string(name) : where + "/" + name;
        if constexpr (IsShared<V>::value) value = std::make_shared<typename V::element_type>();
        auto it = object.find(name);
        if (it == object.end()) return;
        if constexpr (IsShared<V>::value) {
            if (it->is_object()) {
                FromJson(*it, *value, path, problems);
            } else {
                problems.push_back(path);
            }
        } else {
            if (!tb::ReadJsonValue(*it, value)) problems.push_back(path);
        }
    });
}

// The value of field `name`, or nothing when the record has no such field. A sub-record comes
// back as the shared object itself; an absent one as a fresh default-made record when
// `fillAbsent`, else as the empty pointer.
template <DataRecord R>
std::optional<std::any> GetField(R& record, std::string_view name, bool fillAbsent) {
    std::optional<std::any> out;
    R::ForEachField(record, [&](const char* field, auto& value) {
        if (out || name != field) return;
        using V = std::decay_t<decltype(value)>;
        if constexpr (IsShared<V>::value) {
            out = (value || !fillAbsent) ? value : std::make_shared<typename V::element_type>();
        } else {
            out = value;
        }
    });
    return out;
}

enum class SetOutcome { Done, NoField, WrongType };

// Assigns `value` to field `name`; the value must hold exactly the field's type.
template <DataRecord R>
SetOutcome SetField(R& record, std::string_view name, const std::any& value) {
    SetOutcome outcome = SetOutcome::NoField;
    R::ForEachField(record, [&](const char* field, auto& slot) {
        if (outcome != SetOutcome::NoField || name != field) return;
        using V = std::decay_t<decltype(slot)>;
        if (const V* typed = std::any_cast<V>(&value)) {
            slot = *typed;
            outcome = SetOutcome::Done;
        } else {
            outcome = SetOutcome::WrongType;
        }
    });
    return outcome;
}

}  // namespace data_record
