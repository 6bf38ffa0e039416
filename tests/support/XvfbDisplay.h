#pragma once

#include <QProcess>
#include <QString>

/// An X display of its own on Xvfb, while the object lives: one screen of the size, in pixels, and the DPI given, and
/// no X resources at first. Xvfb chooses a free display number, so that tests may run side by side.
class XvfbDisplay
{
public:
    explicit XvfbDisplay(int dpi, const QString& size = "1280x1024")
    {
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // -noreset keeps the resources that xrdb sets when its connection, the last one, closes.
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", size + "x24", "-dpi", QString::number(dpi),
                                "-nolisten", "tcp", "-noreset"});
        // The number comes once the server takes connections; an Xvfb that cannot run ends first.
        while (!m_server.canReadLine() && m_server.waitForReadyRead(-1)) {
        }
        if (m_server.canReadLine())
            m_name = ':' + QString::fromLatin1(m_server.readLine().trimmed());
    }
    ~XvfbDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(-1);
    }
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// Empty when Xvfb could not run.
    QString name() const { return m_name; }
    /// Why Xvfb could not run, besides what it wrote to the standard error.
    QString failure() const { return m_server.errorString(); }

    /// Replaces the X resources with those of the text, lines such as "Xft.dpi: 144"; an empty text removes them all.
    bool setResources(const QByteArray& resources) const
    {
        QProcess xrdb;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", m_name);
        xrdb.setProcessEnvironment(environment);
        xrdb.start("xrdb", {"-nocpp", resources.isEmpty() ? "-remove" : "-load", "-"});
        xrdb.write(resources);
        xrdb.closeWriteChannel();
        return xrdb.waitForFinished(-1) && xrdb.exitStatus() == QProcess::NormalExit && xrdb.exitCode() == 0;
    }

private:
    QProcess m_server;
    QString m_name;
};
