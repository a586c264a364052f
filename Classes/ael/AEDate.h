#pragma once
// Calendar arithmetic on date numbers (year * 10000 + month * 100 + day,
// 20240229 for 29 February 2024) and day stamps: the stamp of a date D days
// after 1970-01-01 is D * 86400 - 21600, 6 hours before midnight UTC at the
// start of that date. Stamps are 32-bit and wrap after January 2038.

#include <cstdint>

namespace AEL {

inline int32_t getYear(int32_t date) { return date / 10000; }
inline int32_t getMonth(int32_t date) { return (date / 100) % 100; }
inline int32_t getDay(int32_t date) { return date % 100; }

// Gregorian rule.
bool isLeapYear(int32_t year);
// 28 to 31; 0 for a month number outside 1..12.
int32_t getMonthDays(int32_t month, bool leap);

// Years before 1970 count no whole years; months outside 1..12 count the
// months of the year that exist.
int32_t getTimeStamp(int32_t year, int32_t month, int32_t day);
int32_t toTimeStamp(int32_t date);
// The inverse of getTimeStamp for dates from 1970 on. A stamp before
// -21600 gives 1970-01 and a day of 0 or less.
void getDateFromStamp(int32_t stamp, int32_t* year, int32_t* month, int32_t* day);
// The stamp of today's date in UTC.
int32_t getUnixTimeStamp();

}  // namespace AEL
