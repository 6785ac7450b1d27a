#pragma once

namespace GameSystem::Modules::ProgressiveEvent {

// One mission of a progressive event: the pieces it needs and its reward. Declared ahead so that the
// progressive-event signals can carry it (by shared_ptr); the event's schedule defines it.
class ProgressiveEventMission;

}  // namespace GameSystem::Modules::ProgressiveEvent
