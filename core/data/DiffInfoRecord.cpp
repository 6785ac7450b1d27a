/*
 * Gives a DiffInfo its JSON form, comparison and log text as free functions over its public
 * fields. The writer, reader, comparison and text each name the same four fields, so a new field
 * has to be added to all of them.
 */
#include "core/data/DiffInfoRecord.h"

#include "core/logging/RecordText.h"
#include "engine/json/JsonObject.h"

namespace GameSystem::Data {

using Engine::JsonObject::Read;
using Engine::JsonObject::Write;

Engine::Json WriteDiffInfo(const DiffInfo& diff) {
    Engine::Json json = Engine::Json::object();
    Write(json, "diffReason", diff.diffReason);
    Write(json, "diffReasonAction", diff.diffReasonAction);
    Write(json, "reasonId", diff.reasonId);
    Write(json, "reasonStep", diff.reasonStep);
    return json;
}

DiffInfo ReadDiffInfo(const Engine::Json& json) {
    Engine::JsonObject::RequireObject(json);
    // DiffInfo has no default constructor, so reading starts from none for both enums and from
    // empty optionals.
    DiffInfo diff(Enum::DiffReason::none, Enum::DiffReasonAction::none);
    Read(json, "diffReason", diff.diffReason);
    Read(json, "diffReasonAction", diff.diffReasonAction);
    Read(json, "reasonId", diff.reasonId);
    Read(json, "reasonStep", diff.reasonStep);
    return diff;
}

bool SameDiffInfo(const DiffInfo& a, const DiffInfo& b) {
    // Optionals compare by presence as well as value, so an absent reasonStep differs from a step
    // of 0.
    return a.diffReason == b.diffReason && a.diffReasonAction == b.diffReasonAction &&
           a.reasonId == b.reasonId && a.reasonStep == b.reasonStep;
}

bool SameDiffInfo(const std::shared_ptr<DiffInfo>& a, const std::shared_ptr<DiffInfo>& b) {
    // Two null pointers count as the same and a null never equals an object; past this line both
    // can be dereferenced.
    if (!a || !b) return !a && !b;
    return SameDiffInfo(*a, *b);
}

std::string DiffInfoText(const DiffInfo& diff) {
    return ::Common::RecordText("DiffInfo")
        .Add("diffReason", diff.diffReason)
        .Add("diffReasonAction", diff.diffReasonAction)
        .Add("reasonId", diff.reasonId)
        .Add("reasonStep", diff.reasonStep)
        .Text();
}

std::string DiffInfoText(const std::shared_ptr<DiffInfo>& diff) {
    return diff ? DiffInfoText(*diff) : std::string();
}

}  // namespace GameSystem::Data
