/*
 * Builds the properties from constructor arguments; fields left out of an initializer list keep
 * their in-class defaults.
 */
#include "ui/framework/properties/WindowProperties.h"

namespace Vantor::UIFramework {

// Sets hideOnForegroundLost_ to false, whereas the default constructor leaves it true.
WindowProperties::WindowProperties(bool suppressPrefabProperties)
    : hideOnForegroundLost_(false), suppressPrefabProperties_(suppressPrefabProperties) {}

WindowProperties::WindowProperties(UIFramework::WindowPriority priority, bool hideOnForegroundLost,
                                   bool suppressPrefabProperties)
    : hideOnForegroundLost_(hideOnForegroundLost),
      windowQueuePriority_(priority),
      suppressPrefabProperties_(suppressPrefabProperties) {}

}  // namespace Vantor::UIFramework
