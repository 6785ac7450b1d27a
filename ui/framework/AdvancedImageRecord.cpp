/*
 * Converts the image's serialised settings to and from JSON. Write builds a new object from a
 * record, and Read fills a fresh record that replaces the caller's only at the end. Both use the
 * same member names, so a new field has to be added to the two of them alike. Colours and the
 * gradient are nested objects with helpers of their own, and the macro at the end ties Write and
 * Read to the record type.
 */
#include "ui/framework/AdvancedImageRecord.h"

#include "engine/json/JsonObject.h"
#include "engine/math/VectorJson.h"

namespace UI::Common {

namespace {

// BasicJson appears only in the return type and cannot be deduced, so callers have to name it.
template <class BasicJson>
BasicJson ColorJson(const Engine::Color& color) {
    BasicJson json = BasicJson::object();
    json["r"] = color.r;
    json["g"] = color.g;
    json["b"] = color.b;
    json["a"] = color.a;
    return json;
}

// An absent member leaves the caller's colour alone. A present one is read into a fresh colour
// that replaces the old one as a whole, so old components never mix with new ones.
template <class BasicJson>
void ReadColor(const BasicJson& json, std::string_view name, Engine::Color& color) {
    const BasicJson* member = Engine::JsonObject::Find(json, name);
    if (member == nullptr) return;
    Engine::JsonObject::RequireObject(*member);
    Engine::Color read;
    Engine::JsonObject::Read(*member, "r", read.r);
    Engine::JsonObject::Read(*member, "g", read.g);
    Engine::JsonObject::Read(*member, "b", read.b);
    Engine::JsonObject::Read(*member, "a", read.a);
    color = read;
}

// Both key lists are written even when empty, which lets the reader tell a gradient without keys
// from one whose lists are absent.
template <class BasicJson>
BasicJson GradientJson(const Engine::ColorGradient& gradient) {
    BasicJson json = BasicJson::object();
    json["colorKeys"] = BasicJson::array();
    for (const auto& key : gradient.colorKeys) {
        // The time joins the colour's own members, so a key is one flat object and not a colour
        // nested in a key.
        BasicJson entry = ColorJson<BasicJson>(key.color);
        entry["time"] = key.time;
        json["colorKeys"].push_back(std::move(entry));
    }
    json["alphaKeys"] = BasicJson::array();
    for (const auto& key : gradient.alphaKeys) {
        BasicJson entry = BasicJson::object();
        entry["alpha"] = key.alpha;
        entry["time"] = key.time;
        json["alphaKeys"].push_back(std::move(entry));
    }
    return json;
}

// Colour keys {"r", "g", "b", "a", "time"}, alpha keys {"alpha", "time"}.
template <class BasicJson>
void ReadGradient(const BasicJson& json, Engine::ColorGradient& gradient) {
    const BasicJson* member = Engine::JsonObject::Find(json, "m_Gradient");
    // Without the member the gradient keeps what it had.
    if (member == nullptr) return;
    Engine::JsonObject::RequireObject(*member);
    Engine::ColorGradient read;
    if (const BasicJson* keys = Engine::JsonObject::Find(*member, "colorKeys")) {
        // A list in the JSON replaces the keys of a default gradient instead of adding to them; an
        // empty list therefore gives no keys. If the list is absent, those default keys stay.
        read.colorKeys.clear();
        for (const BasicJson& entry : *keys) {
            Engine::ColorGradient::ColorKey key;
            // Each entry has to be an object by itself; checking the gradient does not cover its
            // list entries.
            Engine::JsonObject::RequireObject(entry);
            Engine::JsonObject::Read(entry, "r", key.color.r);
            Engine::JsonObject::Read(entry, "g", key.color.g);
            Engine::JsonObject::Read(entry, "b", key.color.b);
            Engine::JsonObject::Read(entry, "a", key.color.a);
            Engine::JsonObject::Read(entry, "time", key.time);
            read.colorKeys.push_back(key);
        }
    }
    if (const BasicJson* keys = Engine::JsonObject::Find(*member, "alphaKeys")) {
        read.alphaKeys.clear();
        for (const BasicJson& entry : *keys) {
            Engine::ColorGradient::AlphaKey key;
            Engine::JsonObject::RequireObject(entry);
            Engine::JsonObject::Read(entry, "alpha", key.alpha);
            Engine::JsonObject::Read(entry, "time", key.time);
            read.alphaKeys.push_back(key);
        }
    }
    // Assigned only after both lists are read, so a read that throws half way leaves the caller's
    // gradient as it was.
    gradient = std::move(read);
}

template <class BasicJson>
void Write(BasicJson& json, const AdvancedImageRecord& record) {
    // Drops whatever the target held, so no stale members survive.
    json = BasicJson::object();
    json["m_Sprite"] = record.sprite;
    json["m_Mesh"] = record.mesh;
    json["m_MeshTexture"] = record.meshTexture;
    json["m_MeshAngles"] = record.meshAngles;
    json["m_DiscardBackFaces"] = record.discardBackFaces;
    json["m_SourceType"] = record.sourceType;
    json["m_Type"] = record.type;
    json["m_MirrorMode"] = record.mirrorMode;
    json["m_PreserveAspect"] = record.preserveAspect;
    json["m_FillCenter"] = record.fillCenter;
    json["m_FillMethod"] = record.fillMethod;
    json["m_SlicedFillMethod"] = record.slicedFillMethod;
    json["m_FillAmount"] = record.fillAmount;
    json["m_FillClockwise"] = record.fillClockwise;
    json["m_FillOrigin"] = record.fillOrigin;
    // This key has no m_ prefix, unlike the others. Read spells it the same way, and changing one
    // side alone would lose the setting.
    json["cutFromCenterFirst"] = record.cutFromCenterFirst;
    json["m_UseSpriteMesh"] = record.useSpriteMesh;
    json["m_GradientType"] = record.gradientType;
    json["m_Gradient"] = GradientJson<BasicJson>(record.gradient);
    json["m_FirstColor"] = ColorJson<BasicJson>(record.firstColor);
    json["m_SecondColor"] = ColorJson<BasicJson>(record.secondColor);
    json["m_FlipGradient"] = record.flipGradient;
    json["m_ScaleSpriteSize"] = record.scaleSpriteSize;
    json["m_PixelsPerUnitMultiplier"] = record.pixelsPerUnitMultiplier;
}

template <class BasicJson>
void Read(const BasicJson& json, AdvancedImageRecord& record) {
    using Engine::JsonObject::Read;
    // Checked first, so a value that is not an object is turned down before any member is looked
    // up.
    Engine::JsonObject::RequireObject(json);
    // Starts from the record's defaults, not from the caller's values, so loading never merges
    // with an earlier state.
    AdvancedImageRecord read;
    // The sprite was first stored as the frame.
    Read(json, "m_Frame", read.sprite);
    // Read after the older name, so that m_Sprite wins when the JSON has both.
    Read(json, "m_Sprite", read.sprite);
    Read(json, "m_Mesh", read.mesh);
    Read(json, "m_MeshTexture", read.meshTexture);
    Read(json, "m_MeshAngles", read.meshAngles);
    Read(json, "m_DiscardBackFaces", read.discardBackFaces);
    Read(json, "m_SourceType", read.sourceType);
    Read(json, "m_Type", read.type);
    Read(json, "m_MirrorMode", read.mirrorMode);
    Read(json, "m_PreserveAspect", read.preserveAspect);
    Read(json, "m_FillCenter", read.fillCenter);
    Read(json, "m_FillMethod", read.fillMethod);
    Read(json, "m_SlicedFillMethod", read.slicedFillMethod);
    Read(json, "m_FillAmount", read.fillAmount);
    Read(json, "m_FillClockwise", read.fillClockwise);
    Read(json, "m_FillOrigin", read.fillOrigin);
    Read(json, "cutFromCenterFirst", read.cutFromCenterFirst);
    Read(json, "m_UseSpriteMesh", read.useSpriteMesh);
    Read(json, "m_GradientType", read.gradientType);
    // Nested values go through the helpers above; ReadGradient looks up its member name itself,
    // while ReadColor is given one.
    ReadGradient(json, read.gradient);
    ReadColor(json, "m_FirstColor", read.firstColor);
    ReadColor(json, "m_SecondColor", read.secondColor);
    Read(json, "m_FlipGradient", read.flipGradient);
    Read(json, "m_ScaleSpriteSize", read.scaleSpriteSize);
    Read(json, "m_PixelsPerUnitMultiplier", read.pixelsPerUnitMultiplier);
    // The only write to the caller's record: if any read above throws, the record is unchanged.
    record = std::move(read);
}

}  // namespace

// Write and Read have internal linkage, so other files can reach them only through what this line
// defines. It has to follow both templates.
ENGINE_DEFINE_JSON_CONVERTERS(AdvancedImageRecord, Write, Read)

}  // namespace UI::Common
