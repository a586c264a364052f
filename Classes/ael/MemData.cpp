/*
 * Moves raw bytes and counted strings in and out of one buffer through a single shared position.
 * Strings are built on the raw read() and write(), so values must be read back in the order and
 * sizes they were written.
 */
#include "MemData.h"

#include <cstring>

namespace AEL {

void MemData::reset() {
    Bytes().swap(m_bytes);
    m_pos = 0;
    m_length = 0;
}

void MemData::read(void* dst, size_t len) {
    // Testing the position first keeps the subtraction from wrapping when setPosition() has gone
    // past the end.
    if (m_pos > m_bytes.size() || m_bytes.size() - m_pos < len) return;
    if (len) std::memcpy(dst, m_bytes.data() + m_pos, len);
    m_pos += len;
}

bool MemData::readString(std::string& out) {
    out.clear();
    uint64_t start = m_pos;
    int32_t count = 0;
    if (m_pos > m_bytes.size() || m_bytes.size() - m_pos < sizeof count) return false;
    read(&count, sizeof count);
    if (count < 0 || m_bytes.size() - m_pos < size_t(count)) {
        // A count of 5 with 3 bytes left fails here, and the position returns to before the count.
        m_pos = start;
        return false;
    }
    out.assign(reinterpret_cast<const char*>(m_bytes.data() + m_pos), size_t(count));
    m_pos += size_t(count);
    return true;
}

std::string MemData::readString() {
    std::string s;
    readString(s);
    return s;
}

void MemData::write(const void* src, size_t len) {
    if (len > SIZE_MAX - m_pos) return;  // cannot be addressed
    size_t need = size_t(m_pos) + len;
    // An exact fit grows too: filling 16 bytes gives a buffer of 32.
    if (need >= m_bytes.size()) {
        size_t n = m_bytes.empty() ? 16 : m_bytes.size() * 2;
        while (n < need) n *= 2;
        m_bytes.resize(n);
    }
    if (len) std::memcpy(m_bytes.data() + m_pos, src, len);
    m_pos = need;
    if (need > m_length) m_length = need;
}

void MemData::write(const std::string& text) {
    int32_t count = static_cast<int32_t>(text.size());
    write(&count, sizeof count);
    write(text.data(), text.size());
}

uint8_t* MemData::hash(int seed) {
    uint8_t k = static_cast<uint8_t>(seed);
    for (uint8_t& b : m_bytes) b ^= k;
    return m_bytes.data();
}

}  // namespace AEL
