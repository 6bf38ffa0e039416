#pragma once

#include "context/CLogThread.h"
#include "context/CommonFun.h"
#include "context/GlobalData.h"
#include "context/LogFile.h"

#include <QString>
#include <QStringList>

/// What a host sets up: a registered context with a running log, inside the temporary home. One at a time.
class TestContext
{
public:
    static constexpr char kDomain[] = "im.example";

    /// The log is a file of that name in the home, which several processes of one test may share.
    explicit TestContext(const QString& logName = "test-context.log");
    ~TestContext();

    /// Makes the account the current user in kDomain, and loads and registers UserConfig::instance for it. May be
    /// called again for another account.
    void signIn(const QString& accountId);

    /// The folder that holds the account folders, once someone is signed in.
    QString baseFolder() const;
    GlobalData& context() { return m_context; }

    /// Every entry logged so far, as the file holds it but for the final line feed. Waits until they are written.
    QStringList logLines();

    /// Registers a settings writer. There is none at first, so that signing in makes no account folder.
    void startSettingsWriter();
    /// Waits until that writer has carried out what was asked of it.
    void awaitSettingsWrites();

private:
    const QString m_logPath;
    LogFile m_logFile;
    CLogThread m_logThread;
    CurrentUserInfo m_user;
    GlobalData m_context;
    int m_logMarks = 0;
    bool m_ownsSettingsWriter = false;
};
