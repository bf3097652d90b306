/*
 * Builds the one message form that table failures share, both thrown and merely reported.
 */
#include "data/tables/core/TableError.h"

namespace game {

std::string TableErrorMessage(const std::string& source, const std::string& cell, const std::string& column,
                              const std::string& reason) {
    std::string message = source + ": ";
    if (!cell.empty()) {
        message += cell;
        // The column appears only beside a cell; without a cell it is dropped.
        if (!column.empty()) message += " (" + column + ")";
        message += ": ";
    }
    return message + reason;
}

// The base class is initialised first, so the message is built before the strings are moved into
// the members.
TableError::TableError(std::string source, std::string cell, std::string column, std::string reason)
    : std::runtime_error(TableErrorMessage(source, cell, column, reason)),
      source_(std::move(source)),
      cell_(std::move(cell)),
      column_(std::move(column)),
      reason_(std::move(reason)) {}

}  // namespace game
