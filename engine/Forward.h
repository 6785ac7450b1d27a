#pragma once

// This folder's types that other headers name without using (signal payloads). Each definition stays
// in its owner's header, included where a value is made, read, dispatched or listened to.

namespace Engine {
class AssetReference;
class ContentLoad;
class DateTime;
struct PhysicsHit2D;  // one result of a 2-D physics point cast
class Sprite;
class Transform;
struct Vector2;
struct Vector3;
}  // namespace Engine
