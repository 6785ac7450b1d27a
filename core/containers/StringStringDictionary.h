#pragma once

#include <string>

#include "core/containers/SerializedDictionary.h"

namespace Common {

// The text-to-text dictionary that settings assets hold ("keyData"/"valueData" lists).
using StringStringDictionary = SerializedDictionary<std::string, std::string>;

}  // namespace Common
