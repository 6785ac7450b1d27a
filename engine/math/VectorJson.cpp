/*
 * Turns vectors and rectangles into JSON objects with one named number per field, and back. Each
 * type has a Write and a Read overload, and the macro lines at the end connect them to the JSON
 * library's conversions. Every Read follows the same path: require an object, fill a fresh value
 * field by field, then assign it to the target.
 */
#include "engine/math/VectorJson.h"

#include "engine/json/JsonObject.h"

namespace Engine {

namespace {

// A template, so that one body serves any JSON type with object() and access by key.
template <class BasicJson>
void Write(BasicJson& json, const Vector2& vector) {
    // Replaces whatever json held before, so no old keys survive beside the new ones.
    json = BasicJson::object();
    json["x"] = vector.x;
    json["y"] = vector.y;
}

template <class BasicJson>
void Write(BasicJson& json, const Vector3& vector) {
    json = BasicJson::object();
    json["x"] = vector.x;
    json["y"] = vector.y;
    json["z"] = vector.z;
}

template <class BasicJson>
void Read(const BasicJson& json, Vector2& vector) {
    JsonObject::RequireObject(json);
    // Filling a local first means that a read which leaves by exception does not change the
    // caller's vector half way.
    Vector2 read;
    JsonObject::Read(json, "x", read.x);
    JsonObject::Read(json, "y", read.y);
    vector = read;
}

// The keys must match those in Write, or a saved value will not read back.
template <class BasicJson>
void Read(const BasicJson& json, Vector3& vector) {
    JsonObject::RequireObject(json);
    Vector3 read;
    JsonObject::Read(json, "x", read.x);
    JsonObject::Read(json, "y", read.y);
    JsonObject::Read(json, "z", read.z);
    vector = read;
}

template <class BasicJson>
void Write(BasicJson& json, const Vector4& vector) {
    json = BasicJson::object();
    json["x"] = vector.x;
    json["y"] = vector.y;
    json["z"] = vector.z;
    json["w"] = vector.w;
}

template <class BasicJson>
void Read(const BasicJson& json, Vector4& vector) {
    JsonObject::RequireObject(json);
    // Starts from zeros, so nothing of the target's earlier contents is mixed into the result.
    Vector4 read;
    JsonObject::Read(json, "x", read.x);
    JsonObject::Read(json, "y", read.y);
    JsonObject::Read(json, "z", read.z);
    JsonObject::Read(json, "w", read.w);
    vector = read;
}

template <class BasicJson>
void Write(BasicJson& json, const Rect& rect) {
    // Stores the raw fields and not the sorted edges, so a rectangle with a negative width keeps
    // its sign through a round trip.
    json = BasicJson::object();
    json["x"] = rect.x;
    json["y"] = rect.y;
    json["width"] = rect.width;
    json["height"] = rect.height;
}

template <class BasicJson>
void Read(const BasicJson& json, Rect& rect) {
    JsonObject::RequireObject(json);
    Rect read;
    JsonObject::Read(json, "x", read.x);
    JsonObject::Read(json, "y", read.y);
    JsonObject::Read(json, "width", read.width);
    JsonObject::Read(json, "height", read.height);
    rect = read;
}

}  // namespace

// Overloads are told apart by the value's type. Vector2 also converts to the larger vectors, but
// its own overload matches exactly and wins, so keep one pair for each type.
ENGINE_DEFINE_JSON_CONVERTERS(Vector2, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(Vector3, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(Vector4, Write, Read)
ENGINE_DEFINE_JSON_CONVERTERS(Rect, Write, Read)

}  // namespace Engine
