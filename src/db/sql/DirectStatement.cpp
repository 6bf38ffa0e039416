/*
 * Runs SQL through SQLite's C interface while wording its errors as Qt's driver does. The bind
 * calls queue arguments; run then checks the rules, has isPrepared fetch or prepare the statement,
 * lets step bind the queue and walk the rows, and finally empties the queue and resets the
 * statement. The statement stays prepared between runs, and the destructor hands it back for later
 * use. Text and bytes are bound without a copy, so the queue must stay untouched until step
 * returns.
 */
#include "db/sql/DirectStatement.h"

#include "db/sql/MovedFile.h"

#include <QCoreApplication>

#include <sqlite3.h>

namespace sql {
namespace {

/// A failure in the words of Qt's SQLite driver: SQLite's message, a blank, and what the driver was doing.
QSqlError driverError(sqlite3* connection, const char* doing, QSqlError::ErrorType type, int code)
{
    // Translating in the context of Qt's own driver class yields the same wording in the user's
    // language. sqlite3_errmsg16 describes the connection's latest call, so this must run before
    // another call on it replaces the message.
    return QSqlError(QCoreApplication::translate("QSQLiteResult", doing),
                     QString(reinterpret_cast<const QChar*>(sqlite3_errmsg16(connection))), type,
                     QString::number(code));
}

} // namespace

DirectStatement::DirectStatement(const QSqlDatabase& db, const QString& text, Origin origin)
    : StatementRules(db, text, origin), m_text(text)
{
    // The handle stays null when the rules already rule out preparing, and the destructor then has
    // nothing to give back.
    if (m_isPrepareDue)
        m_connection = sqliteHandle(m_driver);
}

DirectStatement::~DirectStatement()
{
    // Skipped when no run got as far as preparing. After a failed prepare the slot handed over is
    // null.
    if (m_connection && !m_isPrepareDue)
        kept::giveBack(m_connection, m_text, &m_statement);
}

bool DirectStatement::isPrepared()
{
    if (m_isPrepareDue) {
        // Cleared before the attempt, so a failure is remembered in m_prepared and later runs
        // answer with it instead of preparing again.
        m_isPrepareDue = false;
        if (!m_connection) {
            m_prepared = notOpen();
            return false;
        }
        kept::take(m_connection, m_text, &m_statement);
        if (!m_statement) {
            // A named copy, since rest will point into its buffer and is read after the call.
            const QString text = wellFormed(m_text);
            const void* rest = nullptr;
            // The size is in bytes and includes the terminating zero: a text of 8 characters gives
            // 18. SQLite compiles only the first statement and sets rest to what follows it;
            // anything but blanks there is refused below.
            const int code = sqlite3_prepare16_v2(m_connection, text.utf16(), (text.size() + 1) * int(sizeof(QChar)),
                                                  &m_statement, &rest);
            if (code != SQLITE_OK) {
                m_prepared =
                    failureOf(driverError(m_connection, "Unable to execute statement", QSqlError::StatementError, code),
                              m_driver);
            } else if (rest && !QString(static_cast<const QChar*>(rest)).trimmed().isEmpty()) {
                m_prepared = failureOf(driverError(m_connection, "Unable to execute multiple statements at a time",
                                                   QSqlError::StatementError, SQLITE_MISUSE),
                                       m_driver);
            }
            if (!m_prepared) {
                // With trailing text the first statement did compile, so it has to be finalized
                // here or it would leak. Finalizing null, as after a syntax error, does nothing.
                sqlite3_finalize(m_statement);
                m_statement = nullptr;
            }
        }
    }
    // Its own thread closed the connection under it.
    if (m_prepared && !m_statement)
        m_prepared = notOpen();
    return m_prepared;
}

void DirectStatement::bind(const QVariant& value)
{
    // A null value of whatever type is sent to the NULL case first, so a null text in a QVariant
    // is bound as NULL. Types without a case of their own are bound as their toString() text.
    switch (value.isNull() ? int(QMetaType::UnknownType) : value.userType()) {
    case QMetaType::UnknownType:
        m_arguments.push_back({Argument::Null, {}, 0, {}});
        break;
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        m_arguments.push_back({Argument::Number, {}, value.toLongLong(), {}});
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m_arguments.push_back({Argument::Real, {}, 0, value});
        break;
    case QMetaType::QByteArray:
        m_arguments.push_back({Argument::Bytes, {}, 0, value});
        break;
    default:
        m_arguments.push_back({Argument::Text, value.toString(), 0, {}});
    }
}

Result DirectStatement::run(const Visit& visit)
{
    if (!mayRun([this] { return isPrepared(); })) {
        // Dropped although nothing ran, or the next run would find them in front of its own and
        // fail on the count.
        m_arguments.clear();
        return notRun();
    }

    const QSqlError error = step(visit);
    m_arguments.clear();
    // A statement without result columns is taken for a write. The number of changed rows is read
    // at once, before another write on the connection replaces it; a SELECT reports 0.
    const bool isWrite = sqlite3_column_count(m_statement) == 0;
    const int changedRows = isWrite ? sqlite3_changes(m_connection) : 0;
    // Reset, so that it keeps no lock, and no failure that the next run would take for its own.
    sqlite3_reset(m_statement);
    return ran(error, isWrite, changedRows);
}

QSqlError DirectStatement::step(const Visit& visit)
{
    // Checked up front because SQLite keeps bindings across a reset: with one argument too few,
    // the last placeholder would silently reuse the value of the previous run.
    if (sqlite3_bind_parameter_count(m_statement) != int(m_arguments.size()))
        return QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                         QSqlError::StatementError);

