// The XML reader: one forward pass over the text, no recursion. The open
// elements are an explicit stack, so nesting depth costs heap, never stack.
// Any refusal drops the partial tree.
//
// An element's children and text are collected while it is open and put
// into it when it closes: its child list is then allocated once at its exact
// size instead of growing step by step, and its text (mostly indentation,
// in pieces between the children) is joined into one string of the right
// length.

#include <cstring>
#include <memory>
#include <string_view>

#include "AEXml.h"

namespace AEL {

namespace {

enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4, kNameEnd = 8 };

struct CharTable {
    unsigned char t[256] = {};
    constexpr CharTable() {
        for (int c : {' ', '\t', '\n', '\v', '\r'}) t[c] |= kSpace;
        for (int c = 'a'; c <= 'z'; ++c) t[c] |= kNameStart | kNameChar;
        for (int c = 'A'; c <= 'Z'; ++c) t[c] |= kNameStart | kNameChar;
        for (int c = '0'; c <= '9'; ++c) t[c] |= kNameChar;
        t[int('_')] |= kNameStart | kNameChar;
        // Tab is white space but does not end a name.
        for (int c : {' ', '\n', '\v', '\r', '/', '=', '>'}) t[c] |= kNameEnd;
    }
};
constexpr CharTable kChars;

inline bool is(char c, unsigned char cls) { return kChars.t[static_cast<unsigned char>(c)] & cls; }

// Appends [b, e) with the five predefined entities decoded; false on any
// other use of '&'.
bool decodeInto(std::string& out, const char* b, const char* e) {
    for (;;) {
        const char* amp = static_cast<const char*>(std::memchr(b, '&', size_t(e - b)));
        if (!amp) {
            out.append(b, size_t(e - b));
            return true;
        }
        out.append(b, size_t(amp - b));
        size_t left = size_t(e - amp);
        auto starts = [&](const char* ent, size_t n) { return left >= n && std::memcmp(amp, ent, n) == 0; };
        if (starts("&amp;", 5)) out += '&', b = amp + 5;
        else if (starts("&lt;", 4)) out += '<', b = amp + 4;
        else if (starts("&gt;", 4)) out += '>', b = amp + 4;
        else if (starts("&quot;", 6)) out += '"', b = amp + 6;
        else if (starts("&apos;", 6)) out += '\'', b = amp + 6;
        else return false;
    }
}

// A name from p: the position of the character that ends it (left unread),
// or null. A name ends at blank, line feed, vertical tab, carriage return,
// '/', '=' or '>'; any other following character refuses it.
inline const char* scanName(const char* p, const char* end) {
    if (p == end || !is(*p, kNameStart)) return nullptr;
    ++p;
    while (p < end && is(*p, kNameChar)) ++p;
    if (p == end || !is(*p, kNameEnd)) return nullptr;
    return p;
}

inline const char* skipSpaces(const char* p, const char* end) {
    while (p < end && is(*p, kSpace)) ++p;
    return p;
}

// The first c in [p, end), or end. Most runs here (values, indentation)
// are a few bytes long: those are looked at directly, longer ones handed
// to memchr.
inline const char* findChar(const char* p, const char* end, char c) {
    const char* stop = end - p > 32 ? p + 32 : end;
    for (; p < stop; ++p)
        if (*p == c) return p;
    if (p == end) return end;
    const void* hit = std::memchr(p, c, size_t(end - p));
    return hit ? static_cast<const char*>(hit) : end;
}

}  // namespace

class AEXmlReader {
public:
    AEXmlReader(const char* text, size_t length)
        : m_p(text), m_end(text + length), m_amp(text), m_lists(takeLists()), m_open(m_lists->open),
          m_kids(m_lists->kids), m_pieces(m_lists->pieces), m_scratchValue(m_lists->value),
          m_scratchAttrs(m_lists->attrs) {
        findAmp(text);
    }
    ~AEXmlReader() { giveBack(m_lists); }
    AEXmlReader(const AEXmlReader&) = delete;
    AEXmlReader& operator=(const AEXmlReader&) = delete;
    AEXmlPtr run();

private:
    enum class Step { Go, Done, Refuse };

    Step characterData(const char* lt);
    Step tag();
    Step comment();
    Step declaration();
    Step endTag();
    Step startTag();
    const char* attribute(const char* p, AEXml::AttrList& into);
    bool close();
    // Whether [b, e) holds a '&'. '&' is rare, so rather than scan each
    // value and each piece of text, keep the position of the next one ahead
    // and look again only once the reading has passed it. Asked in text
    // order only.
    bool hasAmp(const char* b, const char* e) {
        if (m_amp < b) findAmp(b);
        return m_amp < e;
    }
    void findAmp(const char* from) {
        const char* a = static_cast<const char*>(std::memchr(from, '&', size_t(m_end - from)));
        m_amp = a ? a : m_end;
    }
    // A piece of the document: everything up to its end may be read.
    AETextSpan span(const char* p, size_t n) const { return {p, n, size_t(m_end - p)}; }
    void skipSpace() {
        m_p = skipSpaces(m_p, m_end);
    }

