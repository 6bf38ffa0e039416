#include "db/sql/Statement.h"

#include "db/sql/MovedFile.h"

#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace sql {

// Qt's driver reads a column by its type: an integer as qint64, a real as double, a blob as bytes, NULL as a null text,
// and anything else as text. The conversions that follow are QVariant's.

QVariant Row::value(int column) const
{
    if (m_query)
        return m_query->value(column);
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qint64{sqlite3_column_int64(m_statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    case SQLITE_NULL:
        return QVariant(QVariant::String);
    default:
        return text(column);
    }
}

QString Row::text(int column) const
{
    if (m_query)
        return m_query->value(column).toString();
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_statement, column));
    case SQLITE_TEXT:
        return QString(static_cast<const QChar*>(sqlite3_column_text16(m_statement, column)),
                       sqlite3_column_bytes16(m_statement, column) / int(sizeof(QChar)));
    case SQLITE_NULL:
        return {};
    default:
        return value(column).toString();
    }
}

int Row::integer(int column) const
{
    if (!m_query && sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return int(sqlite3_column_int64(m_statement, column));
    return m_query || sqlite3_column_type(m_statement, column) != SQLITE_TEXT ? value(column).toInt()
                                                                              : text(column).toInt();
}

qint64 Row::integer64(int column) const
{
    if (!m_query && sqlite3_column_type(m_statement, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_statement, column);
    return m_query || sqlite3_column_type(m_statement, column) != SQLITE_TEXT ? value(column).toLongLong()
                                                                              : text(column).toLongLong();
}

// The query is made from the driver: given an invalid connection, QSqlQuery would turn to the default one.
Statement::Statement(const QSqlDatabase& db, const QString& text, Origin origin)
    : StatementRules(db, text, origin), m_query(db.driver()->createResult()), m_text(text)
{
}

void Statement::bind(const QVariant& argument)
{
    if (!refusal() && isPrepared())
        m_query.addBindValue(argument);
}

void Statement::bind(const QVariantList& arguments)
{
    for (const QVariant& argument : arguments)
        bind(argument);
}

bool Statement::isPrepared()
{
    if (m_isPrepareDue) {
        m_isPrepareDue = false;
        m_query.setForwardOnly(true);
        if (!m_query.prepare(wellFormed(m_text)))
            m_prepared = failureOf(m_query.lastError(), m_driver);
    }
    return m_prepared;
}

Result Statement::finish()
{
    if (!hasRun())
        return notRun();

    const QSqlError error = m_query.lastError();
    const bool isWrite = !m_query.isSelect();
    const int changedRows = isWrite ? m_query.numRowsAffected() : 0;
    m_query.finish();
    return ran(error, isWrite, changedRows);
}

} // namespace sql
