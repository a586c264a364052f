#pragma once
// The table of display texts, keyed by the names that code and layout files
// use ("wdYut", "stOrderWho", ...). Reached through
// AEL::BaseSystem<StringBag>::inst(). Filled on the frame thread during
// start-up and only read afterwards, so reads from the computer player's
// thread are safe.

#include <map>
#include <string>

#include "ael/AEXml.h"

class StringBag {
public:
    // Sets one entry; a later text for the same key replaces the earlier.
    void add(const std::string& key, const std::string& text);

    // The text of key, or "!" + key when the key is unknown, so that a
    // missing text shows on screen.
    std::string get(const std::string& key) const;

    // Loads the resource "data/stringbag.xml" (in the device language's
    // variant when there is one) with add(root); a missing or unreadable
    // file leaves the table as it is.
    void initialize();
    // add(key, value) for every child of root in document order, from its
    // "key" and "value" attributes (empty when missing); the children's
    // element names are not checked. A null root adds nothing.
    void add(const AEL::AEXmlPtr& root);

    bool empty() const { return m_texts.empty(); }
    void clear() { m_texts.clear(); }

    // "#key" -> the process-wide table's text of key; any other text as is.
    static std::string ConvertStringBagString(const std::string& text);
    // Every two-character "/n" becomes a line feed.
    static std::string convertSpecialCharacter(const std::string& text);

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};
