/*
 * Checks the text forms of durations and timestamps, including negative durations, where each part
 * carries its own minus sign.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "system/TimeUtil.h"

TEST(TimeUtil, DurationsShowOnlyTheUnitsTheyReach) {
    const std::pair<int, const char*> cases[] = {
        {3725, "1h:02m:05s"}, {125, "2m:05s"}, {59, "59s"},       {0, "0s"},
        {3600, "1h:00m:00s"}, {60, "1m:00s"},  {-125, "-2m:-5s"}, {-3725, "-1h:-2m:-5s"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(toHMSString(seconds), text) << seconds;
}

TEST(TimeUtil, TimestampTextIsLocalTimeWithTwelveHourClock) {
    // Pins the local zone, since the expected text depends on it: in UTC the timestamp below is
    // 15:07, shown as 03:07PM.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(convertUnixTimeStamp2String(1704467220), "20240105 03:07PM");
    EXPECT_TRUE(std::regex_match(convertUnixTimeStamp2String(static_cast<int>(getUNIXTimeStamp())),
                                 std::regex(R"(\d{8} \d\d:\d\d[AP]M)")));
}
