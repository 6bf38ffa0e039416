// Opens the account "me" with a short busy timeout, and prints what DB::openDB answers: "opened" or "refused". It logs
// into open-without-locks.log in the home.
#include "db/Connections.h"
#include "db/DB.h"
#include "support/TestAccount.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    setBusyTimeout(100);
    TestAccount account("open-without-locks.log");
    account.signIn("me");
    std::printf("%s\n", DB::openDB("me", account.baseFolder(), true) ? "opened" : "refused");
}
