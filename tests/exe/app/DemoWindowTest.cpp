// The demo part of scripts/run with a display: on a virtual X server the workbench shows
// its main window with the demo system's row, writes its state and a picture of itself,
// and ends with 0 when the window is closed the way a window manager closes it.
#include "ChildProcess.h"
#include "PumpUntil.h"
#include "SourcePath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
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
#ifdef VANTREL_HAVE_XTEST
#include <xcb/xtest.h>
#endif

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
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
// The demo part of scripts/run on a virtual X server, as a user starts it: the display
// xvfb-run chose, the state file and the main window's picture. The run, its X server, host
// and workbench form one process group, which ends whole however the test ends: a failed
// check leaves no server or workbench behind.
class DemoDisplayRun
{
public:
    DemoDisplayRun()
    {
        stateFile = out.path() + QStringLiteral("/state.json");
        grabFile = out.path() + QStringLiteral("/grab.png");
    }
    ~DemoDisplayRun()
    {
        PrintLogOnFailure();
        if (demo.state() == QProcess::NotRunning)
            return;
        const auto group = static_cast<pid_t>(demo.processId());
        ::kill(-group, SIGTERM);
        if (!demo.waitForFinished(10000))
        {
            ::kill(-group, SIGKILL);
            demo.waitForFinished(5000);
        }
    }

    // Starts the run and waits for its first state; the display's environment after.
    void Start()
    {
        ASSERT_TRUE(tmp.isValid() && out.isValid());
        const QString displayFile = out.path() + QStringLiteral("/display");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("TMPDIR"), tmp.path());
        environment.insert(QStringLiteral("VANTREL_BIN"), QCoreApplication::applicationDirPath());
        environment.insert(QStringLiteral("VANTREL_DEMO_LOG_DIR"), out.path());
        // The close is not asked about: the remembered answer is Yes.
        environment.insert(QStringLiteral("VANTREL_DEMO_PREFERENCES"),
                           QStringLiteral("ConfirmVantrelShutdown=0 ConfirmVantrelShutdownYesNo=1"));
        demo.setProcessEnvironment(environment);
        demo.setProcessChannelMode(QProcess::MergedChannels);
        demo.setChildProcessModifier([] { ::setsid(); });
        // The wrapper tells the test which display xvfb-run chose.
        const QString wrapper =
            QStringLiteral("printf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$0\"; exec /bin/bash \"$@\"");
        demo.start(QStandardPaths::findExecutable(QStringLiteral("xvfb-run")),
                   {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                    QStringLiteral("/bin/bash"), QStringLiteral("-c"), wrapper, displayFile,
                    QString::fromStdString(SourcePath("scripts/demo")),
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
        display = displayLines[0];
        x11 = QProcessEnvironment::systemEnvironment();
        x11.insert(QStringLiteral("DISPLAY"), display);
        x11.insert(QStringLiteral("XAUTHORITY"), displayLines[1]);
        qputenv("XAUTHORITY", displayLines[1].toLocal8Bit());
    }

    QJsonObject State() const
    {
        QFile file(stateFile);
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }

    // The state once it satisfies the condition: after each state read another is asked for
    // (SIGUSR1), so the condition sees the windows as they come.
    bool Await(const std::function<bool(const QJsonObject&)>& holds, QJsonObject& state, int ms = 120000)
    {
        int asked = -1;
        bool held = false;
        PumpUntil(
            [&]
            {
                if (held)
                    return true;
                const QJsonObject read = State();
                const int generation = read["generation"].toInt();
                if (read.isEmpty() || generation <= asked)
                    return false;
                state = read;
                held = holds(read);
                if (!held)
                {
                    asked = generation;
                    ::kill(static_cast<pid_t>(read["pid"].toInteger()), SIGUSR1);
                }
                return held;
            },
            ms);
        return held;
    }

    // The workbench's log, for a failure.
    void PrintLogOnFailure() const
    {
        if (!::testing::Test::HasFailure())
            return;
        for (const QString& name : QDir(out.path()).entryList({QStringLiteral("Zkmdebug_*.log")}, QDir::Files))
        {
            QFile log(out.path() + QStringLiteral("/") + name);
            if (log.open(QIODevice::ReadOnly))
                std::printf("%s\n", log.readAll().right(6000).constData());
        }
    }

    QTemporaryDir tmp;
    QTemporaryDir out;
    QString stateFile;
    QString grabFile;
    QString display;
    QProcessEnvironment x11;
    QProcess demo;
};
} // namespace

