// The demo part of scripts/run with a display: on a virtual X server the workbench shows
// its main window with the demo system's row, writes its state and a picture of itself,
// and ends with 0 when the window is closed the way a window manager closes it.
#include "ChildProcess.h"
#include "PumpUntil.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
QRect RectOf(const QJsonObject& object)
{
    return QRect(object["x"].toInt(), object["y"].toInt(), object["width"].toInt(), object["height"].toInt());
}

// One run of a program on the virtual display; its standard output.
QString RunOnDisplay(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
    {
        EndChild(process);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A window as xwininfo tells it: mapped, where and how big.
struct XWindowInfo
{
    bool viewable = false;
    QRect geometry;
};

XWindowInfo Describe(const QProcessEnvironment& environment, const QString& id)
{
    const QString out = RunOnDisplay(environment, QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto number = [&out](const char* label)
    {
        const QRegularExpression pattern(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(out).captured(1).toInt();
    };
    XWindowInfo info;
    info.viewable = out.contains(QStringLiteral("Map State: IsViewable"));
    info.geometry =
        QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
    return info;
}

// WM_DELETE_WINDOW to the window, as a window manager sends it on a close click.
bool SendDeleteWindow(const QString& display, uint32_t window)
{
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (!connection || xcb_connection_has_error(connection))
    {
        if (connection)
            xcb_disconnect(connection);
        return false;
    }
    const auto atom = [connection](const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Checked, so that the server has taken the event before the connection goes: a request
    // still unread when the server sees the hang-up is dropped with it.
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&event)));
    const bool ok = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return ok;
}
} // namespace

TEST(DemoWindow, UnderXvfbTheMainWindowShowsTheDemoSystemAndClosesWithZero)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfbRun.isEmpty() || xwininfo.isEmpty())
        GTEST_SKIP() << "xvfb-run and xwininfo are needed (scripts/deps installs xvfb, xauth and x11-utils)";

    QTemporaryDir tmp;
    QTemporaryDir out;
    ASSERT_TRUE(tmp.isValid() && out.isValid());
    const QString stateFile = out.path() + QStringLiteral("/state.json");
    const QString grabFile = out.path() + QStringLiteral("/grab.png");
    const QString displayFile = out.path() + QStringLiteral("/display");
    const QString bin = QCoreApplication::applicationDirPath();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    environment.insert(QStringLiteral("VANTREL_BIN"), bin);
    environment.insert(QStringLiteral("VANTREL_DEMO_LOG_DIR"), out.path());
    // The close is not asked about: the remembered answer is Yes.
    environment.insert(QStringLiteral("VANTREL_DEMO_PREFERENCES"),
                       QStringLiteral("ConfirmVantrelShutdown=0 ConfirmVantrelShutdownYesNo=1"));
    QProcess demo;
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    // The run, its X server, host and workbench form one process group, which ends whole
    // however the test ends: a failed check leaves no server or workbench behind.
    demo.setChildProcessModifier([] { ::setsid(); });
    const auto endGroup = [](QProcess* process)
    {
        if (process->state() == QProcess::NotRunning)
            return;
        const auto group = static_cast<pid_t>(process->processId());
        ::kill(-group, SIGTERM);
        if (!process->waitForFinished(10000))
        {
            ::kill(-group, SIGKILL);
            process->waitForFinished(5000);
        }
    };
    const std::unique_ptr<QProcess, decltype(endGroup)> groupGuard(&demo, endGroup);
    // The wrapper tells the test which display xvfb-run chose.
    const QString wrapper =
        QStringLiteral("printf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$0\"; exec /bin/bash \"$@\"");
    demo.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                         QStringLiteral("/bin/bash"), QStringLiteral("-c"), wrapper, displayFile,
                         QStringLiteral(VANTREL_SOURCE_DIR) + QStringLiteral("/scripts/demo"),
                         QStringLiteral("--test-state-file"), stateFile, QStringLiteral("--test-grab-file"), grabFile});
    ASSERT_TRUE(demo.waitForStarted(10000));
    // A sanitizer build on a loaded machine takes long to start.
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(stateFile) || demo.state() == QProcess::NotRunning; }, 180000))
        << "no state file";
    ASSERT_TRUE(QFile::exists(stateFile)) << demo.readAll().toStdString();

    QFile displayText(displayFile);
    ASSERT_TRUE(displayText.open(QIODevice::ReadOnly));
    const QStringList displayLines = QString::fromUtf8(displayText.readAll()).split(QLatin1Char('\n'));
    ASSERT_GE(displayLines.size(), 2);
    const QString display = displayLines[0];
    QProcessEnvironment x11 = QProcessEnvironment::systemEnvironment();
    x11.insert(QStringLiteral("DISPLAY"), display);
    x11.insert(QStringLiteral("XAUTHORITY"), displayLines[1]);
    qputenv("XAUTHORITY", displayLines[1].toLocal8Bit());

    QFile stateText(stateFile);
    ASSERT_TRUE(stateText.open(QIODevice::ReadOnly));
    const QJsonObject state = QJsonDocument::fromJson(stateText.readAll()).object();
    const QJsonObject main = state["mainWindow"].toObject();
    const QString title = main["title"].toString();
    const QRect frame = RectOf(main);
    EXPECT_TRUE(title.contains(QStringLiteral("Vantrel C0"))) << title.toStdString();

    // One main window among the program's top-level windows.
    int mainWindows = 0;
    for (const QJsonValue& window : state["windows"].toArray())
        mainWindows += window.toObject()["class"].toString() == QLatin1String("CVantrelAppWnd") ? 1 : 0;
    EXPECT_EQ(mainWindows, 1);

    // The X server's view: a mapped top-level window of that title, where the state says.
    const QString tree = RunOnDisplay(x11, xwininfo, {QStringLiteral("-root"), QStringLiteral("-tree")});
    const QString root = RunOnDisplay(x11, xwininfo, {QStringLiteral("-root")});
    const QRect screen(0, 0, QRegularExpression(QStringLiteral("Width:\\s+(\\d+)")).match(root).captured(1).toInt(),
                       QRegularExpression(QStringLiteral("Height:\\s+(\\d+)")).match(root).captured(1).toInt());
    QString windowId;
    for (const QString& line : tree.split(QLatin1Char('\n')))
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^\\s+(0x[0-9a-f]+) \"(.*)\": \\(")).match(line);
        if (match.hasMatch() && match.captured(2) == title)
            windowId = match.captured(1);
    }
    ASSERT_FALSE(windowId.isEmpty()) << tree.toStdString();
    const XWindowInfo info = Describe(x11, windowId);
    EXPECT_TRUE(info.viewable);
    EXPECT_GE(info.geometry.width(), 800);
    EXPECT_GE(info.geometry.height(), 600);
    EXPECT_TRUE(screen.contains(info.geometry)) << screen.width() << "x" << screen.height();
    EXPECT_EQ(info.geometry, frame);

    // The connection list: the demo system alone, with the host's release and the demo user.
    const QJsonObject list = state["connectionList"].toObject();
    const QJsonArray rows = list["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row["System"].toString().toUpper(), QStringLiteral("DEMO"));
    EXPECT_EQ(row["VRM"].toString(), QStringLiteral("7.5"));
    EXPECT_EQ(row["User"].toString(), QStringLiteral("VANTDEMO"));

    // The picture has the frame's size, and the row's cells are drawn over the list's background.
    const QImage grab(grabFile);
    ASSERT_FALSE(grab.isNull());
    EXPECT_EQ(grab.size(), frame.size());
    const QRect listRect = RectOf(list["listRect"].toObject());
    const QRect rowRect = RectOf(list["rowRects"].toArray()[0].toObject()).intersected(listRect);
    ASSERT_FALSE(rowRect.isEmpty());
    const QPoint below(listRect.left() + 10, rowRect.bottom() + 20);
    ASSERT_TRUE(listRect.contains(below));
    const QRgb background = grab.pixel(below);
    int drawn = 0;
    for (int y = rowRect.top(); y <= rowRect.bottom(); ++y)
        for (int x = rowRect.left(); x <= rowRect.right(); ++x)
            drawn += grab.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(drawn, 50);

    // SIGUSR1 writes the state and the pictures again: the frame's MDI children and status
    // panes, one picture per top-level window.
    const qint64 pid = state["pid"].toInteger();
    ASSERT_GT(pid, 0);
    const int generation = state["generation"].toInt();
    QJsonObject again;
    const auto rewritten = [&]
    {
        QFile file(stateFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        again = QJsonDocument::fromJson(file.readAll()).object();
        return again["generation"].toInt() > generation;
    };
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGUSR1), 0);
    ASSERT_TRUE(PumpUntil(rewritten, 30000)) << "the state was not written again";
    bool framed = false;
    for (const QJsonValue& value : again["windows"].toArray())
    {
        const QJsonObject window = value.toObject();
        EXPECT_TRUE(QFile::exists(window["grab"].toString())) << window["class"].toString().toStdString();
        if (window["class"].toString() != QLatin1String("CVantrelAppWnd"))
            continue;
        framed = true;
        EXPECT_EQ(window["statusPanes"].toArray().size(), 4);
        EXPECT_TRUE(window["mdiChildren"].isArray());
    }
    EXPECT_TRUE(framed);

    // Closed like a window manager closes it, the run ends with 0. A question that came
    // up in the message bar meanwhile takes the first close, as it does for a user.
    bool ended = false;
    for (int attempt = 0; attempt < 20 && !ended; ++attempt)
    {
        ASSERT_TRUE(SendDeleteWindow(display, windowId.toUInt(nullptr, 16)));
        ended = PumpUntil([&] { return demo.state() == QProcess::NotRunning; }, 3000);
    }
    const QString output = QString::fromUtf8(demo.readAll());
    EXPECT_TRUE(ended) << output.toStdString();
    EXPECT_EQ(demo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(demo.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("Host release: OK 750"))) << output.toStdString();
    EXPECT_TRUE(QDir(tmp.path()).entryList({QStringLiteral("vantrel-run.*")}, QDir::Dirs).isEmpty());
    EndChild(demo);
    // The workbench's log, for a failure above.
    if (::testing::Test::HasFailure())
        for (const QString& name : QDir(out.path()).entryList({QStringLiteral("Zkmdebug_*.log")}, QDir::Files))
        {
            QFile log(out.path() + QStringLiteral("/") + name);
            if (log.open(QIODevice::ReadOnly))
                std::printf("%s\n", log.readAll().right(6000).constData());
        }
}
