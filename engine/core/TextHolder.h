#pragma once
// Anything that shows a text the game can set and read (labels, text
// fields, edit boxes). Texts are UTF-8.

#include <string>

namespace qv {

class TextHolder {
public:
    virtual ~TextHolder() = default;
    virtual void setString(const std::string& text) = 0;
    virtual std::string getString() const = 0;
};

}  // namespace qv