    // A piece of an open element's character data, still in the text.
    struct Piece {
        const char* p;
        size_t n;
        bool amp;  // holds a '&' to decode
    };
    // An open element and where its children and text pieces start in the
    // shared lists below.
    struct Open {
        AEXml* e;
        size_t firstChild;
        size_t firstPiece;
    };

    // The working lists, kept from one reading to the next on each thread:
    // growing them afresh for every document costs more in the allocator
    // than the reading itself. Left empty after every reading, and let go
    // of once they have grown past kKeepEntries.
    struct Lists {
        std::vector<Open> open;      // innermost last
        std::vector<AEXmlPtr> kids;  // children of the open elements, in order, not yet attached
        std::vector<Piece> pieces;   // their character data
        std::string value;           // a decoded attribute value
        AEXml::AttrList attrs;       // one tag's attributes, moved out at once
    };
    static constexpr size_t kKeepEntries = 1 << 16;
    static Lists* takeLists();
    static void giveBack(Lists* lists);
    static std::unique_ptr<Lists>& spareLists();

    const char* m_p;
    const char* m_end;
    const char* m_amp;  // the first '&' at or after the last place asked about, or m_end
    AEXmlPtr m_root;    // the first element; holds the tree while reading
    Lists* m_lists;
    std::vector<Open>& m_open;
    std::vector<AEXmlPtr>& m_kids;
    std::vector<Piece>& m_pieces;
    std::string& m_scratchValue;
    AEXml::AttrList& m_scratchAttrs;
    bool m_finished = false;
};

std::unique_ptr<AEXmlReader::Lists>& AEXmlReader::spareLists() {
    static thread_local std::unique_ptr<Lists> spare;
    return spare;
}

// A reading never starts another, but if one ever did it would simply get a
// set of its own.
AEXmlReader::Lists* AEXmlReader::takeLists() {
    std::unique_ptr<Lists>& spare = spareLists();
    return spare ? spare.release() : new Lists;
}

void AEXmlReader::giveBack(Lists* lists) {
    std::unique_ptr<Lists> l(lists);
    l->kids.clear();  // a refused text's partial tree goes here
    l->attrs.clear();
    l->open.clear();
    l->pieces.clear();
    l->value.clear();
    bool grown = l->open.capacity() > kKeepEntries || l->kids.capacity() > kKeepEntries ||
                 l->pieces.capacity() > kKeepEntries || l->attrs.capacity() > kKeepEntries ||
                 l->value.capacity() > kKeepEntries;
    std::unique_ptr<Lists>& spare = spareLists();
    if (!spare && !grown) spare = std::move(l);
}

AEXmlPtr AEXmlReader::run() {
    for (;;) {
        const char* lt = findChar(m_p, m_end, '<');
        if (lt == m_end) return m_finished ? m_root : nullptr;
        Step s = characterData(lt);
        if (s == Step::Go) {
            m_p = lt + 1;
            s = tag();
        }
        if (s == Step::Done) return m_finished ? m_root : nullptr;
        if (s == Step::Refuse) return nullptr;
    }
}

// The data before the next '<': the open element's text, or white space
// between top-level items. Other data outside the root ends the reading.
AEXmlReader::Step AEXmlReader::characterData(const char* lt) {
    if (!m_open.empty()) {
        // Decoded (and checked) when the element closes.
        if (m_p != lt) m_pieces.push_back({m_p, size_t(lt - m_p), hasAmp(m_p, lt)});
        return Step::Go;
    }
    for (const char* q = m_p; q < lt; ++q)
        if (!is(*q, kSpace)) return Step::Done;
    return Step::Go;
}

AEXmlReader::Step AEXmlReader::tag() {
    if (m_p == m_end) return Step::Refuse;
    if (*m_p == '!') {
        if (m_end - m_p >= 3 && m_p[1] == '-' && m_p[2] == '-') {
            m_p += 3;
            return comment();
        }
        return Step::Refuse;  // document types, CDATA
    }
    if (*m_p == '?') {
        ++m_p;
        return declaration();
    }
    if (m_finished) return Step::Refuse;
    if (*m_p == '/') {
        ++m_p;
        return endTag();
    }
    return startTag();
}

// Ends at the first "--", which must be followed by '>'.
AEXmlReader::Step AEXmlReader::comment() {
    for (const char* q = m_p; q + 1 < m_end; ++q) {
        q = static_cast<const char*>(std::memchr(q, '-', size_t(m_end - q)));
        if (!q || q + 1 >= m_end) break;
        if (q[1] == '-') {
            if (q + 2 < m_end && q[2] == '>') {
                m_p = q + 3;
                return Step::Go;
            }
            return Step::Refuse;
        }
    }
    return Step::Refuse;
}

