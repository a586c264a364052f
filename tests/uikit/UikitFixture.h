#pragma once
// Shared set-up of the toolkit tests: a headless engine (null backend) with
// a running scene to hang built nodes on, a temporary resource folder
// searched before the shipped Resources/, captured log lines, and the
// toolkit's process-wide state restored afterwards.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "ael/AEXml.h"
#include "engine/backend/driver/EngineDriver.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileService.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PlatformDialogs.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "uikit/LabelUtil.h"
#include "uikit/NodeFactory.h"
#include "uikit/NodeUtil.h"
#include "uikit/ScaleManager.h"
#include "uikit/TextureManager.h"

// A readable test-name suffix from layout text: letters and digits kept,
// everything else run together into one "_".
inline std::string paramName(const std::string& text, size_t index) {
    std::string out;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
        else if (!out.empty() && out.back() != '_') out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.substr(0, 60) + "_" + std::to_string(index);
}

class UikitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedPaths = qv::FileService::inst().searchPaths();
        std::vector<std::string> paths{m_dir.path};
        paths.insert(paths.end(), m_savedPaths.begin(), m_savedPaths.end());
        qv::FileService::inst().setSearchPaths(paths);
        ScaleManager::inst().designSize = {640, 960};
        ScaleManager::inst().calcScale(640, 960);
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
        qv::MainThreadQueue::inst().clear();
        scene = qv::Scene::create();
        drv.runScene(scene);
        logLines.clear();
    }

    void TearDown() override {
        qv::PlatformDialogs::setPresenter(nullptr);
        qv::MainThreadQueue::inst().clear();
        qv::FileService::inst().setSearchPaths(m_savedPaths);
        qv::FileService::inst().setDeviceLanguage("");
        ScaleManager::inst().calcScale(640, 960);
        TextureManager::inst().textureFiles = {""};
        TextureManager::inst().entries.clear();
        setDefaultLabelColor(qv::Color3B::white());
        NodeUtil::SetPlayClickFunc([] {});
        NodeUtil::SetConvertStringFunc([](const std::string& s) { return s; });
        NodeUtil::msCurTick = 0;
    }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_dir.path + name).parent_path());
        std::ofstream(m_dir.path + name, std::ios::binary) << text;
    }

    // A texture of w x h in the engine's cache under `name`, so that atlas
    // lookups need no image file.
    qv::Texture* cacheTexture(const std::string& name, int w, int h) {
        std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, 255);
        qv::Image* image = qv::Image::createWithRGBA(w, h, px.data());
        return qv::TextureCache::inst().addImage(image, name);
    }

    // Builds a node from layout text and hangs it on the running scene.
    qv::Node* build(const std::string& text) {
        AEL::AEXmlPtr root = AEL::AEXml::loadXmlFromString(text);
        EXPECT_TRUE(root) << text;
        qv::Node* node = NodeFromXml(root.get());
        if (node) scene->addChild(node);
        return node;
    }

    template <class T>
    T* buildAs(const std::string& text) {
        qv::Node* node = build(text);
        T* t = dynamic_cast<T*>(node);
        EXPECT_NE(t, nullptr) << text;
        return t;
    }

    bool logged(const std::string& line) const {
        for (const std::string& l : logLines)
            if (l == line) return true;
        return false;
    }

    qv::EngineDriver drv;
    qv::Scene* scene = nullptr;
    LogCapture log;
    std::vector<std::string>& logLines = log.lines;

private:
    TempDir m_dir;
    std::vector<std::string> m_savedPaths;
};
