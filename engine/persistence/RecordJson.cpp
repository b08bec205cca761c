/*
 * Converts single values between C++ and JSON, and JSON trees to and from text, for the templates
 * that walk a record. Each ReadScalar checks the JSON type, and the range for numbers, before it
 * assigns, so `out` keeps its value on failure and Fail words the error.
 */
#include "engine/persistence/RecordJson.h"

#include <cmath>
#include <limits>

#include "engine/core/FloatText.h"
#include "engine/core/JsonLimits.h"

namespace engine::record_json {
namespace {

// Held as 64-bit so that a parsed number is compared before it is narrowed.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();
// Halfway between the largest float and 2^128: every smaller magnitude rounds to a finite float.
constexpr double kFloatLimit = 0x1.ffffffp127;

}  // namespace

Json ScalarToJson(int value) { return value; }
Json ScalarToJson(bool value) { return value; }
Json ScalarToJson(const std::string& value) { return value; }

Json ScalarToJson(float value) {
    // The shortest decimal of the float (0.1, not 0.100000001490116), which reads back as the same float.
    return ShortestDecimal(value);
}

// Only integer tokens pass: 3 is read, 3.0 is refused.
bool ReadScalar(const Json& value, int& out, const std::string& where, std::string& error) {
    if (!value.is_number_integer()) {
        Fail(error, where, "an int", value);
        return false;
    }
    // The parser stores non-negative integers as unsigned, and those above the int64 range would
    // turn negative if read as signed. So 2147483648 fails the first test, and -2147483648 just
    // passes the second.
    const bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(kIntMax)
                                                 : value.get<int64_t>() >= kIntMin && value.get<int64_t>() <= kIntMax;
    if (!fits) {
        Fail(error, where, "an int within 32 bits", value);
        return false;
    }
    out = value.get<int>();
    return true;
}

bool ReadScalar(const Json& value, float& out, const std::string& where, std::string& error) {
    // Written as a negated "less than" so that NaN, which compares false, is refused as well. 1e39
    // fails here instead of becoming infinity; integers such as 3 are accepted.
    if (!value.is_number() || !(std::abs(value.get<double>()) < kFloatLimit)) {
        Fail(error, where, "a number within float range", value);
        return false;
    }
    out = value.get<float>();
    return true;
}

bool ReadScalar(const Json& value, bool& out, const std::string& where, std::string& error) {
    if (!value.is_boolean()) {
        Fail(error, where, "true or false", value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadScalar(const Json& value, std::string& out, const std::string& where, std::string& error) {
    if (!value.is_string()) {
        Fail(error, where, "a string", value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

void Fail(std::string& error, const std::string& where, const char* expected, const Json& got) {
    // An empty `where` means the root; otherwise it is a path such as items[2].
    const std::string subject = where.empty() ? "record" : "member \"" + where + "\"";
    error = subject + ": expected " + expected + ", got " + JsonPreview(got);
}

// Strings that are not valid UTF-8 are written with replacement characters instead of throwing.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool Parse(std::string_view text, Json& out, std::string& error) {
    // Checked on the raw text, before a tree is built from it.
    if (NestsDeeperThan(text)) {
        error = "record: nested deeper than " + std::to_string(kMaxJsonNesting) + " levels";
        return false;
    }
    try {
        // A parse that throws never reaches the assignment, so `out` is unchanged.
        out = Json::parse(text.begin(), text.end());
        return true;
    } catch (const Json::exception& e) {
        error = std::string("record: not JSON: ") + e.what();
        return false;
    }
}

}  // namespace engine::record_json
