#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "data/tables/core/TableError.h"
#include "data/tables/core/Worksheet.h"
#include "engine/log/Log.h"

namespace game {

// What the authoring tools need of any table, whatever its rows.
class IAbstractDatabase {
public:
    virtual ~IAbstractDatabase() = default;

    // Reads the worksheet and replaces the table's content. When the
    // worksheet cannot be read the error is logged, the table keeps its
    // previous content and the answer is false.
    virtual bool UpdateDatabase(const Worksheet& worksheet) = 0;
    // The id of the spreadsheet document that holds the table's worksheet.
    virtual std::string AssociatedSheet() const = 0;
    // The name of the table's worksheet (and of its file, with ".csv").
    virtual std::string AssociatedWorksheet() const = 0;

    // The name of the worksheet's key column.
    virtual std::string KeyColumn() const = 0;
    // The columns the table reads, the key column among them; empty when
    // every column is read (a column per god, or per language).
    virtual std::vector<std::string> KnownColumns() const = 0;
    // Why the last update failed; empty after a successful one.
    virtual const std::string& LastError() const = 0;
};

// The settings of the authoring tool that fetches worksheets.
struct TableSettings {
    // The document id of the game-data spreadsheet (empty until set).
    static const std::string& GameDataSheetId();
    static void SetGameDataSheetId(std::string id);
};

// The base of every read-only data table: `data` is the table content,
// replaced as a whole by a successful update and never changed otherwise.
template <class T>
class AbstractDatabase : public IAbstractDatabase {
public:
    bool UpdateDatabase(const Worksheet& worksheet) override {
        try {
            T parsed = Parse(worksheet);
            data = std::move(parsed);
            lastError_.clear();
            OnDataReplaced();
            return true;
        } catch (const TableError& error) {
            return Fail(error.what());
        } catch (const std::exception& error) {
            return Fail(TableErrorMessage(worksheet.Source(), "", "", error.what()));
        }
    }

    std::string AssociatedSheet() const override { return TableSettings::GameDataSheetId(); }
    const std::string& LastError() const override { return lastError_; }

    // The table content.
    const T& GetData() const { return data; }

protected:
    // Builds the table from the worksheet; throws TableError when it cannot.
    virtual T Parse(const Worksheet& worksheet) = 0;
    // Recomputes what the table derives from its rows, after `data` changed.
    virtual void OnDataReplaced() {}

    T data{};

private:
    bool Fail(std::string message) {
        lastError_ = std::move(message);
        const std::string worksheet = AssociatedWorksheet();
        engine::log::Error("[" + worksheet + "] " + lastError_ + "; the table keeps its previous content");
        return false;
    }

    std::string lastError_;
};

}  // namespace game
