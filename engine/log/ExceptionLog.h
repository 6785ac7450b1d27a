#pragma once

#include <exception>

namespace Engine {

// Writes an exception's message to the exception log ("Unknown exception" for non-standard ones).
void LogException(const std::exception_ptr& error);
// Same, for the exception being handled (call inside a catch block).
void LogCurrentException();

}  // namespace Engine
