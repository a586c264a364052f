#pragma once
// XML element model, reader and compact writer.
//
// The reader takes a small subset of XML: elements, attributes in single or
// double quotes, character data, comments, <?...?> declarations and the five
// predefined entities. Everything else (document types, CDATA, numeric
// character references, names with "-", ":" or ".") is refused: the result
// is null, with no partial tree. Reading and writing use no recursion, so
// nesting depth is bounded by memory only, never by the stack.
//
// The writer puts the tree on one line: attributes in double quotes with
// & < > " escaped, no declaration, no element text. What it writes reads back
// with the same names, attributes and children.

#include <string>
#include <string_view>
#include <vector>

#include "AEConvert.h"
#include "AEPool.h"
#include "AETreeObj.h"

namespace AEL {

class AEXmlAttr final : public AENamedObj {
public:
    AEXmlAttr() = default;
    AEXmlAttr(std::string n, std::string v) : AENamedObj(std::move(n)), value(std::move(v)) {}
    AEXmlAttr(const char* n, size_t nLen, const char* v, size_t vLen) : AENamedObj(n, nLen), value(v, vLen) {}
    AEXmlAttr(const AETextSpan& n, const AETextSpan& v) : AENamedObj(n), value(v.make()) {}
    AEL_POOLED(AEXmlAttr)

    std::string value;  // entities already decoded
};

using AEXmlAttrPtr = intrusive_ptr<AEXmlAttr>;
class AEXml;
using AEXmlPtr = intrusive_ptr<AEXml>;

using AEXmlTree = AETreeObj<AEXml, AEPoolAllocator<AEXmlPtr>>;

class AEXml : public AEXmlTree {
public:
    using AttrList = std::vector<AEXmlAttrPtr, AEPoolAllocator<AEXmlAttrPtr>>;

    // Written out rather than defaulted: makeRef<AEXml>() value-initializes,
    // which for a defaulted constructor first zero-fills the whole object.
    AEXml() {}
    explicit AEXml(std::string n) : AEXmlTree(std::move(n)) {}
    // Straight from a span of the text being read.
    explicit AEXml(const AETextSpan& n) : AEXmlTree(n) {}
    ~AEXml() override;
    AEL_POOLED(AEXml)

    // ---- attributes: "first" is the first in list order with exactly that name
    AEXmlAttrPtr getAttr(std::string_view attrName) const;
    bool isAttrExist(std::string_view attrName) const { return findAttr(attrName) != nullptr; }
    // The first such value, or a shared empty string; valid while the
    // attribute lives.
    const std::string& getAttrValue(std::string_view attrName) const;
    // fromString(value, def) when the attribute exists, else def.
    template <class T>
    T getAttrValue(std::string_view attrName, const T& def) const {
        const AEXmlAttr* a = findAttr(attrName);
        return a ? static_cast<T>(fromString(a->value, def)) : def;
    }
    std::string getAttrValue(std::string_view attrName, const char* def) const {
        const AEXmlAttr* a = findAttr(attrName);
        return a ? a->value : std::string(def ? def : "");
    }
    AttrList getAttrVector(std::string_view attrName) const;

    // Appends, even when an attribute of that name exists.
    void addAttr(std::string attrName, std::string value);
    void addAttr(std::string attrName, const char* value) { addAttr(std::move(attrName), std::string(value)); }
    template <class T>
    void addAttr(std::string attrName, const T& value) { addAttr(std::move(attrName), toString(value)); }
    // Changes the first of that name, or appends one when there is none.
    void setAttrValue(std::string_view attrName, std::string value);
    void setAttrValue(std::string_view attrName, const char* value) { setAttrValue(attrName, std::string(value)); }
    template <class T>
    void setAttrValue(std::string_view attrName, const T& value) { setAttrValue(attrName, toString(value)); }
    // Removes the first of that name; the others keep their order.
    void delAttr(std::string_view attrName);

    AttrList& getAttrs() { return m_attrs; }
    const AttrList& getAttrs() const { return m_attrs; }

    // Character data directly inside the element, all pieces joined.
    const std::string& getText() const { return m_text; }
    void setText(std::string t) { m_text = std::move(t); }
    void appendText(const char* p, size_t n) { m_text.append(p, n); }
    std::string& mutableText() { return m_text; }

    // ---- reading and writing
    // Parses text up to its first NUL; the root, or null when not accepted.
    static AEXmlPtr loadXmlFromString(const char* text);
    static AEXmlPtr loadXmlFromString(const std::string& text) { return loadXmlFromString(text.c_str()); }
    static AEXmlPtr loadXmlFromString(const char* text, size_t length);  // stops at a NUL inside
    static AEXmlPtr loadXmlFromFile(const std::string& path);
    // Writes toString(root) to path, replacing the file atomically; false
    // when it cannot be written.
    static bool saveXml(const AEXmlPtr& root, const std::string& path);

    // Same names, attributes (names and values, in order) and children, all
    // the way down; text is not compared (the writer does not keep it).
    static bool isEqualTree(const AEXml* a, const AEXml* b);

private:
    friend class AEXmlReader;  // builds lists and text in one go
    const AEXmlAttr* findAttr(std::string_view attrName) const;

    std::string m_text;
    AttrList m_attrs;
};

// The compact one-line text form of root and its subtree ("" for null).
std::string toString(const AEXmlPtr& root);
std::string toString(const AEXml& root);
std::string toString(const AEXml* root);

// The whole file through toStringFromFileMemory; "" when it cannot be opened.
std::string getStringFromFile(const std::string& path);

}  // namespace AEL
