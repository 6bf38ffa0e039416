#include "facade/QVWrapper.h"

#include "BuildSettings.h"
#include "platform/Analytics.h"
#include "platform/Gbk.h"

#include <QTextCodec>

#include <mutex>

namespace {

constexpr int kRefused = -1;

const char* environmentName(EnvironmentType::eEnvironmentType environment)
{
    switch (environment) {
    case EnvironmentType::SIT:
        return "SIT";
    case EnvironmentType::PRE:
        return "PRE";
    case EnvironmentType::PREXG:
        return "PREXG";
    default:
        return "PRD";
    }
}

/// The library is told that texts come in GBK. A character that GBK lacks goes as "?".
QByteArray inGbk(const QString& text)
{
    return gbk::codec()->fromUnicode(text);
}

template <typename Function, typename... Strings>
int forward(const QVWrapper& facade, Function function, const Strings&... strings)
{
    return facade.IsQvInitialized() ? function(inGbk(strings).constData()...) : kRefused;
}

} // namespace

QVWrapper& QVWrapper::getInstance()
{
    static QVWrapper instance;
    return instance;
}

QVWrapper::~QVWrapper()
{
    m_initialised.storeRelease(0);
}

int QVWrapper::InitQVLib(EnvironmentType::eEnvironmentType environment)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    if (IsQvInitialized())
        return kRefused;
    if (const int failure = qvSetEnviroment(environmentName(environment), "GBK"))
        return failure;
    if (const int failure = qvInit(BuildSettings::ANALYTICS_APP_KEY, ""))
        return failure;

    m_initialised.storeRelease(1);
    return 0;
}

bool QVWrapper::IsQvInitialized() const
{
    return m_initialised.loadAcquire() == 1;
}

int QVWrapper::StartReport(QString s1, QString s2)
{
    return forward(*this, qvStartReport, s1, s2);
}

int QVWrapper::EndReport(QString s1)
{
    return forward(*this, qvEndReport, s1);
}

int QVWrapper::VisitReport(QString s1, QString s2, QString s3)
{
    return forward(*this, qvVisitReport, s1, s2, s3);
}

int QVWrapper::ClickReport(QString s1, QString s2, QString s3, QString s4, QString s5)
{
    return forward(*this, qvClickReport, s1, s2, s3, s4, s5);
}

int QVWrapper::PlayReport(QString s1, QString s2)
{
    return forward(*this, qvPlayReport, s1, s2);
}

int QVWrapper::RealTimePlayReport(QString s1, QString s2)
{
    return forward(*this, qvRealTimePlayReport, s1, s2);
}

int QVWrapper::LoginReport(QString s1, QString s2)
{
    return forward(*this, qvLoginReport, s1, s1, s2, QString());
}

int QVWrapper::IsTrustUpLoad()
{
    return forward(*this, qvIsTrustUpLoad);
}

int QVWrapper::Exit()
{
    return forward(*this, qvExit);
}
