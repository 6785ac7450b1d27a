/*
 * Turns an exception pointer back into its message by rethrowing it; a null pointer logs nothing,
 * so LogCurrentException outside a catch block writes no line.
 */
#include "engine/log/ExceptionLog.h"

#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {

void LogException(const std::exception_ptr& error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Exception(e.what());
    } catch (...) {
        Log::Exception("Unknown exception");
    }
}

void LogCurrentException() {
    LogException(std::current_exception());
}

}  // namespace Engine
