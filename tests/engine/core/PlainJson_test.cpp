/*
 * Holds the fast JSON parser against nlohmann's general one. Where the fast parser gives a
 * document, it must match the general parser's in structure, values and number types; where it
 * cannot, it must return nothing so that the caller can fall back. Handwritten texts cover both
 * sides, and a walk over the shipped assets applies the same comparison to real files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/PlainJson.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Equal values of the same types all the way down: nlohmann's == takes 1, 1u and 1.0 as equal,
// but the loaders tell an integer from a float.
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& at = "top") {
    if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name();
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " members against " << b.size();
        // Walking both in step works because nlohmann's default objects keep their keys sorted;
        // the size check above keeps the second iterator from running past its end.
        for (auto it = a.begin(), other = b.begin(); it != a.end(); ++it, ++other) {
            if (it.key() != other.key()) return ::testing::AssertionFailure() << at << ": key " << it.key() << " against " << other.key();
            // The path grows on the way down, as in top.k.x[2], so a failure names the exact spot.
            if (auto same = SameDocument(it.value(), other.value(), at + "." + it.key()); !same) return same;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " items against " << b.size();
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto same = SameDocument(a[i], b[i], at + "[" + std::to_string(i) + "]"); !same) return same;
        return ::testing::AssertionSuccess();
    }
    // Only scalars and strings get here, and their types already agree.
    if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(PlainJson, BuildsWhatTheGeneralParserBuilds) {
    // nlohmann stores 1 as unsigned, -2 as signed and 1.0 as a float, and the fast parser must
    // choose the same. Of the repeated key "k" the later value wins. The DEL character is spliced
    // in from an ordinary literal because a raw string does not read escapes.
    const char* texts[] = {
        R"({"a": 1, "b": -2, "c": 0, "d": -0, "e": 1.5, "f": -0.25e-3, "g": 1E+2, "h": 2e5, "i": 1.0})",
        R"([123456789012345678, -123456789012345678, 0.1, 3.14159265358979, 1e308, 5e-324])",
        R"({"s": "plain", "esc": "q\" b\\ s\/ \b\f\n\r\t", "u": "\u00e9\u20ac\ud83d\ude00\u0000", "del": "~)" "\x7f" R"("})",
        R"({"k": 1, "k": {"x": [true, false, null]}, "empty": {}, "none": [], "nested": [[[]], {"a": {}}]})",
        " \n\t\r[ 1 ,2\n,\t3 ] \r\n",
        R"("top-level text")",
        "42",
        "null",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto plain = ParsePlainJson(text, 256);
        ASSERT_TRUE(plain.has_value());
        EXPECT_TRUE(SameDocument(*plain, Json::parse(text)));
    }
}

// What it gives up on goes to the general parser, so it must never accept what that one refuses.
TEST(PlainJson, LeavesEverythingElseToTheGeneralParser) {
    // Not all of these are bad JSON: the general parser takes the UTF-8 "café",
    // 12345678901234567890, which needs an unsigned 64-bit integer, and the text with a byte order
    // mark. An empty result therefore means "not handled here", not "invalid".
    const char* texts[] = {
        "", "   ", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a: 1}", "[1 2]", "01", "1.", ".5", "-", "1e", "1e+",
        "+1", "tru", "truex", "nul", "[1]x", "\"open", "\"bad \\x escape\"", "\"tab\there\"", "\"\\ud83d alone\"",
        "\"\\ude00 alone\"", "\"\\u12g4\"", "\"caf\xc3\xa9\"", "\"\xff\"", "1e400", "-1e400",
        "12345678901234567890", "-9223372036854775809", "// comment\n1", "[1] // after", "\xef\xbb\xbf{}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParsePlainJson(text, 256).has_value());
    }
    // The limit is inclusive: three levels pass at 3 and a fourth is refused, for arrays and
    // objects alike.
    EXPECT_TRUE(ParsePlainJson("[[[]]]", 3).has_value());
    EXPECT_FALSE(ParsePlainJson("[[[[]]]]", 3).has_value()) << "deeper than asked: the caller reports it";
    EXPECT_FALSE(ParsePlainJson("{\"a\": {\"b\": {\"c\": {}}}}", 3).has_value());
}

TEST(PlainJson, ReadsEveryShippedAssetAsTheGeneralParserDoes) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Root())) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands the parser the bytes as stored, without line-end translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        const std::string text = read.str();
        SCOPED_TRACE(entry.path().string());
        const auto plain = ParsePlainJson(text, 256);
        // Masking the top bit gives the same answer whether char is signed or not.
        const bool ascii = std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; });
        // Only pure ASCII files are required to go the fast way; one with other bytes may come
        // back empty and is then not compared.
        if (ascii) {
            EXPECT_TRUE(plain.has_value()) << "an asset in plain JSON is read the fast way";
        }
        if (plain) {
            EXPECT_TRUE(SameDocument(*plain, Json::parse(text)));
        }
        ++files;
    }
    // Without this, a wrong or nearly empty assets root would let the test pass after comparing
    // next to nothing.
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace engine
