#pragma once
// Records every message delivered on the bus while it lives.

#include <vector>

#include "system/base/EventSystem.h"

class BusRecorder {
public:
    BusRecorder() {
        m_helper.add(EventSystem::kAnyMessage, [this](int id) { ids.push_back(id); });
    }
    int count(int id) const {
        int n = 0;
        for (int i : ids) n += (i == id);
        return n;
    }
    std::vector<int> ids;

private:
    EventSystem::Helper m_helper;
};
