#pragma once

namespace GameSystem::LevelSystem::Sequential {

// What the stand-ins of the level's neighbours share: Prepare and Dispose, counted for tests.
class LevelNeighbourCalls {
public:
    void Prepare() { ++prepareCount_; }
    void Dispose() { ++disposeCount_; }

    int PrepareCount() const { return prepareCount_; }
    int DisposeCount() const { return disposeCount_; }

private:
    int prepareCount_ = 0;
    int disposeCount_ = 0;
};

}  // namespace GameSystem::LevelSystem::Sequential
