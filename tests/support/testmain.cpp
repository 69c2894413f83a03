// Test entry: a QApplication on the offscreen platform, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef KV_TEST_HELP_DIR
    if (qEnvironmentVariableIsEmpty("KV_HELP_DIR"))
        qputenv("KV_HELP_DIR", KV_TEST_HELP_DIR);
#endif
    QApplication program(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
