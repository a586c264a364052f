#pragma once
// The app's packaged resources and saved files, over the engine's file
// service. A resource name ("game/malpos.xml") is looked up in the resource
// search paths; a saved name ("game.cfg") is appended to the writable folder.
// Missing or unreadable files give "", a null XML root, an empty CSV table.
// Saves replace their file atomically and report nothing.
//
// A saved name must stay inside the writable folder: names that are
// absolute or hold a ".." component are refused (loads give nothing, saves
// do nothing).

#include <string>

#include "AECsv.h"
#include "AEXml.h"
#include "MemData.h"

namespace AEL {

class FileUtil {
public:
    static std::string LoadResString(const std::string& name);
    static std::string LoadSavedString(const std::string& name);
    static AEXmlPtr LoadResXml(const std::string& name);
    static AEXmlPtr LoadSavedXml(const std::string& name);
    static AECsvPtr LoadResCsv(const std::string& name);  // never null
    static MemData LoadSavedFile(const std::string& name);

    static void SaveFile(const std::string& text, const std::string& name);
    static void SaveFile(const char* text, const std::string& name) { SaveFile(std::string(text ? text : ""), name); }
    static void SaveFile(const AEXmlPtr& root, const std::string& name);
    static void SaveFile(const Bytes& data, const std::string& name);

    // The writable folder's path for a saved name; "" when the name is refused.
    static std::string SavedPath(const std::string& name);

    // Converts in place a text stored as UTF-16 little-endian with a byte
    // order mark and an even byte count to UTF-8; anything else stays.
    static void CheckWideString(std::string& text);
};

// "cn", "kr", "jp" or "zz", as the device reports it.
std::string getLanguageCode();
// "@cn", "@kr", "@jp", or "" for "zz".
std::string getLanguagePathSuffix();
// The suffix inserted before the first "." (appended when there is none):
// ui/title.png becomes ui/title@kr.png on a Korean device.
std::string convertLocalizedPath(const std::string& path);
std::string convertLocalizedPath(const char* path);
// A process-wide code, "zz" until set; independent of the device language.
const std::string& getStoredLanguageCode();
void setStoredLanguageCode(const std::string& code);

// Plain helpers, paths used as given. deleteFile returns remove()'s result.
int deleteFile(const std::string& path);
// Logs "can not create file %s" when the file cannot be opened.
void writeFile(const Bytes& data, const std::string& path);

}  // namespace AEL
