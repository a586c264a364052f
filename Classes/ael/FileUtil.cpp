/*
 * Loads and saves files through the engine's file service and derives file names for the device
 * language. Text, XML and CSV loads meet in readText(), which turns a failed read into "" and
 * converts UTF-16 text. Saved names go through SavedPath(), whose "" marks a refusal that the
 * loads and saves test for. The stored language code is separate state and plays no part in
 * localized paths.
 */
#include "FileUtil.h"

#include <cstdio>

#include "AEString.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"

namespace AEL {

namespace {

qv::FileService& files() { return qv::FileService::inst(); }

// A trailing "/" is refused because it names a folder. Only a whole component equal to ".."
// counts, so "a/../b" is refused while "a..b" passes.
bool safeSavedName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.back() == '/') return false;
    for (const std::string& part : splitString(name, '/'))
        if (part == "..") return false;
    return true;
}

std::string readText(const std::string& path) {
    std::string text;
    // A refused saved name arrives here as an empty path. A failed read returns a fresh string, so
    // nothing left in text by readFile() gets out.
    if (path.empty() || !files().readFile(path, text)) return std::string();
    FileUtil::CheckWideString(text);
    return text;
}

std::string& storedCode() {
    static std::string code = "zz";
    return code;
}

}  // namespace

std::string FileUtil::SavedPath(const std::string& name) {
    return safeSavedName(name) ? files().writableDir() + name : std::string();
}

std::string FileUtil::LoadResString(const std::string& name) { return readText(files().fullPathForFile(name)); }
std::string FileUtil::LoadSavedString(const std::string& name) { return readText(SavedPath(name)); }
AEXmlPtr FileUtil::LoadResXml(const std::string& name) { return AEXml::loadXmlFromString(LoadResString(name)); }
AEXmlPtr FileUtil::LoadSavedXml(const std::string& name) { return AEXml::loadXmlFromString(LoadSavedString(name)); }

AECsvPtr FileUtil::LoadResCsv(const std::string& name) {
    AECsvPtr csv(new AECsv());
    csv->load(LoadResString(name));
    return csv;
}

MemData FileUtil::LoadSavedFile(const std::string& name) {
    std::string path = SavedPath(name), bytes;
    // The bytes skip CheckWideString(), so binary data that happens to begin with FF FE is not
    // converted.
    if (path.empty() || !files().readFile(path, bytes)) return MemData();
    return MemData(Bytes(bytes.begin(), bytes.end()));
}

void FileUtil::SaveFile(const std::string& text, const std::string& name) {
    std::string path = SavedPath(name);
    // A refused name ends here without a log line; only a failed write is logged.
    if (!path.empty() && !files().writeFileAtomic(path, text)) QV_LOGW("can not create file %s", path.c_str());
}

void FileUtil::SaveFile(const AEXmlPtr& root, const std::string& name) { SaveFile(toString(root), name); }

void FileUtil::SaveFile(const Bytes& data, const std::string& name) {
    SaveFile(std::string(data.begin(), data.end()), name);
}

void FileUtil::CheckWideString(std::string& text) {
    // The bytes FF FE 41 00 pass these tests, and the two after the mark become "A". An odd size
    // cannot be whole 16-bit units.
    if (text.size() < 2 || uint8_t(text[0]) != 0xFF || uint8_t(text[1]) != 0xFE || text.size() % 2) return;
    text = WideStringtoCharString_UTF8(
        utf16LeToWide(reinterpret_cast<const unsigned char*>(text.data()) + 2, text.size() - 2));
    QV_LOGD("%s", text.c_str());
}

std::string getLanguageCode() {
    std::string code = files().deviceLanguage();
    return (code == "cn" || code == "kr" || code == "jp") ? code : "zz";
}

std::string getLanguagePathSuffix() {
    std::string code = getLanguageCode();
    return code == "zz" ? std::string() : "@" + code;
}

namespace {
std::string localized(const std::string& path) {
    size_t dot = path.find('.');
    if (dot == std::string::npos) return path + getLanguagePathSuffix();
    return path.substr(0, dot) + getLanguagePathSuffix() + path.substr(dot);
}
}  // namespace

std::string convertLocalizedPath(const std::string& path) {
    std::string out = localized(path);
    QV_LOGD("%s", out.c_str());
    return out;
}

std::string convertLocalizedPath(const char* path) { return localized(path ? path : ""); }

// The reference is to the shared string itself, so a later setStoredLanguageCode() shows through
// it.
const std::string& getStoredLanguageCode() { return storedCode(); }
void setStoredLanguageCode(const std::string& code) { storedCode() = code; }

int deleteFile(const std::string& path) { return std::remove(path.c_str()); }

void writeFile(const Bytes& data, const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        QV_LOGW("can not create file %s", path.c_str());
        return;
    }
    // Opening with "wb" has already emptied an existing file, so empty data leaves a file of zero
    // bytes.
    if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

}  // namespace AEL

