/*
 * Connects a generic object pool to the life cycle of flying items. The pool decides when an item
 * is created, handed out, taken back or destroyed, and the callbacks here turn each of those
 * moments into a template copy, a call on the item or the destruction of its object. Users work
 * with the pool directly through its accessor.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/pool/ObjectPool.h"

namespace UI::Currency {

// The flying items of one counter: copies of a registered template under the counter's container,
// handed out and taken back through an object pool that keeps at most `maxSize` returned items.
template <class T>
class CollectibleItemPool {
public:
    // The container is kept as a plain pointer and used whenever an item is created, so it must
    // outlive the pool's use.
    CollectibleItemPool(std::string sourceObject, Engine::Transform* container, int size = 10,
                        int maxSize = 10, bool collectionChecks = true)
        : _sourceObject(std::move(sourceObject)),
          _container(container),
          _collectionChecks(collectionChecks),
          _size(size),
          _maxSize(maxSize),
          _pool([this] { return CreatePooledItem(); }, [](T*& item) { OnTakeFromPool(item); },
                [](T*& item) { OnReturnedToPool(item); }, [](T*& item) { OnDestroyPoolObject(item); },
                collectionChecks, size, maxSize) {}

    // The create callback captures this object's address, so a copied pool would go on creating
    // items through the original.
    CollectibleItemPool(const CollectibleItemPool&) = delete;
    CollectibleItemPool& operator=(const CollectibleItemPool&) = delete;

    Engine::ObjectPool<T*>& Pool() { return _pool; }
    const std::string& SourceObject() const { return _sourceObject; }
    int Size() const { return _size; }
    int MaxSize() const { return _maxSize; }
    bool CollectionChecks() const { return _collectionChecks; }

private:
    T* CreatePooledItem() {
        Engine::InstantiateOptions options;
        options.parent = _container;
        T* item = Engine::Templates::Instantiate<T>(_sourceObject, options);
        item->OnCreatedFromPool();
        return item;
    }
    static void OnReturnedToPool(T* item) { item->OnReturnToPool(); }
    static void OnTakeFromPool(T* item) { item->OnTakeFromPool(); }
    // Destroys the whole game object, not just the item component on it.
    static void OnDestroyPoolObject(T* item) { Engine::Destroy(item->GetGameObject()); }

    std::string _sourceObject;
    Engine::Transform* _container;
    bool _collectionChecks;
    int _size;
    int _maxSize;
    // Declared last, so the template name and the container are set before the pool is built and
    // outlive it on destruction.
    Engine::ObjectPool<T*> _pool;
};

}  // namespace UI::Currency
