/*
 * Checks that records survive the trip to JSON text and back through RecordJson, and that text
 * which does not fit a record is refused. Each sample record lists its members in a Visit
 * template, which RecordJson::Write uses to produce text and RecordJson::Read to fill the record.
 * The samples start from non-zero defaults, so a member that Read zeroed can be told from one it
 * never touched. Failures are checked for both the message and an unchanged record.
 */
#include "engine/persistence/RecordJson.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>

namespace engine {
namespace {

struct Settings {
    bool vibrationIsOn = true;
    bool soundIsOn = true;
    bool musicIsOn = true;
    // The order of these calls is the order of the members in the text, and the strings are the
    // JSON names. Members go by reference, so a visitor can assign them as well as read them.
    template <class V> void Visit(V& v) {
        v("vibrationIsOn", vibrationIsOn);
        v("soundIsOn", soundIsOn);
        v("musicIsOn", musicIsOn);
    }
};

struct Date {
    int year = 2000, month = 1, day = 1;
    template <class V> void Visit(V& v) {
        v("year", year);
        v("month", month);
        v("day", day);
    }
    // Lets the tests compare `created` and, element by element, the `visits` vector.
    bool operator==(const Date&) const = default;
};

struct Profile {
    int coins = 100;
    float speed = 1.5f;
    std::string name = "runner";
    std::vector<int> items{1, 2};
    Date created;
    std::vector<Date> visits;
    int notifications = 0;  // not a member of the text
    template <class V> void Visit(V& v) {
        v("coins", coins);
        v("speed", speed);
        v("name", name);
        v("items", items);
        v("created", created);
        v("visits", visits);
    }
};

TEST(RecordJson, WritesMembersInOrderWithoutWhiteSpace) {
    EXPECT_EQ(RecordJson::Write(Settings{}), R"({"vibrationIsOn":true,"soundIsOn":true,"musicIsOn":true})");
    Profile profile;
    // The nearest float to 0.1 is not exactly 0.1; the text must hold the short form 0.1 and not
    // the longer digits of the value widened to double.
    profile.speed = 0.1f;
    profile.name = "a \"quoted\" é";
    profile.visits = {{2024, 2, 29}};
    EXPECT_EQ(RecordJson::Write(profile),
              R"({"coins":100,"speed":0.1,"name":"a \"quoted\" é","items":[1,2],"created":{"year":2000,"month":1,"day":1},)"
              R"("visits":[{"year":2024,"month":2,"day":29}]})");
}

TEST(RecordJson, RoundTripsEveryKindOfMember) {
    Profile written;
    written.coins = INT_MIN;
    written.name = "";
    written.items = {INT_MAX, 0, -7};
    written.created = {2023, 12, 31};
    written.visits = {{1, 2, 3}, {4, 5, 6}};
    Profile read;
    ASSERT_TRUE(RecordJson::Read(RecordJson::Write(written), read));
    EXPECT_EQ(read.coins, written.coins);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.items, written.items);
    EXPECT_EQ(read.created, written.created);
    EXPECT_EQ(read.visits, written.visits);
}

TEST(RecordJson, FloatsReadBackExactly) {
    Profile profile;
    for (float value : {0.1f, 1.0f / 3, -2.5f, 1e-7f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 16777217.0f, -0.0f}) {
        profile.speed = value;
        Profile read;
        ASSERT_TRUE(RecordJson::Read(RecordJson::Write(profile), read));
        // Bits are compared because -0.0f == 0.0f, so a lost sign would pass a plain comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(read.speed), std::bit_cast<uint32_t>(value)) << value;
    }
    // 0x3f800000 is 1.0f and adding one to the bits gives the next float, so this samples every
    // seventh float from 1.0 to about 1.0024, where neighbours differ only in late digits.
    for (uint32_t bits = 0x3f800000u; bits < 0x3f800000u + 20000u; bits += 7) {
        profile.speed = std::bit_cast<float>(bits);
        Profile read;
        ASSERT_TRUE(RecordJson::Read(RecordJson::Write(profile), read));
        ASSERT_EQ(read.speed, profile.speed);
    }
}

