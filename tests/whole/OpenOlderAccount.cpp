// Opens the account "me" as a host does, and says "ready" on a line of its own just before it opens the session and
// the duu files, whose rows an older account keeps in basicInfo.db; "opened" once it has.
#include "db/CAllUserInfoDB.h"
#include "db/DB.h"
#include "db/DuuDBManager.h"
#include "db/SessionDBManager.h"
#include "support/TestAccount.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    TestAccount account;
    account.signIn("me");
    if (!DB::openDB("me", account.baseFolder(), true) || !CAllUserInfoDB::openDB())
        return 1;

    std::printf("ready\n");
    std::fflush(stdout);
    SessionDBManager::openDB("me", account.baseFolder());
    DuuDBManager::openDB("me", account.baseFolder());
    std::printf("opened\n");
    std::fflush(stdout);
}
