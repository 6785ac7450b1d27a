#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Kelmwick::Utility::GenericUtilities {

// A rectangular two-dimensional array, row by row: the first dimension counts the rows, the second the
// columns.
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(size_t rows, size_t columns) : rows_(rows), columns_(columns), cells_(rows * columns) {}

    size_t Rows() const { return rows_; }
    size_t Columns() const { return columns_; }

    // Throws std::out_of_range outside the array.
    T& At(size_t row, size_t column) { return cells_[Index(row, column)]; }
    const T& At(size_t row, size_t column) const { return cells_[Index(row, column)]; }

private:
    size_t Index(size_t row, size_t column) const {
        if (row >= rows_ || column >= columns_)
            throw std::out_of_range(
                fmt::format("Cell [{}, {}] is outside an array of {} x {}", row, column, rows_, columns_));
        return row * columns_ + column;
    }

    size_t rows_ = 0;
    size_t columns_ = 0;
    std::vector<T> cells_;
};

}  // namespace Kelmwick::Utility::GenericUtilities
