#pragma once
// Long soak and monkey tests run a short count by default, so the suites
// (three times over, under the sanitizers) stay quick in CI; a longer run
// sets the count in the environment, e.g.
//   QV_MONKEY_ROUNDS=5000 ctest -R Robustness
// A value that is not a positive number keeps the default.

#include <cstdlib>

namespace qvtest {

inline int soakCount(const char* envName, int shortDefault) {
    const char* v = std::getenv(envName);
    if (!v || !*v) return shortDefault;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (*end == '\0' && n > 0 && n < 100000000) ? static_cast<int>(n) : shortDefault;
}

}  // namespace qvtest
