#pragma once
// A test's own writable folder and resource folder (fresh temp folders,
// removed afterwards), and helpers to put files in them. The file service
// is pointed at them for the life of the fixture.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/FileService.h"
#include "tests/support/TempDir.h"

class ServiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_tmp.path.empty());
        root = m_tmp.path;
        saved = root + "saved/";
        res = root + "res/";
        std::filesystem::create_directories(saved);
        std::filesystem::create_directories(res);
        auto& fs = qv::FileService::inst();
        oldPaths = fs.searchPaths();
        fs.setSearchPaths({res});
        fs.setWritableDir(saved);
    }
    void TearDown() override {
        auto& fs = qv::FileService::inst();
        fs.setSearchPaths(oldPaths);
        fs.setWritableDir("");
        fs.setDeviceLanguage("");
    }

    static void write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void writeSaved(const std::string& name, const std::string& bytes) { write(saved + name, bytes); }
    void writeRes(const std::string& name, const std::string& bytes) { write(res + name, bytes); }
    std::string readSaved(const std::string& name) const { return read(saved + name); }

    // Damaged forms of a good save file's text.
    static std::vector<std::pair<std::string, std::string>> damaged(const std::string& good,
                                                                    const std::string& wrongRoot) {
        std::string noise;
        unsigned x = 12345;
        for (int i = 0; i < 300; ++i) noise += static_cast<char>((x = x * 1103515245 + 12345) >> 16);
        return {{"random bytes", noise},
                {"cut in half", good.substr(0, good.size() / 2)},
                {"wrong root", wrongRoot},
                {"empty", ""},
                {"UTF-16 with odd length", std::string("\xff\xfe<\0a\0/\0>", 9)}};
    }

    TempDir m_tmp;  // removed with its contents after TearDown
    std::string root, saved, res;
    std::vector<std::string> oldPaths;
};
