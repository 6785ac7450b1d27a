#pragma once

#include <span>
#include <vector>

#include "engine/random/Shuffle.h"
#include "engine/render/Bounds.h"
#include "ui/generic_utilities/Array2D.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kelmwick::Utility::GenericUtilities {

// Small operations on objects, transforms, lists and two-dimensional arrays. None keeps state.
class Extensions {
public:
    // The box around the bounds of every sprite renderer on the object and its active descendants;
    // centre and size 0 when there is none.
    static Engine::Bounds CalculateCumulativeBoundsByRenderer(const Engine::GameObject& object);
    // The same over the 2-D colliders' areas where they are now, each flat in its object's z plane.
    static Engine::Bounds CalculateCumulativeBoundsByCollider(const Engine::GameObject& object);

    // Moves the transform under `parent`, then resets its local position, rotation and scale.
    static void SetParentAndResetTransform(Engine::Transform& transform, Engine::Transform* parent);
    // Destroys every child's object at the end of the frame, the last child first.
    static void DestroyAllChildren(Engine::Transform& transform);

    // Replace one component of a transform's value, keeping the other two.
    static void SetPositionX(Engine::Transform& transform, float value);
    static void SetPositionY(Engine::Transform& transform, float value);
    static void SetPositionZ(Engine::Transform& transform, float value);
    static void SetLocalPositionX(Engine::Transform& transform, float value);
    static void SetLocalPositionY(Engine::Transform& transform, float value);
    static void SetLocalPositionZ(Engine::Transform& transform, float value);
    static void SetEulerAnglesX(Engine::Transform& transform, float value);
    static void SetEulerAnglesY(Engine::Transform& transform, float value);
    static void SetEulerAnglesZ(Engine::Transform& transform, float value);
    static void SetLocalEulerAnglesX(Engine::Transform& transform, float value);
    static void SetLocalEulerAnglesY(Engine::Transform& transform, float value);
    static void SetLocalEulerAnglesZ(Engine::Transform& transform, float value);
    static void SetLocalScaleX(Engine::Transform& transform, float value);
    static void SetLocalScaleY(Engine::Transform& transform, float value);
    static void SetLocalScaleZ(Engine::Transform& transform, float value);

    // array[i, column] for every row i (At throws for a column outside an array with rows).
    template <class T>
    static std::vector<T> GetColumnCopy(const Array2D<T>& array, size_t column);
    // array[row, i] for every column i (At throws for a row outside an array with columns).
    template <class T>
    static std::vector<T> GetRowCopy(const Array2D<T>& array, size_t row);

    // In place, on the shared generator (Engine::Shuffle: the same draws).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Engine::Shuffle(list);
    }
    template <class T>
    static void Shuffle(std::span<T> array) {
        Engine::Shuffle(array);
    }
};

template <class T>
std::vector<T> Extensions::GetColumnCopy(const Array2D<T>& array, size_t column) {
    std::vector<T> copy;
    copy.reserve(array.Rows());
    for (size_t row = 0; row < array.Rows(); ++row) copy.push_back(array.At(row, column));
    return copy;
}

template <class T>
std::vector<T> Extensions::GetRowCopy(const Array2D<T>& array, size_t row) {
    std::vector<T> copy;
    copy.reserve(array.Columns());
    for (size_t column = 0; column < array.Columns(); ++column) copy.push_back(array.At(row, column));
    return copy;
}

}  // namespace Kelmwick::Utility::GenericUtilities
