// StringBag: filling the table from the resource "data/stringbag.xml".

#include "ael/FileUtil.h"
#include "system/base/StringBag.h"

namespace {
const char kFileName[] = "data/stringbag.xml";
}

void StringBag::initialize() {
    // The device language's table ("data/stringbag@kr.xml") when the app
    // ships one, else the default (English) table.
    AEL::AEXmlPtr root = AEL::FileUtil::LoadResXml(AEL::convertLocalizedPath(std::string(kFileName)));
    if (!root) root = AEL::FileUtil::LoadResXml(kFileName);
    add(root);
}

void StringBag::add(const AEL::AEXmlPtr& root) {
    if (!root) return;
    for (const AEL::AEXmlPtr& child : root->getChildren())
        add(child->getAttrValue("key"), child->getAttrValue("value"));
}
