#pragma once
// A fresh folder under the system's temp folder, removed with its contents
// when the fixture goes.

#include <cstdlib>
#include <filesystem>
#include <string>

struct TempDir {
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvtestXXXXXX").string();
        path = ::mkdtemp(tmpl.data()) ? tmpl + "/" : std::string();
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    std::string path;  // ends in '/'
};
