/*
 * Converts keyframes and curves to and from JSON, as templates so that the same code serves more
 * than one JSON type. A curve's key list goes through the keyframe converters, and the macros at
 * the end tie the write and read functions to their types. Malformed input throws; ReadCurve reads
 * and checks everything into locals first, so a failure leaves the target curve untouched.
 */
#include "engine/curves/AnimationCurveJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/JsonExcerpt.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonRead.h"

namespace Engine {

namespace {

// Writer and reader share these texts, and the match is exact, case included.
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

template <class BasicJson>
BasicJson TangentJson(float tangent) {
    if (std::isinf(tangent)) return tangent > 0.0f ? kInfinity : kNegativeInfinity;
    return tangent;
}

template <class BasicJson>
float TangentFromJson(const BasicJson& json) {
    // Any other text, "NaN" for example, matches neither name, is not a number either and so
    // reaches the throw.
    if (json.is_string()) {
        const auto& text = json.template get_ref<const typename BasicJson::string_t&>();
        if (text == kInfinity) return std::numeric_limits<float>::infinity();
        if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    }
    if (json.is_number()) return FromJsonValue<float>(json);
    throw std::invalid_argument("JSON value " + JsonExcerpt(json) + " is not a curve tangent");
}

template <class BasicJson>
void WriteKey(BasicJson& json, const Keyframe& key) {
    json = BasicJson::object();
    // A JSON type that keeps insertion order writes the members in this order, so reordering these
    // lines changes the saved text.
    json["time"] = key.time;
    json["value"] = key.value;
    json["inTangent"] = TangentJson<BasicJson>(key.inTangent);
    json["outTangent"] = TangentJson<BasicJson>(key.outTangent);
}

// Fills the key member by member, so a missing one keeps the value the key came with, and a throw
// can leave it half read.
template <class BasicJson>
void ReadKey(const BasicJson& json, Keyframe& key) {
    JsonObject::RequireObject(json);
    JsonObject::Read(json, "time", key.time);
    JsonObject::Read(json, "value", key.value);
    if (const auto* in = JsonObject::Find(json, "inTangent")) key.inTangent = TangentFromJson(*in);
    if (const auto* out = JsonObject::Find(json, "outTangent")) key.outTangent = TangentFromJson(*out);
}

template <class BasicJson>
CurveWrapMode WrapModeFromJson(const BasicJson& json, const char* name) {
    // Reading leaves the mode alone when the member is missing, so this start value is the
    // default.
    CurveWrapMode mode = CurveWrapMode::Clamp;
    JsonObject::Read(json, name, mode);
    // Stops a value that is no defined mode from reaching the curve, where WrapTime would treat
    // anything but Clamp and Loop as ping-pong.
    if (!IsDefined(mode))
        throw std::invalid_argument(std::string(name) + " " + std::to_string(ToUnderlying(mode)) +
                                    " is not a wrap mode");
    return mode;
}

template <class BasicJson>
void WriteCurve(BasicJson& json, const AnimationCurve& curve) {
    json = BasicJson::object();
    json["keys"] = curve.Keys();
    json["preWrapMode"] = curve.PreWrapMode();
    json["postWrapMode"] = curve.PostWrapMode();
}

template <class BasicJson>
void ReadCurve(const BasicJson& json, AnimationCurve& curve) {
    JsonObject::RequireObject(json);
    std::vector<Keyframe> keys;
    JsonObject::Read(json, "keys", keys);
    const CurveWrapMode pre = WrapModeFromJson(json, "preWrapMode");
    const CurveWrapMode post = WrapModeFromJson(json, "postWrapMode");
    // The constructor sorts the keys, so the JSON may list them in any order.
    curve = AnimationCurve(std::move(keys));
    curve.SetPreWrapMode(pre);
    curve.SetPostWrapMode(post);
}

}  // namespace

ENGINE_DEFINE_JSON_CONVERTERS(Keyframe, WriteKey, ReadKey)
ENGINE_DEFINE_JSON_CONVERTERS(AnimationCurve, WriteCurve, ReadCurve)

}  // namespace Engine