// "<?" name attributes "?>": read as a start tag and dropped.
AEXmlReader::Step AEXmlReader::declaration() {
    const char* p = scanName(m_p, m_end);
    if (!p) return Step::Refuse;
    for (;;) {
        p = skipSpaces(p, m_end);
        if (m_end - p >= 2 && p[0] == '?' && p[1] == '>') {
            m_p = p + 2;
            m_scratchAttrs.clear();
            return Step::Go;
        }
        p = attribute(p, m_scratchAttrs);
        if (!p) return Step::Refuse;
    }
}

AEXmlReader::Step AEXmlReader::endTag() {
    if (m_open.empty()) return Step::Refuse;
    const std::string& n = m_open.back().e->name;
    if (size_t(m_end - m_p) < n.size() || std::memcmp(m_p, n.data(), n.size()) != 0) return Step::Refuse;
    m_p += n.size();
    skipSpace();
    if (m_p == m_end || *m_p != '>') return Step::Refuse;
    ++m_p;
    if (!close()) return Step::Refuse;
    if (m_open.empty()) m_finished = true;
    return Step::Go;
}

// Gives the innermost open element its text and children and pops it.
bool AEXmlReader::close() {
    const Open o = m_open.back();
    m_open.pop_back();
    AEXml* e = o.e;
    const Piece* pb = m_pieces.data() + o.firstPiece;
    const Piece* pe = m_pieces.data() + m_pieces.size();
    if (pb != pe) {
        size_t total = 0;
        for (const Piece* q = pb; q != pe; ++q) total += q->n;
        std::string& text = e->m_text;
        text.reserve(total);  // decoding only shortens
        for (const Piece* q = pb; q != pe; ++q)
            if (!q->amp) text.append(q->p, q->n);
            else if (!decodeInto(text, q->p, q->p + q->n)) return false;
        m_pieces.resize(o.firstPiece);
    }
    size_t n = m_kids.size() - o.firstChild;
    if (n) {
        e->childList().reserve(n);
        for (size_t i = o.firstChild; i < m_kids.size(); ++i) e->AEXmlTree::addChild(std::move(m_kids[i]));
        m_kids.resize(o.firstChild);
    }
    return true;
}

// The scanners below work on a local position and store m_p once at the
// end: through the member, every step of every loop would be written back
// to memory.
AEXmlReader::Step AEXmlReader::startTag() {
    const char* p = m_p;
    const char* end = m_end;
    const char* nameBegin = p;
    p = scanName(p, end);
    if (!p) return Step::Refuse;
    AEXmlPtr e = makeRef<AEXml>(span(nameBegin, size_t(p - nameBegin)));
    AEXml::AttrList& scratch = m_scratchAttrs;
    for (;;) {
        p = skipSpaces(p, end);
        if (p == end) return Step::Refuse;
        if (*p == '/' || *p == '>') break;
        p = attribute(p, scratch);
        if (!p) return Step::Refuse;
    }
    if (!scratch.empty()) {
        e->getAttrs().assign(std::make_move_iterator(scratch.begin()), std::make_move_iterator(scratch.end()));
        scratch.clear();
    }
    bool empty = *p == '/';
    if (empty) {
        if (end - p < 2 || p[1] != '>') return Step::Refuse;
        p += 2;
    } else {
        ++p;
    }
    m_p = p;
    AEXml* el = e.get();
    bool top = m_open.empty();
    if (top) m_root = std::move(e);
    else m_kids.push_back(std::move(e));
    if (!empty) m_open.push_back({el, m_kids.size(), m_pieces.size()});
    else if (top) m_finished = true;
    return Step::Go;
}

// name [ws] = [ws] quoted value; the value runs to the next quote of its
// kind. Returns the position after the closing quote, or null.
const char* AEXmlReader::attribute(const char* p, AEXml::AttrList& into) {
    const char* end = m_end;
    const char* nameBegin = p;
    p = scanName(p, end);
    if (!p) return nullptr;
    size_t nameLength = size_t(p - nameBegin);
    p = skipSpaces(p, end);
    if (p == end || *p != '=') return nullptr;
    p = skipSpaces(p + 1, end);
    if (p == end || (*p != '"' && *p != '\'')) return nullptr;
    char quote = *p++;
    const char* q = findChar(p, end, quote);
    if (q == end) return nullptr;
    if (!hasAmp(p, q)) {
        into.push_back(makeRef<AEXmlAttr>(span(nameBegin, nameLength), span(p, size_t(q - p))));
    } else {
        m_scratchValue.clear();
        if (!decodeInto(m_scratchValue, p, q)) return nullptr;
        into.push_back(makeRef<AEXmlAttr>(nameBegin, nameLength, m_scratchValue.data(), m_scratchValue.size()));
    }
    return q + 1;
}

AEXmlPtr AEXml::loadXmlFromString(const char* text, size_t length) {
    if (!text) return nullptr;
    return AEXmlReader(text, strnlen(text, length)).run();
}

AEXmlPtr AEXml::loadXmlFromString(const char* text) {
    if (!text) return nullptr;
    return AEXmlReader(text, std::strlen(text)).run();
}

}  // namespace AEL
