/*
 * Converts between the one-line text form and a tree of nodes. Reading first pairs the braces in
 * one pass, then step() works through a stack of frames, one per open block, adding nodes as
 * entries are found. Writing walks the tree with a similar stack, so nesting depth costs heap
 * memory rather than call stack.
 */
#include "StrData.h"

#include <string_view>
#include <vector>

namespace AEL {

namespace {

// getValue() returns a reference, so the "not found" result needs a string that outlives the call.
const std::string kEmpty;
constexpr size_t npos = std::string::npos;

// For each "={" (at the '='), the position of its matching "}", or npos.
std::vector<size_t> matchBlocks(const std::string& t) {
    std::vector<size_t> close;
    if (t.find("={") == npos) return close;
    close.assign(t.size(), npos);
    std::vector<size_t> open;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '=' && i + 1 < t.size() && t[i + 1] == '{') {
            open.push_back(i++);
        } else if (t[i] == '}' && !open.empty()) {
            close[open.back()] = i;
            open.pop_back();
        }
    }
    return close;
}

// The first ch in [from, end), or npos; never looks past end, so reading
// nested blocks stays linear.
size_t findIn(const std::string& t, char ch, size_t from, size_t end) {
    if (from >= end) return npos;
    size_t at = std::string_view(t).substr(from, end - from).find(ch);
    return at == npos ? npos : from + at;
}

// One block being read: its node, the next position and the block's end.
struct Frame {
    StrData* node;
    size_t pos;
    size_t end;
    bool done;
};

// Reads entries of f until its block ends or a child block starts (pushed).
void step(const std::string& t, const std::vector<size_t>& close, std::vector<Frame>& stack) {
    // This reference points into the stack and is invalid once a child frame is pushed, so the
    // frame must be fully updated before that.
    Frame& f = stack.back();
    if (f.done || f.pos >= f.end) {
        stack.pop_back();
        return;
    }
    size_t eq = findIn(t, '=', f.pos, f.end);
    if (eq == npos) {
        f.done = true;
        return;
    }
    std::string key = t.substr(f.pos, eq - f.pos);
    // An entry such as "a=" at the block's end gets an empty value; returning here also keeps the
    // next test inside the block.
    if (eq + 1 == f.end) {
        f.node->add(std::move(key), "");
        f.done = true;
        return;
    }
    if (t[eq + 1] == '{') {
        size_t c = close.empty() ? npos : close[eq];
        // An unclosed block ends this level and its own name is dropped: "x=1|a={b=2" yields only
        // x=1.
        if (c == npos || c >= f.end) {
            f.done = true;
            return;
        }
        StrDataPtr child(new StrData(std::move(key), ""));
        f.node->addChild(child);
        size_t bar = findIn(t, '|', c + 1, f.end);
        f.done = bar == npos;
        // In "a={b=1|c=2}|d=3" the close is at 10 and the bar at 11, so this frame resumes at 12
        // after the child has read 3 to 10. Without a bar the sum wraps to 0, but done stops the
        // frame first.
        f.pos = bar + 1;
        stack.push_back(Frame{child.get(), eq + 2, c, false});
        return;
    }
    size_t bar = findIn(t, '|', eq + 1, f.end);
    if (bar == npos) {
        f.node->add(std::move(key), t.substr(eq + 1, f.end - eq - 1));
        f.done = true;
        return;
    }
    f.node->add(std::move(key), t.substr(eq + 1, bar - eq - 1));
    f.pos = bar + 1;
}

}  // namespace

StrDataPtr StrData::FromString(const std::string& text) {
    StrDataPtr root(new StrData());
    std::vector<size_t> close = matchBlocks(text);
    std::vector<Frame> stack{Frame{root.get(), 0, text.size(), false}};
    while (!stack.empty()) step(text, close, stack);
    return root;
}

std::string StrData::toString() const {
    std::string out;
    std::vector<std::pair<const StrData*, size_t>> stack{{this, 0}};
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        const auto& kids = node->getChildren();
        if (next == kids.size()) {
            stack.pop_back();
            // The root has no braces of its own, so "}" is written only when a parent remains on
            // the stack.
            if (!stack.empty()) out += '}';
            continue;
        }
        if (next > 0) out += '|';
        const StrData* c = kids[next++].get();
        out += c->name;
        out += '=';
        // A node with children writes them in place of its value.
        if (c->getChildren().empty()) {
            out += c->value;
        } else {
            out += '{';
            stack.emplace_back(c, 0);
        }
    }
    return out;
}

void StrData::add(std::string childName, std::string childValue) {
    addChild(StrDataPtr(new StrData(std::move(childName), std::move(childValue))));
}

const std::string& StrData::getValue(const std::string& childName) const {
    // The result refers into the child, so it is good only while the tree keeps that child.
    StrDataPtr c = getChild(childName);
    return c ? c->value : kEmpty;
}

}  // namespace AEL
