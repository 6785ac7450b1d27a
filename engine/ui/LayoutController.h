#pragma once

#include <cstdint>

#include "engine/ui/UiBehaviour.h"

namespace Engine::UI {

// Base of the components that size or place rects in the layout phase (groups, fitters, the grid).
// While active and enabled it takes part in each layout pass: sizes are computed bottom up, then the
// controllers set them top down, the horizontal axis first. A self controller (a fitter) sets its own
// rect before the group on the same object places the children in it.
class LayoutController : public UiBehaviour {
public:
    LayoutController() = default;
    ~LayoutController() override;
    LayoutController(const LayoutController&) = delete;
    LayoutController& operator=(const LayoutController&) = delete;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool SelfController() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectResized() override;
    // A setting changed: the next layout pass runs.
    static void MarkDirty();

private:
    friend class LayoutRebuilder;
    size_t registryIndex_ = 0;
    uint64_t sequence_ = 0;
    bool registered_ = false;
};

}  // namespace Engine::UI