TEST(DemoWindow, UnderXvfbTheMainWindowShowsTheDemoSystemAndClosesWithZero)
{
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfbRun.isEmpty() || xwininfo.isEmpty())
        GTEST_SKIP() << "xvfb-run and xwininfo are needed (scripts/deps installs xvfb, xauth and x11-utils)";

    DemoDisplayRun run;
    run.Start();
    if (::testing::Test::HasFatalFailure())
        return;
    QProcess& demo = run.demo;
    const QString& display = run.display;
    const QProcessEnvironment& x11 = run.x11;
    const QString& stateFile = run.stateFile;
    const QString& grabFile = run.grabFile;
    const QJsonObject state = run.State();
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

    // The connection list: the demo system first, with the host's release and the demo user,
    // then the demo partitions and the console when the run could start them.
    const QJsonObject list = state["connectionList"].toObject();
    const QJsonArray rows = list["rows"].toArray();
    QStringList partitions;
    for (int i = 1; i < rows.size(); ++i)
        partitions << rows[i].toObject()["System"].toString().toUpper();
    if (QFileInfo::exists(QStringLiteral("/usr/sbin/sshd")) && !QStandardPaths::findExecutable("puttygen").isEmpty())
        EXPECT_EQ(partitions, QStringList({"LP01", "LP02", "TOVK1", "VIOS1"}));
    else
        EXPECT_TRUE(partitions.isEmpty()) << partitions.join(' ').toStdString();
    ASSERT_GE(rows.size(), 1);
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
    EXPECT_TRUE(QDir(run.tmp.path()).entryList({QStringLiteral("vantrel-run.*")}, QDir::Dirs).isEmpty());
    EndChild(demo);
}

#ifdef VANTREL_HAVE_XTEST
namespace
{
// The pointer and keys of the X server, moved and pressed as a user's devices do (XTest).
class FakeInput
{
public:
    explicit FakeInput(const QString& display) : m_connection(xcb_connect(display.toLocal8Bit().constData(), nullptr))
    {
        if (IsOpen())
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }
    ~FakeInput()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    bool IsOpen() const { return m_connection && !xcb_connection_has_error(m_connection); }

    // The left button pressed and released that many times at the screen point.
    void Click(QPoint at, int times = 1)
    {
        Send(XCB_MOTION_NOTIFY, 0, at);
        for (int n = 0; n < times; ++n)
        {
            Send(XCB_BUTTON_PRESS, 1, at);
            Send(XCB_BUTTON_RELEASE, 1, at);
        }
        Sync();
    }

    // The key of the keysym pressed and released; FALSE when the keyboard has none.
    bool Key(xcb_keysym_t keysym)
    {
        const xcb_keycode_t code = KeyCode(keysym);
        if (code == 0)
            return false;
        Send(XCB_KEY_PRESS, code, QPoint());
        Send(XCB_KEY_RELEASE, code, QPoint());
        Sync();
        return true;
    }

private:
    void Send(uint8_t type, uint8_t detail, QPoint at)
    {
        xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME,
                            type == XCB_MOTION_NOTIFY ? m_root : xcb_window_t{XCB_NONE}, static_cast<int16_t>(at.x()),
                            static_cast<int16_t>(at.y()), 0);
    }
    // A round trip: the server has taken every event sent before.
    void Sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_keycode_t KeyCode(xcb_keysym_t wanted)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        if (!reply)
            return 0;
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
        xcb_keycode_t found = 0;
        for (int key = 0; key < count && found == 0; ++key)
            for (int column = 0; column < reply->keysyms_per_keycode; ++column)
                if (keysyms[key * reply->keysyms_per_keycode + column] == wanted)
                    found = static_cast<xcb_keycode_t>(setup->min_keycode + key);
        std::free(reply);
        return found;
    }

    xcb_connection_t* m_connection;
    xcb_window_t m_root = 0;
};

constexpr xcb_keysym_t kRightKey = 0xff53;
constexpr xcb_keysym_t kReturnKey = 0xff0d;

// The top-level window of that class, or of that title.
QJsonObject TopWindow(const QJsonObject& state, const QString& className)
{
    for (const QJsonValue& value : state["windows"].toArray())
        if (value.toObject()["class"].toString() == className || value.toObject()["title"].toString() == className)
            return value.toObject();
    return QJsonObject();
}

// A rectangle of a top-level window's picture on the screen.
QRect OnScreen(const QJsonObject& window, const QRect& rect)
{
    return rect.translated(window["x"].toInt(), window["y"].toInt());
}

