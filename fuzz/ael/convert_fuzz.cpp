// Every value reader on any text.
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <string>

#include "ael/AEConvert.h"

namespace {
// Plain structs declared here, so fromString is also tried on types its own header cannot know.
// ERect nests two of them.
struct EVec2 { float x = 1, y = 2; };
struct ESize { float width = 1, height = 2; };
struct ERect { EVec2 origin; ESize size; };
struct EColor3B { uint8_t r = 0, g = 0, b = 0; };
struct EColor4F { float r = 0, g = 0, b = 0, a = 1; };
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace AEL;
    // Copied with its length, since the fuzzer's bytes have no terminator and may contain zeros.
    std::string t(reinterpret_cast<const char*>(data), size);
    // Sums in unsigned arithmetic so that the values themselves never overflow.
    unsigned long long sink = 0;
    auto add = [&](auto v) {
        // NaN, infinities and magnitudes from 1e18 up count as 7, because converting a floating
        // value outside the range of long long is undefined. A value such as -1.5 becomes -1 and
        // then wraps as unsigned.
        if constexpr (std::is_floating_point_v<decltype(v)>)
            sink += (std::isfinite(v) && std::fabs(v) < 1e18) ? static_cast<unsigned long long>(static_cast<long long>(v)) : 7;
        else
            sink += static_cast<unsigned long long>(v);
    };
    // The second argument's type selects the type to read, hence the casts: a bare 1 would test
    // int again.
    add(fromString(t, false));
    add(fromString(t, int8_t(1)));
    add(fromString(t, uint8_t(1)));
    add(fromString(t, short(1)));
    add(fromString(t, (unsigned short)1));
    add(fromString(t, 1));
    add(fromString(t, 1u));
    add(fromString(t, 1L));
    add(fromString(t, 1UL));
    add(fromString(t, 1LL));
    add(fromString(t, 1ULL));
    add(fromString(t, 1.0f));
    add(fromString(t, 1.0));
    add(fromString(t, 1.0L));
    // One member of each result is enough to feed the sum.
    add(fromString(t, Vector2{}).x);
    add(fromString(t, Vector3{}).z);
    add(fromString(t, Vector4{}).w);
    add(fromString(t, Point2{}).y);
    add(fromString(t, Point3{}).z);
    add(fromString(t, Point4{}).w);
    add(fromString(t, Color4{}).a);
    add(fromString(t, ERect{}).size.height);
    add(fromString(t, EColor3B{}).b);
    add(fromString(t, EColor4F{}).a);
    add(fromString(t, ESize{}).width);
    // The volatile store makes the sum count as used, so the optimiser cannot discard the work
    // behind it.
    volatile unsigned long long keep = sink;
    (void)keep;
    return 0;
}
