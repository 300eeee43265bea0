// Every test process gets its own XDG folders in a fresh temporary folder, so no test
// touches the user's own registry store, data or runtime files.
#include "MessageCore.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vantrel-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return 2;
    const std::string root = pattern;
    for (const char* sub : {"config", "data", "runtime", "tmp"})
        ::mkdir((root + "/" + sub).c_str(), 0700);
    ::setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root + "/runtime").c_str(), 1);
    ::setenv("VANTREL_TEST_ROOT", root.c_str(), 1);
    ::unsetenv("VANTREL_REGISTRY_FILE");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);

    QApplication application(argc, argv);
    platform::InitializeMessageCore();
    ::testing::InitGoogleMock(&argc, argv);
    const int rc = RUN_ALL_TESTS();

    if (!std::getenv("VANTREL_KEEP_TEST_DIR"))
        QDir(QString::fromStdString(root)).removeRecursively();
    return rc;
}
