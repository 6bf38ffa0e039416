// Run under the slow disk (SlowDisk.cpp), makes new database files in a temporary home and prints how many syncs of
// database and journal files that took, as the slow disk counts them:
//
//     velmora_open_new_files account   a new account opened as a host opens it: its five files and UserInfo.db
//     velmora_open_new_files floor     six plain SQLite files, each with one table, made in one commit
#include "support/TemporaryHome.h"
#include "support/TestAccount.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <dlfcn.h>
#include <sqlite3.h>

namespace {

constexpr int kFiles = 6;

/// The syncs that the slow disk has counted so far.
long syncsSoFar()
{
    const auto syncs = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "velmora_slow_disk_syncs"));
    if (!syncs)
        qFatal("Run it with the slow disk preloaded, which counts the syncs");
    return syncs();
}

void makePlainFiles()
{
    for (int number = 0; number < kFiles; ++number) {
        const QByteArray path = QFile::encodeName("plain" + QString::number(number) + ".db");
        sqlite3* connection = nullptr;
        if (sqlite3_open(path.constData(), &connection) != SQLITE_OK ||
            sqlite3_exec(connection, "CREATE TABLE plain(id VARCHAR(100) PRIMARY KEY, value TEXT)", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            qFatal("%s is not made: %s", path.constData(), sqlite3_errmsg(connection));
        sqlite3_close(connection);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const TemporaryHome home;
    const QCoreApplication application(argc, argv);
    const QString what = application.arguments().value(1);

    const long before = syncsSoFar();
    if (what == "account") {
        TestAccount account;
        account.openAccount("me");
    } else if (what == "floor") {
        makePlainFiles();
    } else {
        qFatal("Neither account nor floor: %s", qPrintable(what));
    }
    std::printf("%ld\n", syncsSoFar() - before);
}