TEST(RecordJson, AbsentMembersAreZeroAndUnknownOnesIgnored) {
    Settings settings;
    ASSERT_TRUE(RecordJson::Read(R"({"musicIsOn":true,"vibrationIsOn":true,"extra":[1,{"x":2}]})", settings));
    EXPECT_TRUE(settings.vibrationIsOn);
    // The default is true, so false here shows that Read cleared the absent member.
    EXPECT_FALSE(settings.soundIsOn);
    EXPECT_TRUE(settings.musicIsOn);

    Profile profile;
    profile.notifications = 3;
    ASSERT_TRUE(RecordJson::Read(R"({"created":{"month":6}})", profile));
    EXPECT_EQ(profile.coins, 0);
    EXPECT_EQ(profile.speed, 0.0f);
    EXPECT_EQ(profile.name, "");
    EXPECT_TRUE(profile.items.empty());
    // The zero rule reaches into nested records: year and day become 0, not the defaults 2000 and
    // 1.
    EXPECT_EQ(profile.created, (Date{0, 6, 0}));
    // Visit does not name this member, so Read can neither fill nor clear it.
    EXPECT_EQ(profile.notifications, 3);

    // An int is a fine float.
    ASSERT_TRUE(RecordJson::Read(R"({"speed":2})", profile));
    EXPECT_EQ(profile.speed, 2.0f);
}

TEST(RecordJson, BadTextFailsNamingTheMemberAndLeavesTheRecord) {
    struct Case {
        std::string text;
        const char* error;
    };
    // Ends up as 10001 ones, about 20000 characters, far over the message limit checked below.
    std::string longArray = "[";
    for (int i = 0; i < 10000; ++i) longArray += "1,";
    longArray += "1]";
    // The integer cases sit one past each end of the 32-bit range, and 1e39 is beyond FLT_MAX,
    // about 3.4e38. Member paths join nested names with dots and count array elements from 0, so
    // the second visit is visits[1].
    const Case cases[] = {
        {R"({"coins":"12"})", R"(member "coins": expected an int, got "12")"},
        {R"({"coins":1.5})", R"(member "coins": expected an int, got 1.5)"},
        {R"({"coins":2147483648})", R"(member "coins": expected an int within 32 bits, got 2147483648)"},
        {R"({"coins":-2147483649})", R"(member "coins": expected an int within 32 bits, got -2147483649)"},
        {R"({"items":[1,"two"]})", R"(member "items[1]": expected an int, got "two")"},
        {R"({"items":3})", R"(member "items": expected an array, got 3)"},
        {R"({"name":false})", R"(member "name": expected a string, got false)"},
        {R"({"speed":1e39})", R"(member "speed": expected a number within float range, got 1e+39)"},
        {R"({"created":{"day":null}})", R"(member "created.day": expected an int, got null)"},
        {R"({"visits":[{"year":1},{"year":[]}]})", R"(member "visits[1].year": expected an int, got [])"},
        {R"([1,2])", "record: expected an object, got [1,2]"},
        {R"({"coins":5)", "record: not JSON: "},
        {"", "record: not JSON: "},
        // Never a stack overflow, and never a message holding the whole value.
        {R"({"coins":)" + std::string(100000, '[') + std::string(100000, ']') + "}", "record: nested deeper than 256 levels"},
        {R"({"name":)" + longArray + "}", R"(member "name": expected a string, got [1,1,1,)"},
    };
    for (const Case& c : cases) {
        Profile profile;
        // 42 is neither the default 100 nor the 0 given to an absent member, so a reset or a
        // half-finished read would both show.
        profile.coins = 42;
        const auto result = RecordJson::Read(c.text, profile);
        EXPECT_FALSE(result) << c.text.substr(0, 80);
        // A substring match, so a case can give only the start of a message, as with "not JSON: ",
        // where the rest is left open.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.text.substr(0, 80) << " gave: " << result.error;
        EXPECT_LT(result.error.size(), 300u) << c.text.substr(0, 80);
        EXPECT_EQ(profile.coins, 42) << c.text.substr(0, 80);
        EXPECT_EQ(profile.items, (std::vector<int>{1, 2})) << c.text.substr(0, 80);
    }
}

}  // namespace
}  // namespace engine
