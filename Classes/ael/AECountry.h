#pragma once
// A compact country code: one byte indexing a fixed table of 242 entries
// ordered by two-letter code, "aa" (None) first and "zz" (Global) last; the
// ISO 3166-1 alpha-2 countries of the mid-2000s list lie between.

#include <cstdint>
#include <string>

namespace AEL {

constexpr int kCountryCount = 242;

class CountryCode {
public:
    CountryCode() = default;
    // Unchecked; an index past the table reads as entry 0 ("aa", "None").
    explicit CountryCode(uint8_t index) : m_index(index) {}
    // The entry of that code, letters in either case; index 0 when a
    // character is not a letter or no entry has that code.
    CountryCode(char c1, char c2);

    uint8_t index() const { return m_index; }
    std::string getCode() const;  // two lower-case letters
    const char* getName() const;  // English short name

    friend bool operator==(CountryCode a, CountryCode b) { return a.m_index == b.m_index; }
    friend bool operator!=(CountryCode a, CountryCode b) { return a.m_index != b.m_index; }

private:
    uint8_t m_index = 0;
};

}  // namespace AEL
