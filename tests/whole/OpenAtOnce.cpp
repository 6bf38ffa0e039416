// Does what several host processes of one installation may do at the same moment, in the home that it inherits. It
// prints "ready", waits for a line on its standard input, and then prints how it went:
//
//     open_at_once users NAME            opens UserInfo.db, and prints what CAllUserInfoDB::openDB answered
//     open_at_once account NAME          opens the account "me" as a host does, and prints what DB::openDB answered
//     open_at_once log NAME PATH COUNT   writes COUNT entries "NAME-0", "NAME-1" and so on into the log at PATH, which
//                                        rolls at 16 KB and keeps 1,000 copies, and prints "done"
//
// The process logs into NAME.log in the home.
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "support/TestAccount.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void print(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString mode = arguments.at(1);
    const QString name = arguments.at(2);

    TestAccount account(name + ".log");
    account.signIn("me");
    print("ready");
    std::string go;
    std::getline(std::cin, go);

    if (mode == "users") {
        print(CAllUserInfoDB::openDB() ? "true" : "false");
    } else if (mode == "account") {
        const bool opened = DB::openDB("me", account.baseFolder(), true);
        if (opened)
            account.openAccount("me");
        print(opened ? "true" : "false");
    } else if (mode == "log") {
        LogFile log(arguments.at(3));
        log.setMaxSize(16);
        log.setMaxBackups(1000);
        const int count = arguments.at(4).toInt();
        for (int number = 0; number < count; ++number)
            log.write(3, "open_at_once", name + '-' + QString::number(number));
        print("done");
    }
    account.logLines(); // Everything logged is in the file before the parent reads it.
}
