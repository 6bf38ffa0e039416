#include "context/ModifyConfigFileThread.h"

#include "context/CommonFun.h"
#include "platform/Settings.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>

namespace {

std::atomic<CModifyConfigFile*> knownWriter{nullptr};

/// How often a writer that is being destroyed looks whether the application object is still there.
constexpr unsigned long kApplicationCheckMs = 100;

int normalised(int format)
{
    return format == CModifyConfigFile::kIniFormat ? format : CModifyConfigFile::kNativeFormat;
}

std::unique_ptr<QSettings> openStore(const QString& file, int format)
{
    if (format == CModifyConfigFile::kIniFormat)
        return std::make_unique<platform::IniFile>(file);
    return std::make_unique<platform::NativeStore>(file);
}

} // namespace

CModifyConfigFile::CModifyConfigFile()
{
    using Self = CModifyConfigFile;
    connect(this, &Self::signal_changeConfigValue, this, &Self::slot_changeConfigValue, Qt::QueuedConnection);
    connect(this, &Self::signal_changeConfigValues, this, &Self::slot_changeConfigValues, Qt::QueuedConnection);
    connect(this, &Self::signal_removeConfigKey, this, &Self::slot_removeConfigKey, Qt::QueuedConnection);
    moveToThread(&m_thread);
    m_thread.start();
}

CModifyConfigFile::~CModifyConfigFile()
{
    CModifyConfigFile* self = this;
    knownWriter.compare_exchange_strong(self, nullptr);

    // Qt carries out queued calls only while an application object lives. With one, the thread ends after the last
    // write queued. Without one, none ever made or already gone, nothing queued can be written any more, so the thread
    // is stopped at once; and so it is if the application goes while its last writes wait.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            this, [this] { m_thread.quit(); }, Qt::QueuedConnection);
    else
        m_thread.quit();
    while (!m_thread.wait(kApplicationCheckMs)) {
        if (!QCoreApplication::instance())
            m_thread.quit();
    }
}

CModifyConfigFile* CModifyConfigFile::instance()
{
    CModifyConfigFile* none = nullptr;
    knownWriter.compare_exchange_strong(none, CommonFun::getModifyConfigFile());
    return knownWriter;
}

void CModifyConfigFile::changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format)
{
    emit signal_changeConfigValue(file, key, value, normalised(format));
}

void CModifyConfigFile::changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    emit signal_changeConfigValues(file, values, normalised(format));
}

void CModifyConfigFile::removeConfigKey(const QString& file, const QString& key, int format)
{
    emit signal_removeConfigKey(file, key, normalised(format));
}

void CModifyConfigFile::writeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    slot_changeConfigValues(file, values, format);
}

void CModifyConfigFile::slot_changeConfigValue(const QString& file, const QString& key, QVariant value, int format)
{
    slot_changeConfigValues(file, {{key, value}}, format);
}

void CModifyConfigFile::slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format)
{
    const std::unique_ptr<QSettings> store = openStore(file, format);
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        if (!entry.key().isEmpty())
            store->setValue(entry.key(), entry.value());
    }
}

void CModifyConfigFile::slot_removeConfigKey(const QString& file, const QString& key, int format)
{
    openStore(file, format)->remove(key);
}
