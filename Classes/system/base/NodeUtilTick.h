#pragma once
// The node utilities' copy of the frame clock, for widgets that measure
// touch timing. Set by BasicSystem::update; 0 until the first frame.
//
// The node utilities themselves (class NodeUtil, in the UI toolkit) derive
// from this class, so NodeUtil::msCurTick names this same variable while the
// services below the toolkit can set it without knowing about nodes.

class NodeUtilTick {
public:
    static int msCurTick;  // ms of the service clock; frame thread only
};
