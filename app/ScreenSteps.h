#pragma once
// The steps of start-up that belong to the toolkit above the services: the
// node utilities' text and click hooks, scaling, the atlas lists and the
// default label colour. BasicSystem::initializeFirst runs them at their
// places in its sequence.

#include "system/base/BasicSystem.h"

namespace qv {

BasicSystem::ScreenSteps makeScreenSteps();

}  // namespace qv
