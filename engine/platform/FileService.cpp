/*
 * Finds and reads resource files, writes saved files and picks the language code. Reads go through
 * fullPathForFile, which tries the search folders in order, then readWhole. Writes go through a
 * temporary file; removeStaleTemporaries clears those left behind, recognising them by the name
 * that writeFileAtomic builds, so the two must change together. The mutex guards the search paths,
 * writable folder and language, and is not held during file access.
 */
#include "engine/platform/FileService.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace qv {

namespace {

std::string withSlash(std::string dir) {
    // Empty stays empty, as a lone slash would mean the root folder.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool readWhole(const std::string& path, std::string& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // Opening a folder for reading succeeds, so the type is checked, on the open descriptor rather
    // than the path, which could change in between.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is only a hint; the loop reads to the end even if the file grows or shrinks.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        // A signal may interrupt before anything is written; a short write just moves done on.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string defaultWritableDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return withSlash(xdg) + "quorvel/";
    // Relative folders are refused, as for XDG_DATA_HOME: readFile takes a
    // relative path for a resource name.
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return withSlash(home) + ".local/share/quorvel/";
    return "/tmp/quorvel/";
}

std::string environmentLanguage() {
    const char* all = std::getenv("LC_ALL");
    // LC_ALL overrides LANG, but only when it is not empty.
    if (all && *all) return FileService::languageFromLocale(all);
    const char* lang = std::getenv("LANG");
    return FileService::languageFromLocale(lang ? lang : "");
}

}  // namespace

bool makeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    std::string path;
    size_t pos = 0;
    while (pos != std::string::npos) {
        size_t next = dir.find('/', pos + 1);
        path = dir.substr(0, next);
        // Errors are ignored because a parent may exist already; the stat below decides. For
        // "/a/b" the passes make "/a", then "/a/b".
        if (!path.empty() && path != "/") ::mkdir(path.c_str(), 0755);
        pos = next;
    }
    struct stat st;
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileService& FileService::inst() {
    static FileService s;
    return s;
}

FileService::FileService() {
#ifdef QV_RESOURCE_DIRS
    // The build passes its resource folders as one ':'-separated list (as PATH), first
    // searched first (the generated art ahead of the hand-written files).
    std::string dirs = QV_RESOURCE_DIRS;
    // Empty list entries are skipped: "a::b" gives "a/" and "b/".
    for (size_t pos = 0; pos <= dirs.size();) {
        size_t end = dirs.find(':', pos);
        if (end == std::string::npos) end = dirs.size();
        if (end > pos) m_searchPaths.push_back(withSlash(dirs.substr(pos, end - pos)));
        pos = end + 1;
    }
#endif
}

void FileService::addSearchPath(const std::string& dir) {
    if (dir.empty()) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.push_back(withSlash(dir));
}

void FileService::setSearchPaths(std::vector<std::string> dirs) {
    std::vector<std::string> clean;
    for (auto& d : dirs)
        if (!d.empty()) clean.push_back(withSlash(std::move(d)));
    // The lock is declared after clean, so the old list is freed once the lock is gone.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.swap(clean);
}

std::vector<std::string> FileService::searchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

std::string FileService::fullPathForFile(const std::string& relative) const {
    if (relative.empty()) return "";
    if (relative[0] == '/') return isRegularFile(relative) ? relative : "";
    // Runs over a copy, so the lock is not held while the disk is asked. The first match wins.
    for (const std::string& dir : searchPaths()) {
        std::string p = dir + relative;
        if (isRegularFile(p)) return p;
    }
    return "";
}

bool FileService::readFile(const std::string& path, std::string& out) const {
    std::string full = fullPathForFile(path);
    if (full.empty()) {
        out.clear();
        return false;
    }
    return readWhole(full, out);
}

bool FileService::writeFileAtomic(const std::string& absPath, const std::string& data) {
    if (absPath.empty() || absPath.back() == '/') return false;
    // Unique within the process and across processes sharing the folder.
    static std::atomic<unsigned> counter{0};
    // The temporary lies in the same folder because rename works only within one file system.
    std::string tmp = absPath + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Data is flushed before the rename, so that the final name is not given to contents still
    // unwritten.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // close comes first in the expression so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), absPath.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// "save.dat.tmp123_4" gives 123; a name of another shape gives -1.
long FileService::temporaryOwner(const std::string& name) {
    size_t tmp = name.rfind(".tmp");
    if (tmp == std::string::npos || tmp == 0) return -1;
    size_t pidStart = tmp + 4, under = name.find('_', pidStart);
    if (under == std::string::npos || under == pidStart || under + 1 >= name.size()) return -1;
    auto digits = [&name](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            if (name[i] < '0' || name[i] > '9') return false;
        // Nine digits fit a 32-bit long without overflow.
        return to - from <= 9;
    };
    if (!digits(pidStart, under) || !digits(under + 1, name.size())) return -1;
    return std::strtol(name.c_str() + pidStart, nullptr, 10);
}

int FileService::removeStaleTemporaries(const std::string& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    int removed = 0;
    const long self = static_cast<long>(::getpid());
    for (; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        long owner = temporaryOwner(name);
        if (owner < 0) continue;
        // Another live process may be between writing and renaming it.
        bool ownerRuns = owner != self && owner > 0 && (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM);
        // Signal 0 only tests whether the process exists, and EPERM means it does, under another
        // user. This process's own number counts as stale, so it must have no write under way in
        // dir.
        if (ownerRuns) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::string FileService::writableDir() const {
    std::string dir;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        dir = m_writableDir.empty() ? defaultWritableDir() : m_writableDir;
    }
    // A failure is not reported; the path is returned either way.
    makeDirs(dir);
    return dir;
}

void FileService::setWritableDir(std::string dir) {
    // A relative folder is taken from the current folder now: readFile
    // resolves relative paths through the resource folders, so saved files
    // under a relative writable folder could be written but never read back.
    if (!dir.empty() && dir[0] != '/') {
        std::error_code ec;
        const std::filesystem::path cwd = std::filesystem::current_path(ec);
        if (!ec) dir = (cwd / dir).string();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty dir stays empty and brings back the default.
    m_writableDir = withSlash(std::move(dir));
}

std::string FileService::deviceLanguage() const {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_language.empty()) return m_language;
    }
    return environmentLanguage();
}

void FileService::setDeviceLanguage(std::string code) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty code returns to the environment's language.
    m_language = std::move(code);
}

std::string FileService::languageFromLocale(const std::string& locale) {
    // Only the first two letters count: "ja_JP.UTF-8" gives "jp", while "en_US" and an empty
    // string give "zz".
    std::string l = locale.substr(0, 2);
    if (l == "ko") return "kr";
    if (l == "ja") return "jp";
    if (l == "zh") return "cn";
    return "zz";
}

}  // namespace qv
