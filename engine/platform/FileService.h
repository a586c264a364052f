#pragma once
// File access of the engine layer: resource search paths, the writable
// folder, whole-file reads and atomic whole-file writes, and the device
// language. One process-wide instance; its settings are guarded, so any
// thread may read files through it.

#include <mutex>
#include <string>
#include <vector>

namespace qv {

class FileService {
public:
    static FileService& inst();

    // Resource folders, searched in order. A folder without a trailing '/'
    // gets one. The default list holds the folders the build names
    // (the generated art, then the source tree's Resources/).
    void addSearchPath(const std::string& dir);
    void setSearchPaths(std::vector<std::string> dirs);
    std::vector<std::string> searchPaths() const;

    // The full path of a resource: the first search folder that holds a
    // regular file of that relative name. An absolute path passes through if
    // the file exists. "" when not found.
    std::string fullPathForFile(const std::string& relative) const;

    // Reads the whole file into out. A relative path is resolved through the
    // search paths, an absolute one is used as it is. False (out cleared)
    // when the file is missing or unreadable.
    bool readFile(const std::string& path, std::string& out) const;

    // Replaces absPath with data so that the file always holds either its old
    // or its new contents, even if the process dies mid-way: the bytes go to
    // a temporary file in the same folder, are flushed to disk, and the
    // temporary file is renamed over absPath. False when any step fails (the
    // old file is then untouched).
    bool writeFileAtomic(const std::string& absPath, const std::string& data);

    // Removes the temporary files that writes killed mid-way left in `dir`
    // (names "<file>.tmp<pid>_<n>", as writeFileAtomic makes them), except
    // those of another process that still runs: it may be saving right now.
    // Files of this process's own id are removed too, so call it before the
    // first save. Returns how many were removed.
    int removeStaleTemporaries(const std::string& dir);
    // The process id in a temporary file's name, or -1 when `name` is not
    // such a name.
    static long temporaryOwner(const std::string& name);

    // The folder for saved files, ending in '/'. Default
    // $XDG_DATA_HOME/quorvel/, else $HOME/.local/share/quorvel/ (each only
    // when absolute), else /tmp/quorvel/; the folder is created (with its
    // parents) when asked for.
    std::string writableDir() const;
    // A relative dir is taken from the current folder at the call; ""
    // restores the default.
    void setWritableDir(std::string dir);

    // "kr", "jp", "cn" or "zz", from LC_ALL, else LANG (ko, ja, zh), unless
    // set. Setting "" restores the environment's answer.
    std::string deviceLanguage() const;
    void setDeviceLanguage(std::string code);

    // Language code of a locale name such as "ko_KR.UTF-8".
    static std::string languageFromLocale(const std::string& locale);

private:
    FileService();

    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
    std::string m_writableDir;
    std::string m_language;
};

// Creates dir and its missing parents; true when it exists afterwards.
bool makeDirs(const std::string& dir);

}  // namespace qv
