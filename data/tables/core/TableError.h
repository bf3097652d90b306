#pragma once

#include <stdexcept>
#include <string>

namespace game {

// A cell text that a cell reader cannot read; the message is the reason.
class CellFormatError : public std::runtime_error {
public:
    explicit CellFormatError(const std::string& reason) : std::runtime_error(reason) {}
};

// A failure that ends a table import: where it happened and why. The message
// reads "<source>: <cell> (<column>): <reason>", or "<source>: <reason>"
// when no cell is to blame.
class TableError : public std::runtime_error {
public:
    TableError(std::string source, std::string cell, std::string column, std::string reason);

    const std::string& Source() const { return source_; }
    const std::string& Cell() const { return cell_; }
    const std::string& Column() const { return column_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string source_;
    std::string cell_;
    std::string column_;
    std::string reason_;
};

// The message of a table failure, in the form described above.
std::string TableErrorMessage(const std::string& source, const std::string& cell, const std::string& column,
                              const std::string& reason);

}  // namespace game
