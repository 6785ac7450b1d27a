#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine::Storage {

// The object databases' failed writes since the start (or the last reset); an owner that cannot
// open its database records that too, since its saves are skipped. A write that fails for
// want of space gets one error line, with the folder and its free space, however many follow: each
// later write tries again and, until room is made, fails the same way. Every failure is counted,
// so that the run can end with an exit code that shows it. Thread-safe.
class WriteFailures {
public:
    // Counts a failed write of the database at `databasePath`; the first one for want of space says
    // so. Other failures are left to the caller to report, as each may have its own cause.
    static void Record(const std::filesystem::path& databasePath, const std::string& reason, bool outOfSpace);
    static uint64_t Count();
    // The first failure's database and reason; empty when there was none.
    static std::string First();
    static void Reset();
};

// A write the disk had no room for: its error line has been written (WriteFailures), so a caller
// that catches it writes none.
class OutOfSpaceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine::Storage
