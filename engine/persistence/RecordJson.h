#pragma once
// Records as the JSON text the settings store keeps. A record lists its members once:
//
//     template <class V> void Visit(V& v) { v("coins", coins); v("items", items); }
//
// Members may be ints, floats, bools, strings, vectors of these, nested records and vectors of
// records. Write gives the members in that order with no white space. Read sets every listed
// member from the text, or to 0 / false / empty when the text lacks it, whatever the record's
// constructor chose; members the record does not list are ignored, so texts of other versions
// load. Fields the record does not list (such as its notifications) are left alone.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

struct RecordReadResult {
    bool success = false;
    std::string error;  // names the member and the value that failed
    explicit operator bool() const { return success; }
};

namespace record_json {

using Json = nlohmann::ordered_json;

struct VisitProbe {
    template <class T> void operator()(const char*, T&) {}
};
template <class T> concept Record = requires(T& record, VisitProbe& probe) { record.Visit(probe); };

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

Json ScalarToJson(int value);
Json ScalarToJson(float value);  // the shortest text that reads back as the same float
Json ScalarToJson(bool value);
Json ScalarToJson(const std::string& value);

// Each sets `error` (naming `where` and the value) and returns false when `value` does not fit.
bool ReadScalar(const Json& value, int& out, const std::string& where, std::string& error);
bool ReadScalar(const Json& value, float& out, const std::string& where, std::string& error);
bool ReadScalar(const Json& value, bool& out, const std::string& where, std::string& error);
bool ReadScalar(const Json& value, std::string& out, const std::string& where, std::string& error);

void Fail(std::string& error, const std::string& where, const char* expected, const Json& got);
std::string Dump(const Json& json);
// Parses `text`; on failure returns false with `error` set.
bool Parse(std::string_view text, Json& out, std::string& error);

template <class T> Json ToJson(const T& value);

struct MemberWriter {
    Json& object;
    template <class T> void operator()(const char* name, const T& field) { object[name] = ToJson(field); }
};

template <class T> Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        MemberWriter writer{object};
        const_cast<T&>(value).Visit(writer);  // the writer only reads the members
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push_back(ToJson<typename T::value_type>(item));
        return array;
    } else {
        return ScalarToJson(value);
    }
}

// `apply` false only checks the text against the record; true also assigns.
template <class T> void ReadValue(const Json* value, T& field, bool apply, const std::string& where, std::string& error);

class MemberReader {
public:
    MemberReader(const Json& object, bool apply, const std::string& where, std::string& error)
        : object_(object), apply_(apply), where_(where), error_(error) {}

    template <class T> void operator()(const char* name, T& field) {
        if (!error_.empty()) return;
        const auto found = object_.find(name);
        ReadValue(found == object_.end() ? nullptr : &*found, field, apply_, where_.empty() ? name : where_ + "." + name, error_);
    }

private:
    const Json& object_;
    bool apply_;
    const std::string& where_;
    std::string& error_;
};

template <class T> void ReadValue(const Json* value, T& field, bool apply, const std::string& where, std::string& error) {
    if constexpr (Record<T>) {
        static const Json kAbsent = Json::object();  // an absent record reads as one with no members
        const Json& object = value ? *value : kAbsent;
        if (!object.is_object()) return Fail(error, where, "an object", object);
        MemberReader reader(object, apply, where, error);
        field.Visit(reader);
    } else if constexpr (IsVector<T>::value) {
        if (value && !value->is_array()) return Fail(error, where, "an array", *value);
        T items;
        for (size_t i = 0; value && i < value->size() && error.empty(); ++i) {
            typename T::value_type item{};
            ReadValue(&(*value)[i], item, true, where + "[" + std::to_string(i) + "]", error);
            items.push_back(std::move(item));
        }
        if (apply && error.empty()) field = std::move(items);
    } else {
        T parsed{};
        if (value && !ReadScalar(*value, parsed, where, error)) return;
        if (apply) field = std::move(parsed);
    }
}

}  // namespace record_json

class RecordJson {
public:
    template <class R> static std::string Write(const R& record) { return record_json::Dump(record_json::ToJson(record)); }

    // On failure `out` is left exactly as it was.
    template <class R> static RecordReadResult Read(std::string_view text, R& out) {
        static_assert(record_json::Record<R>, "a record needs template <class V> void Visit(V&)");
        record_json::Json root;
        std::string error;
        if (!record_json::Parse(text, root, error)) return {false, error};
        record_json::ReadValue(&root, out, false, "", error);  // check all first, then assign
        if (!error.empty()) return {false, error};
        record_json::ReadValue(&root, out, true, "", error);
        return {true, {}};
    }
};

}  // namespace engine
