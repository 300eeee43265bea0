// Every test process gets its own XDG folders in a fresh temporary folder, so no test
// touches the user's own registry store, data or runtime files. One process runs a whole
// suite; VANTREL_CASE_TIMEOUT (seconds) still bounds each case, and VANTREL_TEST_COUNTS
// names a file that gets one line with the passed, failed and skipped cases, the
// program and its filter.
#include "MessageCore.h"

#include <QtCore/QDir>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Aborts the process, naming the case, when one case runs longer than its time.
class CaseWatchdog : public ::testing::EmptyTestEventListener
{
public:
    explicit CaseWatchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}
    ~CaseWatchdog() override
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        std::lock_guard lock(m_mutex);
        m_case = std::string(info.test_suite_name()) + "." + info.name();
        m_deadline = std::chrono::steady_clock::now() + m_limit;
        ++m_started;
        m_changed.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard lock(m_mutex);
        m_case.clear();
        m_changed.notify_all();
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (m_case.empty()) {
                m_changed.wait(lock);
                continue;
            }
            const auto started = m_started;
            if (m_changed.wait_until(lock, m_deadline, [&] { return m_stop || m_started != started || m_case.empty(); }))
                continue;
            std::fprintf(stderr, "\n[ TIMEOUT  ] %s ran longer than %lld s\n", m_case.c_str(),
                static_cast<long long>(m_limit.count()));
            std::fflush(stderr);
            std::abort();
        }
    }

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_case;
    std::chrono::steady_clock::time_point m_deadline;
    unsigned m_started = 0;
    bool m_stop = false;
    std::thread m_thread;
};

void AppendCounts(const char* path, const char* program)
{
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    const std::string line = std::to_string(unit.successful_test_count()) + " " +
        std::to_string(unit.failed_test_count()) + " " + std::to_string(unit.skipped_test_count()) + " " +
        program + " " + GTEST_FLAG_GET(filter) + "\n";
    // One short append per process: lines from parallel tests do not interleave.
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
    ::close(fd);
}

// A click whose window went between its press and its release leaves the button down for
// the test library, which sends it held with every later mouse event: the next case's right
// click would come with the left button down, and open no menu. Each case ends with every
// button up.
class MouseButtonsUp : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held == Qt::NoButton)
            return;
        QWindow window;
        window.resize(10, 10);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held.testFlag(button))
                QTest::mouseRelease(&window, button, {}, QPoint(1, 1));
    }
};

} // namespace

int main(int argc, char** argv)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vantrel-test-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return 2;
    const std::string root = pattern;
    for (const char* sub : {"config", "data", "runtime", "tmp", "desktop"})
        ::mkdir((root + "/" + sub).c_str(), 0700);
    // The desktop folder is the test's own, not the user's.
    if (std::FILE* dirs = std::fopen((root + "/config/user-dirs.dirs").c_str(), "w"))
    {
        std::fprintf(dirs, "XDG_DESKTOP_DIR=\"%s/desktop\"\n", root.c_str());
        std::fclose(dirs);
    }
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
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new MouseButtonsUp);
    CaseWatchdog* watchdog = nullptr;
    const char* caseTimeout = std::getenv("VANTREL_CASE_TIMEOUT");
    if (caseTimeout && std::atoi(caseTimeout) > 0) {
        watchdog = new CaseWatchdog(std::chrono::seconds(std::atoi(caseTimeout)));
        listeners.Append(watchdog);
    }
    const int rc = RUN_ALL_TESTS();
    if (watchdog)
        delete listeners.Release(watchdog);
    const char* countsFile = std::getenv("VANTREL_TEST_COUNTS");
    if (countsFile && *countsFile && !GTEST_FLAG_GET(list_tests))
        AppendCounts(countsFile, argv[0]);

    if (!std::getenv("VANTREL_KEEP_TEST_DIR"))
        QDir(QString::fromStdString(root)).removeRecursively();
    return rc;
}
