#pragma once

#include "db/sql/KeptStatements.h"
#include "db/sql/StatementRules.h"
#include "db/sql/Value.h"

#include <QSqlError>

#include <type_traits>
#include <vector>

namespace sql {

/// A statement that binds and steps on the connection's SQLite handle itself, for the statements that a batch runs for
/// each of its rows. It keeps every rule of Statement, and answers and logs what Statement would, with the texts of
/// Qt's driver, at a fraction of the cost: its values are bound without QVariant, and when it ends it stays prepared
/// for its connection (KeptStatements), for the next batch.
///
/// It binds texts and integers, and tells whether a row came back, but reads no columns.
class DirectStatement : private StatementRules
{
public:
    DirectStatement(const QSqlDatabase& db, const QString& text, Origin origin = Origin::here());
    ~DirectStatement();
    Q_DISABLE_COPY_MOVE(DirectStatement)

    // Arguments of the next run, in order, bound as Value.h says.

    void bind(const QString& text) { m_arguments.push_back({Argument::Text, boundText(text), 0}); }
    /// A null text as NULL, as nullable() binds it.
    void bindNullable(const QString& text)
    {
        if (text.isNull())
            m_arguments.push_back({Argument::Null, {}, 0});
        else
            bind(text);
    }
    template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number> || std::is_enum_v<Number>>>
    void bind(Number number)
    {
        m_arguments.push_back({Argument::Number, {}, static_cast<qint64>(number)});
    }

    /// Runs it with the arguments bound before and those given.
    template <typename... Arguments>
    Result operator()(const Arguments&... arguments)
    {
        (bind(arguments), ...);
        return run(nullptr);
    }

    /// The same, and tells whether a row came back.
    template <typename... Arguments>
    Result find(bool& isFound, const Arguments&... arguments)
    {
        (bind(arguments), ...);
        return run(&isFound);
    }

private:
    struct Argument
    {
        enum Kind { Null, Text, Number } kind;
        QString text;
        qint64 number;
    };

    Result run(bool* isFound);
    /// Prepares it at the first call that finds it unprepared, unless its connection keeps one; false when it cannot.
    bool isPrepared();
    /// Binds the arguments and steps once. A failure as Qt's driver words it; no error for a success.
    QSqlError step(bool* isFound);

    QString m_text;
    sqlite3* m_connection = nullptr;
    kept::Slot m_statement = nullptr;
    std::vector<Argument> m_arguments;
};

} // namespace sql
