#pragma once
// A growable byte buffer with one read/write position. The buffer's size is
// its capacity: writing past it grows it (doubling, from 16), and bytes past
// the last write are not cleared. length() is how far anything was written
// or loaded. Strings are stored as a signed 32-bit little-endian byte count
// and the bytes, no terminator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AEL {

// The byte buffer the file service and the engine pass around.
using Bytes = std::vector<uint8_t>;

class MemData {
public:
    MemData() = default;
    explicit MemData(const Bytes& data) : m_bytes(data), m_length(data.size()) {}

    void reset();

    // Copies len bytes at the position into dst and advances; does nothing
    // (dst untouched) when fewer than len bytes remain.
    void read(void* dst, size_t len);
    // A counted string at the position, or "" when fewer than 4 bytes
    // remain, or the count is negative or runs past the end; in those cases
    // the position does not move.
    std::string readString();
    // The same, telling a bad count apart from an empty string.
    bool readString(std::string& out);

    void write(const void* src, size_t len);
    void write(const std::string& text);

    // XORs every byte of the whole buffer with seed's low 8 bits (twice
    // restores it); returns the bytes.
    uint8_t* hash(int seed);

    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }
    size_t size() const { return m_bytes.size(); }
    size_t length() const { return m_length; }
    uint64_t getPosition() const { return m_pos; }
    void setPosition(uint64_t pos) { m_pos = pos; }

private:
    Bytes m_bytes;
    uint64_t m_pos = 0;
    size_t m_length = 0;
};

}  // namespace AEL
