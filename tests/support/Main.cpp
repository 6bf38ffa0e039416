/*
 * Runs the linked tests under one offscreen QApplication, whose temporary home outlasts it.
 */
#include "support/TemporaryHome.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const TemporaryHome home;
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
