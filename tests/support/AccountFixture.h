#pragma once

#include "support/TestAccount.h"
#include "support/Testing.h"

/// A registered context that is signed in as "me", with no database open yet.
class ClosedAccountFixture : public testing::Test, public TestAccount
{
protected:
    ClosedAccountFixture() { signIn("me"); }

    // Plain SQL on the signed-in account's files, to check or to prepare what is stored; see queryFile.
    QStringList basicInfoSql(const QString& statement) { return queryFile(accountFile("basicInfo.db"), statement); }
    QStringList messageSql(const QString& statement) { return queryFile(accountFile("localDataNew.db"), statement); }
    QStringList sessionSql(const QString& statement) { return queryFile(accountFile("sessionManager.db"), statement); }
    QStringList duuSql(const QString& statement) { return queryFile(accountFile("duuInfo.db"), statement); }
    QStringList agentSql(const QString& statement) { return queryFile(accountFile("agentDataNew.db"), statement); }

    /// The ERROR entries since the last call, from their origin on: "[DBMuc.cpp:12]: text".
    QStringList takeErrors()
    {
        const QString level = "][ERROR]";
        const QStringList all = logLines().filter(level);
        QStringList errors;
        for (; m_errorsTaken < all.size(); ++m_errorsTaken)
            errors.append(all[m_errorsTaken].section(level, 1));
        return errors;
    }

private:
    int m_errorsTaken = 0;
};

/// The account "me" with all its databases open, and the errors that a new account logs already taken.
class AccountFixture : public ClosedAccountFixture
{
protected:
    AccountFixture()
    {
        openAccount("me");
        takeErrors();
    }
};

/// Matches a QString that holds the text.
MATCHER_P(Holds, text, "")
{
    return arg.contains(text);
}
