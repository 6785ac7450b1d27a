#pragma once

#include "analytics/events/data/EventEnums.h"

namespace GameSystem::LevelSystem {

// The kind of a level analytics event, the analytics client's own; sent as the lower-cased member name.
using ProgressType = Kelmwick::DaduzidozURE::Core::Pondmetrics::Events::Data::ProgressType;

}  // namespace GameSystem::LevelSystem
