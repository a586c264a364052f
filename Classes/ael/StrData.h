#pragma once
// A tree of named text values with a one-line text form:
//   entries  = entry { "|" entry }
//   entry    = name "=" value  |  name "={" entries "}"
// Nothing is escaped: names hold no "=", values no "|", and inside a block
// neither holds "}". Reading matches nested braces, so every tree the writer
// produces reads back as the same tree; reading and writing use no
// recursion.

#include <string>

#include "AETreeObj.h"

namespace AEL {

class StrData;
using StrDataPtr = intrusive_ptr<StrData>;

class StrData : public AETreeObj<StrData> {
public:
    StrData() = default;
    StrData(std::string n, std::string v) : AETreeObj<StrData>(std::move(n)), value(std::move(v)) {}

    // A new root (never null) with the entries of text. Reading stops at the
    // first point where the text does not go on as above and keeps what was
    // read so far (a block stops at its own end).
    static StrDataPtr FromString(const std::string& text);

    // The text form of this node's children.
    std::string toString() const;

    void add(std::string childName, std::string childValue);
    // The first child of that name's value, or a shared empty string.
    const std::string& getValue(const std::string& childName) const;

    std::string value;  // empty for nodes with children
};

}  // namespace AEL
