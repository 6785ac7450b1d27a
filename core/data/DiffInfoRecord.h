#pragma once

#include <memory>
#include <string>

#include "core/data/DiffInfo.h"
#include "engine/json/Json.h"

// A DiffInfo stored inside a record (the saved chests): its public members by name, enums as numbers,
// the absent optional members left out; equality over the members; the record text form.
namespace GameSystem::Data {

Engine::Json WriteDiffInfo(const DiffInfo& diff);
// Raises on a value that is not an object or a member of the wrong type.
DiffInfo ReadDiffInfo(const Engine::Json& json);

bool SameDiffInfo(const DiffInfo& a, const DiffInfo& b);
// Both null, or both set and equal.
bool SameDiffInfo(const std::shared_ptr<DiffInfo>& a, const std::shared_ptr<DiffInfo>& b);

// "DiffInfo { diffReason = level_chest, diffReasonAction = level_chest_claimed, reasonId = , reasonStep = }"
std::string DiffInfoText(const DiffInfo& diff);
std::string DiffInfoText(const std::shared_ptr<DiffInfo>& diff);

}  // namespace GameSystem::Data
