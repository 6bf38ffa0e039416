/*
 * Builds a context with a log file and its thread, registers it through CommonFun, and at the end
 * clears that registration and resets the shared UserConfig. Signing in points the context at one
 * reused user record, then loads the settings into that UserConfig. The log is read back by
 * queueing a numbered mark and polling the file until the mark appears.
 */
#include "support/TestContext.h"

#include "context/ModifyConfigFileThread.h"
#include "context/UserConfig.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr char kMarkOrigin[] = "TestContext mark";
constexpr qint64 kLogKilobytesNeverReached = 1 << 30;

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("The log is gone: %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    return QString::fromUtf8(bytes.data(), bytes.size()); // Without the size it would end at a logged NUL.
}

} // namespace

TestContext::TestContext(const QString& logName) : m_logPath(QDir::home().filePath(logName)), m_logFile(m_logPath)
{
    m_logFile.recreate();
    m_logFile.setMaxSize(kLogKilobytesNeverReached);
    m_logThread.setLogFile(&m_logFile);
    m_logThread.start();
    m_context.setLogFile(&m_logFile);
    m_context.setLogThread(&m_logThread);
    CommonFun::setGlobalData(&m_context);
}

TestContext::~TestContext()
{
    if (m_ownsSettingsWriter)
        CommonFun::releaseConfigWriter();
    // Members are destroyed after this body, so the global pointer is cleared while the context
    // still exists. The UserConfig instance outlives it and would carry this account into the next
    // context.
    CommonFun::setGlobalData(nullptr);
    *UserConfig::instance() = UserConfig();
}

void TestContext::signIn(const QString& accountId)
{
    m_user.accountId = accountId;
    m_user.domain = kDomain;
    m_context.setCurrentUser(&m_user);

    UserConfig* config = UserConfig::instance();
    config->loadMessageFileLocation();
    config->loadUserSettings(accountId);
    m_context.setUserConfig(config);
}

QString TestContext::baseFolder() const
{
    return UserConfig::instance()->baseFolder;
}

QStringList TestContext::logLines()
{
    // The queue keeps its order: once a mark is in the file, so is everything before it.
    const QString number = QString::number(++m_logMarks);
    m_logThread.addLog(LogLevel::Trace, kMarkOrigin, number);
    // The number is new on each call, so a mark left in the file by an earlier call cannot end the
    // wait.
    const QString mark = QStringLiteral("[%1]: %2\n").arg(kMarkOrigin, number);
    QString text;
    while (!text.contains(mark)) {
        QThread::msleep(1);
        m_logFile.flush();
        text = readText(m_logPath);
    }

    // A line feed ends an entry only before a timestamp or at the end of the text, so a message of
    // several lines stays one entry.
    static const QRegularExpression endOfEntry(R"(\n(?=\[\d{4}-\d\d-\d\d |\z))");
    QStringList entries;
    for (const QString& entry : text.split(endOfEntry, Qt::SkipEmptyParts)) {
        if (!entry.contains(kMarkOrigin))
            entries.append(entry);
    }
    return entries;
}

void TestContext::startSettingsWriter()
{
    m_context.setModifyConfigFile(new CModifyConfigFile);
    m_ownsSettingsWriter = true;
}

void TestContext::awaitSettingsWrites()
{
    // Queued calls run in order, so this empty one finishes after those before it. Called on the
    // writer's own thread it would deadlock.
    QMetaObject::invokeMethod(
        CModifyConfigFile::instance(), [] {}, Qt::BlockingQueuedConnection);
}