// The rows of every tree or list of the window and its MDI children.
QJsonArray RowsOf(const QJsonObject& window, const char* kind)
{
    QJsonArray rows;
    const auto add = [&rows, kind](const QJsonObject& holder)
    {
        for (const QJsonValue& control : holder[kind].toArray())
            for (const QJsonValue& row : control.toObject()["rows"].toArray())
                rows.append(row);
    };
    add(window);
    for (const QJsonValue& child : window["mdiChildren"].toArray())
        add(child.toObject());
    return rows;
}

// The main window's shown tree row of that level whose text begins with the prefix, in any case.
QJsonObject TreeRow(const QJsonObject& state, int level, const QString& prefix)
{
    for (const QJsonValue& value : RowsOf(TopWindow(state, QStringLiteral("CVantrelAppWnd")), "trees"))
        if (value.toObject()["level"].toInt() == level &&
            value.toObject()["text"].toString().startsWith(prefix, Qt::CaseInsensitive))
            return value.toObject();
    return QJsonObject();
}

// The windows of the state, their trees' and lists' rows, for a failure.
std::string Summary(const QJsonObject& state)
{
    QString text;
    for (const QJsonValue& value : state["windows"].toArray())
    {
        const QJsonObject window = value.toObject();
        text +=
            window["class"].toString() + QStringLiteral(" \"") + window["title"].toString() + QStringLiteral("\"\n");
        for (const QJsonValue& child : window["mdiChildren"].toArray())
            text += QStringLiteral("  child ") + child.toObject()["class"].toString() + QStringLiteral(" ") +
                    child.toObject()["graphView"].toObject()["loadState"].toString() + QStringLiteral("\n");
        for (const char* kind : {"trees", "lists"})
            for (const QJsonValue& row : RowsOf(window, kind))
                text += QStringLiteral("  ") + QLatin1String(kind) + QStringLiteral(" ") +
                        QString::number(row.toObject()["level"].toInt()) + QStringLiteral(" ") +
                        row.toObject()["text"].toString() + QStringLiteral("\n");
        for (const QJsonValue& pane : window["statusPanes"].toArray())
            text += QStringLiteral("  pane ") + pane.toString() + QStringLiteral("\n");
    }
    return text.left(6000).toStdString();
}

// The main window's shown list row whose cells satisfy the condition.
QJsonObject ListRow(const QJsonObject& state, const std::function<bool(const QStringList&)>& wanted)
{
    for (const QJsonValue& value : RowsOf(TopWindow(state, QStringLiteral("CVantrelAppWnd")), "lists"))
    {
        QStringList cells;
        for (const QJsonValue& cell : value.toObject()["cells"].toArray())
            cells << cell.toString();
        if (wanted(cells))
            return value.toObject();
    }
    return QJsonObject();
}
} // namespace

