/*
 * Implements attribute lookup and editing on an element, the one-line writer, tree comparison and
 * the file entry points. Lookups by name go through one linear search, so where a name repeats,
 * the first in list order wins. Writing and comparing both walk the tree with a heap-allocated
 * list in place of recursion, so deep nesting cannot exhaust the call stack. Loading turns the
 * file's bytes into UTF-8 text before parsing; saving builds the whole text in memory before
 * handing it to the file service.
 */
#include "AEXml.h"

#include <cstdio>

#include "AEString.h"
#include "engine/platform/FileService.h"

namespace AEL {

namespace {
// getAttrValue returns a reference, so the value for a missing attribute has to outlive the call.
const std::string kEmpty;
}

// An element is nearly always its attributes' only holder: those are
// destroyed here directly, a call the compiler resolves, rather than
// through the virtual destructor the shared release path takes.
AEXml::~AEXml() {
    for (AEXmlAttrPtr& a : m_attrs) {
        // Detaching leaves the slot null, so the list's own destruction afterwards does not
        // release the attribute a second time.
        AEXmlAttr* attr = a.detach();
        if (!attr) continue;
        if (attr->isSoleReference()) delete attr;
        else attr->release();
    }
}

const AEXmlAttr* AEXml::findAttr(std::string_view attrName) const {
    for (const AEXmlAttrPtr& a : m_attrs)
        if (a->name == attrName) return a.get();
    return nullptr;
}

// The result shares the element's attribute rather than copying it: a change made through it shows
// in the element.
AEXmlAttrPtr AEXml::getAttr(std::string_view attrName) const {
    return AEXmlAttrPtr(const_cast<AEXmlAttr*>(findAttr(attrName)));
}

const std::string& AEXml::getAttrValue(std::string_view attrName) const {
    const AEXmlAttr* a = findAttr(attrName);
    return a ? a->value : kEmpty;
}

AEXml::AttrList AEXml::getAttrVector(std::string_view attrName) const {
    AttrList out;
    for (const AEXmlAttrPtr& a : m_attrs)
        if (a->name == attrName) out.push_back(a);
    return out;
}

void AEXml::addAttr(std::string attrName, std::string value) {
    m_attrs.push_back(AEXmlAttrPtr(new AEXmlAttr(std::move(attrName), std::move(value))));
}

void AEXml::setAttrValue(std::string_view attrName, std::string value) {
    if (AEXmlAttr* a = const_cast<AEXmlAttr*>(findAttr(attrName))) a->value = std::move(value);
    else addAttr(std::string(attrName), std::move(value));
}

void AEXml::delAttr(std::string_view attrName) {
    for (auto it = m_attrs.begin(); it != m_attrs.end(); ++it)
        if ((*it)->name == attrName) {
            m_attrs.erase(it);
            // The erase invalidates the iterator, so the loop must not go on.
            return;
        }
}

// ---- writer ----------------------------------------------------------------

namespace {

// Copies unescaped runs whole: for a<b the hit at index 1 appends "a" and "&lt;", from becomes 2,
// and the final append adds "b".
void putEscaped(std::string& out, const std::string& v) {
    size_t from = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const char* rep;
        switch (v[i]) {
            case '&': rep = "&amp;"; break;
            case '<': rep = "&lt;"; break;
            case '>': rep = "&gt;"; break;
            case '"': rep = "&quot;"; break;
            default: continue;
        }
        out.append(v, from, i - from);
        out += rep;
        from = i + 1;
    }
    out.append(v, from, std::string::npos);
}

void putStartTag(std::string& out, const AEXml& e) {
    out += '<';
    out += e.name;
    for (const AEXmlAttrPtr& a : e.getAttrs()) {
        out += ' ';
        out += a->name;
        out += "=\"";
        putEscaped(out, a->value);
        out += '"';
    }
    // Must agree with toString, which stacks only elements with children: those get an end tag
    // later, the others are closed here.
    out += e.getChildren().empty() ? "/>" : ">";
}

}  // namespace

std::string toString(const AEXml& root) {
    std::string out;
    // Walk with an explicit stack of (element, next child index).
    std::vector<std::pair<const AEXml*, size_t>> stack;
    putStartTag(out, root);
    if (!root.getChildren().empty()) stack.emplace_back(&root, 0);
    while (!stack.empty()) {
        auto& [e, next] = stack.back();
        const auto& kids = e->getChildren();
        if (next == kids.size()) {
            out += "</";
            out += e->name;
            out += '>';
            stack.pop_back();
            continue;
        }
        // next refers into the top stack entry, so it has to be advanced before emplace_back
        // below, which may move the entries.
        const AEXml* c = kids[next++].get();
        putStartTag(out, *c);
        if (!c->getChildren().empty()) stack.emplace_back(c, 0);
    }
    return out;
}

std::string toString(const AEXmlPtr& root) { return root ? toString(*root) : std::string(); }
std::string toString(const AEXml* root) { return root ? toString(*root) : std::string(); }

bool AEXml::isEqualTree(const AEXml* a, const AEXml* b) {
    std::vector<std::pair<const AEXml*, const AEXml*>> todo{{a, b}};
    while (!todo.empty()) {
        // Copied out, since pop_back destroys the entry.
        auto [x, y] = todo.back();
        todo.pop_back();
        // Two nulls are equal; null against an element is not.
        if (!x || !y) {
            if (x != y) return false;
            continue;
        }
        // Equal attribute counts are established first, so the loop's index is valid for both
        // lists.
        if (x->name != y->name || x->m_attrs.size() != y->m_attrs.size()) return false;
        for (size_t i = 0; i < x->m_attrs.size(); ++i)
            if (x->m_attrs[i]->name != y->m_attrs[i]->name || x->m_attrs[i]->value != y->m_attrs[i]->value)
                return false;
        const auto& xc = x->getChildren();
        const auto& yc = y->getChildren();
        if (xc.size() != yc.size()) return false;
        for (size_t i = 0; i < xc.size(); ++i) todo.emplace_back(xc[i].get(), yc[i].get());
    }
    return true;
}

// ---- files -----------------------------------------------------------------

std::string getStringFromFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::string();
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    return toStringFromFileMemory(bytes.data(), bytes.size());
}

// An unopenable or empty file gives empty text, for which the reader returns null.
AEXmlPtr AEXml::loadXmlFromFile(const std::string& path) { return loadXmlFromString(getStringFromFile(path)); }

bool AEXml::saveXml(const AEXmlPtr& root, const std::string& path) {
    return qv::FileService::inst().writeFileAtomic(path, toString(root));
}

}  // namespace AEL
