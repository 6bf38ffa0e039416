#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QThread>
#include <QVariant>

/// Writes settings on a thread of its own, in the order in which any thread asked for them. The host creates it and
/// stores it in the context. A store that cannot be written is not reported. The writes are queued calls, which Qt
/// carries out only while an application object exists.
///
/// With the format kIniFormat, `file` is an INI file in UTF-8; with any other it is a key of the system's own store.
class CModifyConfigFile : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNativeFormat = 0;
    static constexpr int kIniFormat = 1;

    CModifyConfigFile();
    /// Carries out the writes that are still queued, while there is an application object to deliver them; without
    /// one they are dropped.
    ~CModifyConfigFile() override;

    /// The first writer that the context has held, for as long as it exists; null while there is none.
    static CModifyConfigFile* instance();

    void changeConfigValue(const QString& file, const QString& key, const QVariant& value, int format);
    /// Opens the store once for all values. An empty key is skipped.
    void changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    /// The name of a group removes the whole group, and the empty key everything.
    void removeConfigKey(const QString& file, const QString& key, int format);
    /// Writes on the calling thread, without regard to the queue.
    void writeConfigValuesNow(const QString& file, const QMap<QString, QVariant>& values, int format);

signals:
    void signal_changeConfigValue(const QString& file, const QString& key, QVariant value, int format);
    void signal_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    void signal_removeConfigKey(const QString& file, const QString& key, int format);

public slots:
    void slot_changeConfigValue(const QString& file, const QString& key, QVariant value, int format);
    void slot_changeConfigValues(const QString& file, const QMap<QString, QVariant>& values, int format);
    void slot_removeConfigKey(const QString& file, const QString& key, int format);

private:
    QThread m_thread;
};