// What a new user sees: the demo run driven by clicks and keys through the X server, from
// the demo system's row to the CPU graph of the running collection, which is drawn (series
// in their colours, labels under the plot, no state text), and a click on it selects.
TEST(DemoWindow, ByClicksTheCpuGraphOfTheRunningCollectionIsDrawnAndAClickSelects)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        GTEST_SKIP() << "xvfb-run is needed (scripts/deps installs xvfb and xauth)";
    DemoDisplayRun run;
    run.Start();
    if (::testing::Test::HasFatalFailure())
        return;
    FakeInput input(run.display);
    ASSERT_TRUE(input.IsOpen());
    QJsonObject state = run.State();
    const auto main = [&state] { return TopWindow(state, QStringLiteral("CVantrelAppWnd")); };

    // The demo system's row, double-clicked: the components dialog lists the system collections.
    // The row is double-clicked again while no other window has come up: a window not yet
    // mapped, or busy with its first paint, loses the first.
    const QJsonObject list = state["connectionList"].toObject();
    ASSERT_FALSE(list["rowRects"].toArray().isEmpty());
    const QRect demoRow = RectOf(list["rowRects"].toArray()[0].toObject());
    input.Click(OnScreen(main(), demoRow).center(), 2);
    QJsonObject component;
    int demoReads = 0;
    ASSERT_TRUE(run.Await(
        [&](const QJsonObject& read)
        {
            for (const QJsonValue& row : RowsOf(TopWindow(read, QStringLiteral("Vantrel Components")), "lists"))
                if (row.toObject()["text"].toString() == QLatin1String("Zyvanth"))
                    component = row.toObject();
            if (component.isEmpty() && read["windows"].toArray().size() == 1 && ++demoReads % 10 == 0)
                input.Click(OnScreen(TopWindow(read, QStringLiteral("CVantrelAppWnd")), demoRow).center(), 2);
            return !component.isEmpty();
        },
        state, 180000))
        << "the components dialog lists Zyvanth\n"
        << Summary(state);
    input.Click(OnScreen(TopWindow(state, QStringLiteral("Vantrel Components")), RectOf(component)).center(), 2);

    // The tree: Zyvanth, its libraries, QPFRDATA, each clicked, opened by Enter and the right
    // arrow; the arrow is pressed again while the opened folder shows no rows under it (its
    // rows come from the host after the first press).
    const auto open = [&](int level, const QString& prefix)
    {
        QJsonObject row;
        int reads = 0;
        const bool shown = run.Await(
            [&](const QJsonObject& read)
            {
                row = TreeRow(read, level, prefix);
                if (row.isEmpty() && level > 0 && ++reads % 4 == 0)
                    input.Key(kRightKey);
                return !row.isEmpty();
            },
            state);
        EXPECT_TRUE(shown) << prefix.toStdString() << " shows in the tree\n" << Summary(state);
        if (!shown)
            return false;
        // Clicked again while a busy tree refuses the click.
        input.Click(OnScreen(main(), RectOf(row)).center());
        reads = 0;
        const bool selected = run.Await(
            [&](const QJsonObject& read)
            {
                row = TreeRow(read, level, prefix);
                if (row.isEmpty() || row["selected"].toBool())
                    return !row.isEmpty();
                if (++reads % 3 == 0)
                    input.Click(OnScreen(TopWindow(read, QStringLiteral("CVantrelAppWnd")), RectOf(row)).center());
                return false;
            },
            state);
        EXPECT_TRUE(selected) << prefix.toStdString() << " is selected\n" << Summary(state);
        return selected && input.Key(kReturnKey) && input.Key(kRightKey);
    };
    ASSERT_TRUE(open(0, QStringLiteral("Zyvanth")));
    ASSERT_TRUE(open(1, QStringLiteral("Libraries")));
    ASSERT_TRUE(open(2, QStringLiteral("Qpfrdata")));
    // The library's list names the running collection: its status begins with "Active".
    QString running;
    ASSERT_TRUE(run.Await(
        [&](const QJsonObject& read)
        {
            const QJsonObject row = ListRow(read,
                                            [](const QStringList& cells)
                                            {
                                                for (const QString& cell : cells)
                                                    if (cell.startsWith(QLatin1String("Active - ")))
                                                        return true;
                                                return false;
                                            });
            running = row["text"].toString();
            return !running.isEmpty();
        },
        state))
        << "the library lists its running collection\n"
        << Summary(state);
    ASSERT_TRUE(open(3, running));
    // In the explorer list, the collection's section and then its graph, each double-clicked
    // until what it opens shows: a double-click while the list still refreshes is refused.
    const auto listed = [](const QJsonObject& read, const QString& name)
    { return ListRow(read, [&name](const QStringList& cells) { return !cells.isEmpty() && cells[0] == name; }); };
    const auto openListed = [&](const QString& name, const std::function<bool(const QJsonObject&)>& opened)
    {
        QJsonObject row;
        const bool shown = run.Await(
            [&](const QJsonObject& read)
            {
                row = listed(read, name);
                return !row.isEmpty();
            },
            state);
        EXPECT_TRUE(shown) << "the list shows " << name.toStdString() << "\n" << Summary(state);
        if (!shown)
            return false;
        input.Click(OnScreen(main(), RectOf(row)).center(), 2);
        int reads = 0;
        const bool done = run.Await(
            [&](const QJsonObject& read)
            {
                if (opened(read))
                    return true;
                row = listed(read, name);
                if (!row.isEmpty() && ++reads % 10 == 0)
                    input.Click(OnScreen(TopWindow(read, QStringLiteral("CVantrelAppWnd")), RectOf(row)).center(), 2);
                return false;
            },
            state, 180000);
        EXPECT_TRUE(done) << name.toStdString() << " opens\n" << Summary(state);
        return done;
    };
    ASSERT_TRUE(openListed(QStringLiteral("System reports"), [&](const QJsonObject& read)
                           { return !listed(read, QStringLiteral("CPU by interval")).isEmpty(); }));
    // A second Data Viewer is not asked for once one has opened.
    ASSERT_TRUE(openListed(QStringLiteral("CPU by interval"),
                           [](const QJsonObject& read)
                           {
                               for (const QJsonValue& value : read["windows"].toArray())
                                   if (value.toObject()["class"].toString() == QLatin1String("CVantrelDataViewerFrm"))
                                       return true;
                               return false;
                           }));

    // A data viewer's graph window whose graph view has drawn.
    QJsonObject viewer;
    QJsonObject graph;
    ASSERT_TRUE(run.Await(
        [&](const QJsonObject& read)
        {
            for (const QJsonValue& value : read["windows"].toArray())
                for (const QJsonValue& child : value.toObject()["mdiChildren"].toArray())
                    if (child.toObject()["class"].toString() == QLatin1String("CVantrelGraphWnd") &&
                        child.toObject()["graphView"].toObject()["loadState"].toString() == QLatin1String("drawn"))
                    {
                        viewer = value.toObject();
                        graph = child.toObject()["graphView"].toObject();
                    }
            return !graph.isEmpty();
        },
        state, 180000))
        << "a graph window draws\n"
        << Summary(state);
    // The system collections' own kind of the program's graph view.
    EXPECT_TRUE(graph["class"].toString().endsWith(QLatin1String("GraphView")))
        << graph["class"].toString().toStdString();

    // In the frame's picture: the plot is not blank, each series' colour runs through at least
    // half of its columns, and labels stand under it.
    const QImage picture = QImage(viewer["grab"].toString()).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    const QRect plot = RectOf(graph["plotRect"].toObject());
    ASSERT_TRUE(picture.rect().contains(plot))
        << plot.x() << "," << plot.y() << " " << plot.width() << "x" << plot.height();
    ASSERT_GT(plot.width(), 50);
    std::map<QRgb, int> counts;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const auto background = std::max_element(counts.begin(), counts.end(),
                                             [](const auto& a, const auto& b) { return a.second < b.second; });
    const int area = plot.width() * plot.height();
    EXPECT_GT(area - background->second, area / 50) << "the plot is not blank";
    const QJsonArray colours = graph["seriesColours"].toArray();
    ASSERT_FALSE(colours.isEmpty());
    for (const QJsonValue& value : colours)
    {
        const QStringList parts = value.toString().split(QLatin1Char(','));
        ASSERT_EQ(parts.size(), 3);
        const QRgb colour = qRgb(parts[0].toInt(), parts[1].toInt(), parts[2].toInt());
        int columns = 0;
        for (int x = plot.left(); x <= plot.right(); ++x)
            for (int y = plot.top(); y <= plot.bottom(); ++y)
                if (picture.pixel(x, y) == colour)
                {
                    ++columns;
                    break;
                }
        EXPECT_GE(columns * 2, plot.width()) << value.toString().toStdString();
    }
    const QRgb under = picture.pixel(plot.left() + 1, std::min(picture.height() - 1, plot.bottom() + 3));
    int labelPixels = 0;
    for (int y = plot.bottom() + 2; y < std::min(picture.height(), plot.bottom() + 40); ++y)
        for (int x = plot.left(); x <= plot.right(); ++x)
            labelPixels += picture.pixel(x, y) != under ? 1 : 0;
    EXPECT_GT(labelPixels, 30) << "labels under the plot";

    // A click on a point of the first series' line selects its interval: the data viewer's
    // status says so.
    const QStringList first = colours[0].toString().split(QLatin1Char(','));
    const QRgb line = qRgb(first[0].toInt(), first[1].toInt(), first[2].toInt());
    QPoint onLine(-1, -1);
    for (int x = plot.left() + plot.width() / 3; x <= plot.right() && onLine.x() < 0; ++x)
        for (int y = plot.top(); y <= plot.bottom() && onLine.x() < 0; ++y)
            if (picture.pixel(x, y) == line)
                onLine = QPoint(x, y);
    ASSERT_GE(onLine.x(), 0);
    input.Click(onLine + QPoint(viewer["x"].toInt(), viewer["y"].toInt()));
    QString status;
    EXPECT_TRUE(run.Await(
        [&](const QJsonObject& read)
        {
            for (const QJsonValue& value : read["windows"].toArray())
                if (value.toObject()["class"] == viewer["class"])
                    for (const QJsonValue& pane : value.toObject()["statusPanes"].toArray())
                        if (pane.toString().startsWith(QLatin1String("Sel: ")))
                            status = pane.toString();
            return !status.isEmpty();
        },
        state, 60000))
        << "a status text beginning \"Sel: \"\n"
        << Summary(state);
}
#endif
