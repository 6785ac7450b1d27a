/*
 * Turns the four remote JSON texts into typed recipe lists and queues; each accessor reads its own
 * field's current text and hands it to one shared parse, so no parsed copy is kept here that could
 * fall behind a changed text.
 */
#include "economy/chests/ChestRemoteConfig.h"

#include "core/containers/NullableJsonParser.h"

namespace GameSystem::ChestSystem {

namespace {

using List = ::Common::QueueableDefaults::DefaultsList<ChestConfig>;
using Queue = ::Common::QueueableDefaults::DefaultsQueueRepeatConstrained;

// T is the bare list or queue; the optional is added here, so none stays distinct from a parsed
// but empty value.
template <class T>
std::optional<T> Parsed(const std::string& text) {
    return ::Common::NullableJsonParser<std::optional<T>>::Parse(text);
}

}  // namespace

std::optional<List> ChestRemoteConfig::LevelChestList() {
    return Parsed<List>(LevelChestListJson.Get());
}

std::optional<Queue> ChestRemoteConfig::LevelChestQueue() {
    return Parsed<Queue>(LevelChestQueueJson.Get());
}

std::optional<List> ChestRemoteConfig::StarChestList() {
    return Parsed<List>(StarChestListJson.Get());
}

std::optional<Queue> ChestRemoteConfig::StarChestQueue() {
    return Parsed<Queue>(StarChestQueueJson.Get());
}

}  // namespace GameSystem::ChestSystem
