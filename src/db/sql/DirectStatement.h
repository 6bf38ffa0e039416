#pragma once

#include "db/sql/KeptStatements.h"
#include "db/sql/Statement.h"
#include "db/sql/StatementRules.h"
#include "db/sql/Value.h"

#include <QSqlError>

#include <functional>
#include <type_traits>
#include <vector>

namespace sql {

/// A statement that binds and steps on the connection's SQLite handle itself, for the statements that run most: those
/// that a batch runs for each of its rows, and the readers of many rows. It keeps every rule of Statement, and answers
/// and logs what Statement would, with the texts of Qt's driver, at a fraction of the cost: its values are bound
/// without QVariant, its rows are read column by column as they are asked for, and when it ends it stays prepared for
/// its connection (KeptStatements), for the next use.
///
/// Its readers hand each row over as Qt's driver would read it. A run whose arguments are fewer or more than its
/// placeholders fails with "Parameter count mismatch"; Qt's driver would take the missing ones from the run before.
class DirectStatement : private StatementRules
{
public:
    DirectStatement(const QSqlDatabase& db, const QString& text, Origin origin = Origin::here());
    ~DirectStatement();
    Q_DISABLE_COPY_MOVE(DirectStatement)

    // Arguments of the next run, in order, bound as Value.h says.

    void bind(const QString& text) { m_arguments.push_back({Argument::Text, boundText(text), 0, {}}); }
    /// A null text as NULL, as nullable() binds it.
    void bindNullable(const QString& text)
    {
        if (text.isNull())
            m_arguments.push_back({Argument::Null, {}, 0, {}});
        else
            bind(text);
    }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> || std::is_enum_v<Number>>>
    void bind(Number number)
    {
        m_arguments.push_back({Argument::Number, {}, static_cast<qint64>(number), {}});
    }
    void bind(const char* text) { bind(QString(text)); }
    /// As Qt's driver binds it: a null value as NULL, a text as it stands.
    void bind(const QVariant& value);
    void bind(const QVariantList& values)
    {
        for (const QVariant& value : values)
            bind(value);
    }

    /// Runs it with the arguments bound before and those given.
    template <typename... Arguments>
    Result operator()(const Arguments&... arguments)
    {
        (bind(arguments), ...);
        return run({});
    }

    /// The same, and tells whether a row came back.
    template <typename... Arguments>
    Result find(bool& isFound, const Arguments&... arguments)
    {
        isFound = false;
        (bind(arguments), ...);
        return run([&](const Row&) { return !(isFound = true); });
    }

    /// Hands each row to visit(const Row&).
    template <typename Visit, typename... Arguments>
    Result forEach(Visit visit, const Arguments&... arguments)
    {
        (bind(arguments), ...);
        return run([&](const Row& row) {
            visit(row);
            return true;
        });
    }

    /// Every row as read(const Row&) makes it.
    template <typename Read, typename... Arguments>
    QList<std::invoke_result_t<Read, const Row&>> rows(Read read, const Arguments&... arguments)
    {
        QList<std::invoke_result_t<Read, const Row&>> records;
        forEach([&](const Row& row) { records.append(read(row)); }, arguments...);
        return records;
    }

    /// The first row as read(const Row&) makes it; nothing when there is none or the statement fails.
    template <typename Read, typename... Arguments>
    auto first(Read read, const Arguments&... arguments)
    {
        std::optional<std::invoke_result_t<Read, const Row&>> record;
        (bind(arguments), ...);
        const Result outcome = run([&](const Row& row) {
            record = read(row);
            return false;
        });
        return outcome ? record : std::nullopt;
    }

private:
    struct Argument
    {
        enum Kind { Null, Text, Number, Real, Bytes } kind;
        QString text;
        qint64 number;
        QVariant other; ///< Of a real number or bytes.
    };
    /// Told each row; answers whether to step on.
    using Visit = std::function<bool(const Row&)>;

    Result run(const Visit& visit);
    /// Prepares it at the first call that finds it unprepared, unless its connection keeps one; false when it cannot.
    bool isPrepared();
    /// Binds the arguments and steps through the rows. A failure as Qt's driver words it; no error for a success.
    QSqlError step(const Visit& visit);

    QString m_text;
    sqlite3* m_connection = nullptr;
    kept::Slot m_statement = nullptr;
    std::vector<Argument> m_arguments;
};

} // namespace sql