    // SQLite numbers its placeholders from 1, the vector from 0.
    for (int position = 1; position <= int(m_arguments.size()); ++position) {
        const Argument& argument = m_arguments[position - 1];
        int code = SQLITE_OK;
        switch (argument.kind) {
        case Argument::Null:
            code = sqlite3_bind_null(m_statement, position);
            break;
        case Argument::Text:
            // The text lives in the argument until the step is done.
            code = sqlite3_bind_text16(m_statement, position, argument.text.utf16(),
                                       argument.text.size() * int(sizeof(QChar)), SQLITE_STATIC);
            break;
        case Argument::Number:
            code = sqlite3_bind_int64(m_statement, position, argument.number);
            break;
        case Argument::Real:
            code = sqlite3_bind_double(m_statement, position, argument.other.toDouble());
            break;
        case Argument::Bytes: {
            // Refers to the array inside the variant instead of copying it, so the pointer stays
            // good for as long as the argument does.
            const QByteArray& bytes = *static_cast<const QByteArray*>(argument.other.constData());
            code = sqlite3_bind_blob(m_statement, position, bytes.constData(), bytes.size(), SQLITE_STATIC);
            break;
        }
        }
        if (code != SQLITE_OK)
            return driverError(m_connection, "Unable to bind parameters", QSqlError::StatementError, code);
    }

    int code = sqlite3_step(m_statement);
    // Without a visitor the loop ends at the first row, and so it does when the visitor answers
    // false. That leaves code at SQLITE_ROW, which counts as success below.
    while (code == SQLITE_ROW && visit && visit(Row(m_statement)))
        code = sqlite3_step(m_statement);
    switch (code) {
    case SQLITE_ROW:
    case SQLITE_DONE:
        return {};
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
        // The generic codes: the reset gives the specific one, and its message.
        code = sqlite3_reset(m_statement);
        return driverError(m_connection, "Unable to fetch row", QSqlError::ConnectionError, code);
    default: {
        // Built before the reset, while the connection still holds the message of the failed step.
        const QSqlError error = driverError(m_connection, "Unable to fetch row", QSqlError::ConnectionError, code);
        sqlite3_reset(m_statement);
        return error;
    }
    }
}

} // namespace sql
