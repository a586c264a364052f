/*
 * Tests three independent helper groups: dates, country codes and geometry. The date and country
 * tests mostly convert there and back, so an error in one direction shows up against the other,
 * with some fixed values to anchor them. The geometry tests use small inputs whose results can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ael/AECountry.h"
#include "ael/AEDate.h"
#include "ael/AEMath.h"

using namespace AEL;

TEST(Date, StampsStartSixHoursBeforeUtcMidnight) {
    // Six hours are 21600 seconds, so a day's stamp lies that far before its midnight in UTC.
    EXPECT_EQ(getTimeStamp(1970, 1, 1), -21600);
    int32_t y, m, d;
    getDateFromStamp(-21600, &y, &m, &d);
    // Packs a date into one number, year * 10000 + month * 100 + day, the form that toTimeStamp
    // and getYear take.
    EXPECT_EQ(y * 10000 + m * 100 + d, 19700101);
    // 2000 is a leap year, so 29 February lies between the two dates and they are two days apart;
    // in 2001 it is one.
    EXPECT_EQ(getTimeStamp(2000, 3, 1) - getTimeStamp(2000, 2, 28), 2 * 86400);
    EXPECT_EQ(getTimeStamp(2001, 3, 1) - getTimeStamp(2001, 2, 28), 86400);
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2024));
    EXPECT_EQ(toTimeStamp(20240229), getTimeStamp(2024, 2, 29));
    EXPECT_EQ(getYear(20240229), 2024);
    EXPECT_EQ(getMonth(20240229), 2);
    EXPECT_EQ(getDay(20240229), 29);
    EXPECT_EQ(toTimeStamp(19700315), getTimeStamp(1970, 3, 15));
}

TEST(Date, StampsAndDatesAreInversesFrom1970On) {
    // The dates sit at year ends and around leap days, where a wrong day count shows first; the
    // last is close to the end of signed 32-bit time in January 2038.
    for (int32_t date : {19700101, 19701231, 19710101, 19991231, 20000229, 20240229, 20240301, 20380118}) {
        int32_t y, m, d;
        getDateFromStamp(toTimeStamp(date), &y, &m, &d);
        EXPECT_EQ(y * 10000 + m * 100 + d, date);
    }
    int32_t y = 0, m = 0, d = 0;
    getDateFromStamp(getUnixTimeStamp(), &y, &m, &d);
    EXPECT_GE(y, 2024);
}

TEST(Date, MonthDaysFollowTheCalendar) {
    // Month 0 has 0 days, like the months outside the calendar below.
    int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int mo = 0; mo <= 12; ++mo) EXPECT_EQ(getMonthDays(mo, false), days[mo]) << mo;
    EXPECT_EQ(getMonthDays(2, true), 29);
    EXPECT_EQ(getMonthDays(13, true), 0);
    EXPECT_EQ(getMonthDays(-1, true), 0);
}

TEST(Country, TableIsOrderedAndLooksUpEitherCase) {
    std::set<std::string> codes;
    std::string prev;
    for (int i = 0; i < kCountryCount; ++i) {
        std::string code = CountryCode(uint8_t(i)).getCode();
        // Strictly rising codes also rule out duplicates, which would make the lookup by letters
        // ambiguous.
        EXPECT_LT(prev, code) << i;
        EXPECT_EQ(CountryCode(code[0], code[1]).index(), i) << code;
        prev = code;
    }
    struct { char a, b; int index; const char* name; } cases[] = {
        {'a', 'a', 0, "None"},        {'c', 'n', 47, "China (People's Republic of China)"},
        {'J', 'P', 110, "Japan"},     {'K', 'r', 118, "Republic of Korea (South Korea)"},
        {'u', 'S', 224, "United States"}, {'z', 'z', 241, "Global"},
        {'r', 's', 0, "None"},        {'1', 'a', 0, "None"},
        {'k', 'p', 117, "Democratic People's Republic of Korea (North Korea)"},
    };
    for (auto& c : cases) {
        CountryCode cc(c.a, c.b);
        EXPECT_EQ(cc.index(), c.index) << c.a << c.b;
        EXPECT_STREQ(cc.getName(), c.name);
    }
    EXPECT_EQ(CountryCode('K', 'r').getCode(), "kr");
    EXPECT_EQ(CountryCode('r', 's').getCode(), "aa");
    // An index beyond the table falls back to the same entry.
    EXPECT_EQ(CountryCode(uint8_t(250)).getCode(), "aa");
    EXPECT_TRUE(CountryCode('k', 'r') == CountryCode(uint8_t(118)));
    EXPECT_TRUE(CountryCode('k', 'r') != CountryCode());
}

TEST(Geometry, ReflectionsProjectionsAndBases) {
    Vector3 a{0, 0, 0}, b{2, 0, 0}, p{1, 3, 0};
    EXPECT_EQ(getLineReflectPosCross(a, b, p), (Vector3{1, 0, 0}));
    // The mirror image is twice the foot of the perpendicular minus p: 2 * (1, 0, 0) - (1, 3, 0) =
    // (1, -3, 0).
    EXPECT_EQ(getLineReflectPos(a, b, p), (Vector3{1, -3, 0}));
    EXPECT_FLOAT_EQ(calcDistLine2Point(a, b, p), 3);
    EXPECT_EQ(getLineReflectPos(a, a, p), (Vector3{-1, -3, 0}));  // a degenerate line is the point a

    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, v{3, -4, 5};
    EXPECT_EQ(movePointFromAxis(x, y, z, v), v);
    // The result holds the coordinates of v along the given axes: 1.5 times (2, 0, 0) makes up the
    // 3.
    EXPECT_EQ(movePointFromAxis(Vector3{2, 0, 0}, y, z, v), (Vector3{1.5f, -4, 5}));
    // Two equal axes span no space, so there is no solution and the zero vector comes back.
    EXPECT_EQ(movePointFromAxis(x, x, z, v), Vector3{});

    Matrix4 m;
    // A right angle gives 1 / tan(45 degrees) = 1 for y, halved for x by the aspect of 2. Depth
    // scale is 11 / (11 - 1) = 1.1 and its offset -1.1, so the near plane maps to (1.1 - 1.1) / 1
    // = 0 and the far one to (12.1 - 1.1) / 11 = 1.
    makePerspectiveMatrixFovLH(m, kPi / 2, 2, 1, 11);
    EXPECT_NEAR(m.m[5], 1, 1e-5);
    EXPECT_NEAR(m.m[0], 0.5, 1e-5);
    EXPECT_FLOAT_EQ(m.m[10], 1.1f);
    EXPECT_FLOAT_EQ(m.m[11], -1.1f);
    EXPECT_EQ(m.m[14], 1);
    EXPECT_EQ(m.m[15], 0);
}

TEST(Geometry, InterpolationAndAngles) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 4.0f, 0.25f), 2.5f);
    // A flag cannot be blended, so it keeps the start value until the fraction reaches 1.
    EXPECT_FALSE(lerp(false, true, 0.999f));
    EXPECT_TRUE(lerp(false, true, 1.0f));
    EXPECT_FLOAT_EQ(toRaian(180), kPi);
    EXPECT_FLOAT_EQ(toDegree(kPi / 2), 90);
}
