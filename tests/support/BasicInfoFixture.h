#pragma once

#include "context/CommonFun.h"
#include "db/workers/BasicInfoDBOperateThread.h"
#include "support/AccountFixture.h"

/// An open account whose basic-info worker gets its requests queued from the test's thread.
class BasicInfoFixture : public AccountFixture
{
protected:
    void await() { awaitWorker(worker); }

    /// The rows of a statement, once the requests made so far have run.
    QStringList stored(const QString& statement)
    {
        await();
        return basicInfoSql(statement);
    }

    /// Makes the table refuse the new rows that meet the condition.
    void refuse(const QString& table, const QString& condition)
    {
        stored(QString("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 WHEN %2 BEGIN SELECT RAISE(ABORT, 'no'); END")
                   .arg(table, condition));
    }

    BasicInfoDBOperateThread* const worker = CommonFun::getBasicInfoDBOperateThread();
};

/// The values joined by "|", like a stored row; flags as 1 and 0.
template <typename... Values>
QString joined(const Values&... values)
{
    return QStringList{QString("%1").arg(values)...}.join('|');
}

/// What describe makes of each record.
template <typename Records, typename Describe>
QStringList each(const Records& records, Describe describe)
{
    QStringList texts;
    for (const auto& record : records)
        texts.append(std::invoke(describe, record));
    return texts;
}
