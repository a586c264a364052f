#pragma once
// A piece of a larger text that a string is to be made from, for readers
// that build many short strings straight out of a document.

#include <cstddef>
#include <string>

namespace AEL {

struct AETextSpan {
    const char* p;
    size_t n;
    size_t readable;  // bytes from p that may be read, n or more

    // The bytes [p, p + n). A short string is copied as a fixed fifteen
    // bytes and then cut to length: a copy of varying length goes through
    // memcpy, whose length branches the processor mispredicts on nearly
    // every attribute of a document. Returned as a prvalue so that it is
    // built in place in the member it initializes; a move would copy it
    // again by its length.
    std::string make() const {
        if (n < 16 && readable >= 16) return shortCopy();
        return std::string(p, n);
    }

private:
    std::string shortCopy() const {
        std::string s(p, 15);
        s.resize(n);
        return s;
    }
};

}  // namespace AEL
