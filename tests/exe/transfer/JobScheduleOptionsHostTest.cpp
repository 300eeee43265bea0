// The job scheduler's options on the demo host: the scheduling dialog's date texts in each
// host date format, the readable schedule and confirmation, and the entries SubmitCommand
// leaves in the host's job scheduler for each kind of schedule.
#include "AppHostSuite.h"

#include "CodeLookups.h"
#include "HostInfoQueries.h"
#include "HostedWizardSteps.h"
#include "JobScheduleOptions.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "ScheduleEntryList.h"
#include "SchedulingOptionsDlg.h"
#include "SchedulingOptionsIds.h"
#include "VantrelRPC.h"

#include <QtCore/QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// What the scheduling dialog hands back after OK.
struct DialogResults
{
    BOOL scheduled = FALSE;
    CString dateText;
    CString timeText;
    std::time_t date = 0;
    std::time_t time = 0;
    int frequency = -1;
    int day = -1;
};
DialogResults ResultsOf(const CSchedulingOptionsDlg& dialog)
{
    DialogResults results;
    dialog.GetResults(results.scheduled, results.dateText, results.timeText, results.date, results.time,
                      results.frequency, results.day);
    return results;
}

class JobScheduleOptionsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    // The host's entries of the job name, in entry order.
    std::vector<ScheduleEntryRow> Entries(const CString& job)
    {
        std::vector<ScheduleEntryRow> rows;
        EXPECT_EQ(CScheduleEntryList::ReadEntries(Session(), rows), CScheduleEntryList::Result::Read);
        std::erase_if(rows, [&](const ScheduleEntryRow& row) { return CString(row.m_strJob).Trim() != job; });
        return rows;
    }
    void RemoveEntries(const CString& job)
    {
        for (const ScheduleEntryRow& row : Entries(job))
            Run("QSYS/RMVJOBSCDE JOB(" + job + ") ENTRYNBR(" + row.m_strEntryNumber + ")");
    }
    void TearDown() override
    {
        Control("clock 0");
        Control("failnth ADDJOBSCDE 0");
        AppHostSuite::TearDown();
    }
    // A once schedule at the host's current time plus the minutes, as the dialog leaves it
    // on a host whose date format is MDY.
    static void OnceAt(CJobScheduleOptions& options, std::time_t at)
    {
        const QDateTime when = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(at));
        options.m_iFrequency = CSchedulingOptionsDlg::kOnce;
        options.m_tmDate = options.m_tmTime = at;
        options.m_strScheduleDate = when.toString(QStringLiteral("MMddyy"));
        options.m_strScheduleTime = when.toString(QStringLiteral("HHmm"));
    }
    bool NewTexts(size_t from, const CString& text) const
    {
        const auto texts = m_window->GetMessageBarTexts();
        return std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(std::min(from, texts.size())), texts.end(),
                           [&](const CString& shown) { return shown.Find(text) >= 0; });
    }
    // Read through the database server: a command in a loop would keep the storage's write
    // lock from the batch job that is to make the library.
    bool LibraryExists(const CString& library)
    {
        LookupRows rows;
        return RunLookupQueryOnDataManager(kSystem,
                                           "SELECT COUNT(*) AS N FROM QSYS2/SYSSCHEMAS WHERE SCHEMA_NAME = '" + library +
                                               "'",
                                           {}, 1, m_window.get(), rows) &&
               !rows.rows.empty() && CString(rows.Value(0, "N")).Trim() == "1";
    }
};
} // namespace

TEST(SchedulingOptionsDlgTest, TheDateTextFollowsTheHostsDateFormat)
{
    struct Case
    {
        int year, month, day, dayOfYear;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {2026, 3, 5, 64, "DMY", "050326"}, {2026, 3, 5, 64, "YMD", "260305"},   {2026, 3, 5, 64, "MDY", "030526"},
        {2026, 1, 1, 1, "JUL", "26001"},   {2028, 12, 31, 366, "JUL", "28366"}, {2026, 3, 5, 64, "ISO", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CSchedulingOptionsDlg::DateText(c.year, c.month, c.day, c.dayOfYear, c.format), c.text)
            << c.format << " " << c.year << "-" << c.month << "-" << c.day;
}

TEST(JobScheduleOptionsTest, TheScheduleReadsAsItsKindAndTheConfirmationNamesItsDay)
{
    struct Case
    {
        int frequency;
        int day;
        const char* date;
        const char* time;
        const char* shown; // the date and time parts
        const char* confirmation;
    };
    const CString hint =
        "\r\nUse the Halvos Explorer -> Work management -> Scheduled jobs folder to work with this scheduled job.\r\n";
    const Case cases[] = {
        {CSchedulingOptionsDlg::kDaily, 0, "", "0300", "Daily 03:00", "Job is scheduled to begin Daily at 03:00"},
        {CSchedulingOptionsDlg::kOnce, 0, "030526", "1415", "03/05/26 14:15",
         "Job is scheduled to begin on 03/05/26 at 14:15"},
        {CSchedulingOptionsDlg::kWeekly, 4, "", "091500", "Friday's 09:15", nullptr},
        {CSchedulingOptionsDlg::kWeekly, 9, "", "0915", "Monday's 09:15", nullptr},
        {CSchedulingOptionsDlg::kEvery3Hours, 0, "", "0920", "Every 3 hours 09:20", nullptr},
    };
    for (const Case& c : cases)
    {
        CJobScheduleOptions options;
        options.m_iFrequency = c.frequency;
        options.m_iDayOfWeek = c.day;
        options.m_strScheduleDate = c.date;
        options.m_strScheduleTime = c.time;
        CString date;
        CString time;
        options.FormatSchedule(date, time, FALSE);
        EXPECT_EQ(date + " " + time, c.shown);
        if (c.confirmation)
        {
            EXPECT_EQ(options.GetConfirmationText(), c.confirmation + hint);
        }
    }
}

// Every 3 hours gives eight entries whose hours stand in for the placeholder; daily gives
// one without it; weekly names its day; the description loses its apostrophes; the wrapper
// submits the command with the submit-job options; a once schedule takes the host's date
// format, and one in the past adds nothing.
TEST_F(JobScheduleOptionsHostTest, EachKindOfScheduleLeavesItsEntriesOnTheHost)
{
    RemoveEntries("QZKMTEST");
    const CString command = "QSYS/DLYJOB DLY(1)";
    CJobScheduleOptions options;
    options.Initialize(kSystem, "collection start", TRUE, 0);
    EXPECT_EQ(options.m_strDateFormat, "MDY") << "the host's QDATFMT";
    EXPECT_EQ(options.m_strJobQueue, "QZKMVK");
    options.m_strScheduleTime = "1415";

    options.m_iFrequency = CSchedulingOptionsDlg::kEvery3Hours;
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", "QSYS/SNDMSG MSG(RUN<<NN>>) TOUSR(*SYSOPR)", "Bob's test", CString(),
                                      FALSE, FALSE));
    std::vector<ScheduleEntryRow> rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 8u);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CString hour = CString::Formatted("%02d", static_cast<int>(3 * i));
        EXPECT_EQ(rows[i].m_strTime.Left(4), hour + "15");
        EXPECT_GE(rows[i].m_strCommand.Find("MSG(RUN" + hour + ")"), 0) << rows[i].m_strCommand.GetString();
        EXPECT_EQ(CString(rows[i].m_strText).Trim(), "Bobs test");
    }
    RemoveEntries("QZKMTEST");

    options.m_iFrequency = CSchedulingOptionsDlg::kDaily;
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", "QSYS/SNDMSG MSG(RUN<<NN>>) TOUSR(*SYSOPR)", "Daily", CString(),
                                      FALSE, FALSE));
    rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(rows[0].m_strCommand.Find("MSG(RUN)"), 0) << rows[0].m_strCommand.GetString();
    RemoveEntries("QZKMTEST");

    options.m_iFrequency = CSchedulingOptionsDlg::kWeekly;
    options.m_iDayOfWeek = 4;
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", command, "Weekly", CString(), FALSE, TRUE));
    rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_GE(rows[0].m_strDays.Find("*FRI"), 0) << rows[0].m_strDays.GetString();
    EXPECT_EQ(rows[0].m_strCommand.Find("QSYS/SBMJOB CMD(" + command +
                                        ") JOB(QZKMTEST) JOBD(QZKMGUI/RUZEDUD) "
                                        "JOBQ(QGPL/QZKMVK) USER(*CURRENT) "),
              0)
        << rows[0].m_strCommand.GetString();
    RemoveEntries("QZKMTEST");

    // Up to 500 characters the entry runs the command itself; a longer one is kept on the
    // host under the entry's number, which the entry's program call names.
    const CString prefix = "QSYS/SNDMSG TOUSR(*SYSOPR) MSG(";
    options.m_iFrequency = CSchedulingOptionsDlg::kDaily;
    for (const int length : {500, 501})
    {
        SCOPED_TRACE(length);
        const CString text = prefix + CString('X', length - prefix.GetLength() - 1) + ")";
        ASSERT_EQ(text.GetLength(), length);
        const auto changes = [&]
        {
            const std::string answer = Control("counter command CHGJOBSCDE");
            return std::atoi(answer.substr(answer.find(' ') + 1).c_str());
        };
        const int changed = changes();
        ASSERT_TRUE(options.SubmitCommand("QZKMTEST", text, "Long", CString(), FALSE, FALSE));
        EXPECT_EQ(changes(), changed + (length == 500 ? 0 : 1)) << "the long command's entry is changed once";
        // The job's override of the command file is gone: deleting it again is the host's refusal.
        EXPECT_NE(Run("QSYS/DLTOVR FILE(QAZKMJBSCD) LVL(*JOB)"), 0);
        EXPECT_GE(Session()->GetHostMessages().Find("CPF9841"), 0) << Session()->GetHostMessages().GetString();
        rows = Entries("QZKMTEST");
        ASSERT_EQ(rows.size(), 1u);
        const CString number = rows[0].m_strEntryNumber;
        if (length == 500)
        {
            EXPECT_EQ(rows[0].m_strCommand, text);
        }
        else
        {
            EXPECT_EQ(rows[0].m_strCommand, "CALL PGM(QZKMGUI/QZKMSTRSCD) PARM('" + number + "')");
            // Read in pieces: a lookup's cells are short.
            LookupRows stored;
            ASSERT_TRUE(
                RunLookupQueryOnDataManager(kSystem,
                                            "SELECT LENGTH(TRIM(COMMAND)) AS N, SUBSTR(COMMAND, 1, 40) AS HEAD, "
                                            "SUBSTR(COMMAND, 461, 41) AS TAIL FROM QGPL/QAZKMJBSCD WHERE "
                                            "ENTRY = '" +
                                                number + "'",
                                            {}, 10, m_window.get(), stored));
            EXPECT_EQ(CString(stored.Value(0, "N")).Trim(), "501");
            EXPECT_EQ(CString(stored.Value(0, "HEAD")), text.Left(40));
            EXPECT_EQ(CString(stored.Value(0, "TAIL")), text.Right(41));
        }
        RemoveEntries("QZKMTEST");
    }

    // Once, tomorrow: the date goes in the host's own format.
    const QDateTime tomorrow = QDateTime::currentDateTime().addDays(1);
    options.m_iFrequency = CSchedulingOptionsDlg::kOnce;
    options.m_tmDate = options.m_tmTime = static_cast<std::time_t>(tomorrow.toSecsSinceEpoch());
    options.m_strScheduleDate = tomorrow.toString(QStringLiteral("MMddyy"));
    options.m_strScheduleTime = tomorrow.toString(QStringLiteral("HHmm"));
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", command, "Once", CString(), FALSE, FALSE));
    rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(CString(rows[0].m_strFrequency).Trim(), "*ONCE");
    EXPECT_GE(rows[0].m_strDate.Find(tomorrow.toString(QStringLiteral("yyMMdd"))), 0) << rows[0].m_strDate.GetString();
    RemoveEntries("QZKMTEST");

    // A minute ago, by the workstation's clock.
    const QDateTime past = QDateTime::currentDateTime().addSecs(-60);
    options.m_iFrequency = CSchedulingOptionsDlg::kOnce;
    options.m_tmDate = options.m_tmTime = static_cast<std::time_t>(past.toSecsSinceEpoch());
    options.m_strScheduleDate = past.toString(QStringLiteral("MMddyy"));
    options.m_strScheduleTime = past.toString(QStringLiteral("HHmm"));
    const size_t shown = m_window->GetMessageBarTexts().size();
    EXPECT_FALSE(options.SubmitCommand("QZKMTEST", command, "Past", CString(), FALSE, FALSE));
    EXPECT_TRUE(Entries("QZKMTEST").empty()) << "nothing reaches the scheduler";
    const auto texts = m_window->GetMessageBarTexts();
    EXPECT_TRUE(std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(shown), texts.end(),
                            [](const CString& text) { return text == CJobScheduleOptions::kPastText; }));
}

// The scheduling dialog by real clicks and keys, a minute behind the host's clock: a once
// start is refused in the dialog's own line; weekly swaps the calendar for the day list;
// an hourly kind hides the calendar and its label; unticking hides everything; daily at
// that time is accepted, with the time text's hour and minute.
TEST_F(JobScheduleOptionsHostTest, TheSchedulingDialogShowsWhatItsKindNeedsAndRefusesAPastOnce)
{
    const std::time_t past = static_cast<std::time_t>(GetHostScheduleTime(Session(), FALSE, 0)) - 60;
    CSchedulingOptionsDlg dialog(kSystem, TRUE, past, past, "MDY", CSchedulingOptionsDlg::kOnce, 0, "collection start",
                                 m_window.get(), TRUE, FALSE);
    CString refused;
    CString dayLabel;
    bool weekly = false;
    bool hourly = false;
    bool unticked = false;
    const auto shown = [](CSchedulingOptionsDlg& d, UINT id)
    { return d.GetDlgItem(static_cast<int>(id))->IsWindowVisible() != FALSE; };
    const INT_PTR result = RunModalWithStep<CSchedulingOptionsDlg>(
        dialog,
        [&](CSchedulingOptionsDlg& d)
        {
            ClickDialogControl(d, IDOK);
            if (CWnd* line = d.GetMessageBar())
                line->GetWindowText(refused);
            ChooseRowByKeys(d.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kWeekly);
            d.GetDlgItemText(IDC_SCHED_DATE_LABEL, dayLabel);
            weekly = shown(d, IDC_SCHED_DAY) && !shown(d, IDC_SCHED_CALENDAR);
            ChooseRowByKeys(d.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kEvery3Hours);
            hourly = !shown(d, IDC_SCHED_CALENDAR) && !shown(d, IDC_SCHED_DATE_LABEL) && !shown(d, IDC_SCHED_DAY);
            ClickDialogControl(d, IDC_SCHED_ENABLE);
            unticked = !shown(d, IDC_SCHED_TIME) && !shown(d, IDC_SCHED_FREQUENCY) && !shown(d, IDC_SCHED_CALENDAR);
            ClickDialogControl(d, IDC_SCHED_ENABLE);
            ChooseRowByKeys(d.GetDlgItem(IDC_SCHED_FREQUENCY), CSchedulingOptionsDlg::kDaily);
            ClickDialogControl(d, IDOK);
        });
    EXPECT_EQ(refused, CSchedulingOptionsDlg::kPastText);
    EXPECT_EQ(dayLabel, "Scheduled day:");
    EXPECT_TRUE(weekly);
    EXPECT_TRUE(hourly);
    EXPECT_TRUE(unticked);
    ASSERT_EQ(result, IDOK);
    const DialogResults results = ResultsOf(dialog);
    EXPECT_TRUE(results.scheduled);
    EXPECT_EQ(results.frequency, CSchedulingOptionsDlg::kDaily);
    EXPECT_EQ(results.timeText,
              QDateTime::fromSecsSinceEpoch(static_cast<qint64>(past)).toString(QStringLiteral("HHmm")));
}

// Not interactive, the dialog ends with OK before it shows and gives the results of its values.
TEST_F(JobScheduleOptionsHostTest, AScheduleAskedWithoutTheUserIsTheOneGiven)
{
    const std::time_t later = static_cast<std::time_t>(GetHostScheduleTime(Session(), FALSE, 90));
    CSchedulingOptionsDlg dialog(kSystem, TRUE, later, later, "YMD", CSchedulingOptionsDlg::kOnce, 0,
                                 "collection start", m_window.get(), FALSE, FALSE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    const DialogResults results = ResultsOf(dialog);
    const QDateTime at = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(later));
    EXPECT_EQ(results.dateText, at.toString(QStringLiteral("yyMMdd")));
    EXPECT_EQ(results.timeText, at.toString(QStringLiteral("HHmm")));
}

// A schedule is made whole or not at all: when the third of 24 hourly entries is refused,
// the two made before it go too; a command longer than the server programs keep is refused
// before any entry, where one of 6500 characters is kept whole.
TEST_F(JobScheduleOptionsHostTest, AScheduleThatCannotBeMadeWholeLeavesNoEntry)
{
    RemoveEntries("QZKMTEST");
    CJobScheduleOptions options;
    options.Initialize(kSystem, "collection start", TRUE, 0);
    options.m_strScheduleTime = "1415";
    options.m_iFrequency = CSchedulingOptionsDlg::kEveryHour;
    ASSERT_EQ(Control("failnth ADDJOBSCDE 3"), "ok");
    EXPECT_FALSE(options.SubmitCommand("QZKMTEST", "QSYS/DLYJOB DLY(1)", "Hourly", CString(), FALSE, FALSE));
    EXPECT_TRUE(Entries("QZKMTEST").empty()) << "none of the call's entries stays";

    const CString prefix = "QSYS/SNDMSG TOUSR(*SYSOPR) MSG(";
    options.m_iFrequency = CSchedulingOptionsDlg::kDaily;
    for (const int length : {6500, 6501})
    {
        SCOPED_TRACE(length);
        const CString text = prefix + CString('Y', length - prefix.GetLength() - 1) + ")";
        const size_t shown = m_window->GetMessageBarTexts().size();
        const BOOL made = options.SubmitCommand("QZKMTEST", text, "Longest", CString(), FALSE, FALSE);
        const std::vector<ScheduleEntryRow> rows = Entries("QZKMTEST");
        if (length == 6500)
        {
            ASSERT_TRUE(made);
            ASSERT_EQ(rows.size(), 1u);
            LookupRows stored;
            ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                                    "SELECT LENGTH(TRIM(COMMAND)) AS N FROM QGPL/QAZKMJBSCD WHERE "
                                                    "ENTRY = '" + rows[0].m_strEntryNumber + "'",
                                                    {}, 10, m_window.get(), stored));
            EXPECT_EQ(CString(stored.Value(0, "N")).Trim(), "6500");
        }
        else
        {
            EXPECT_FALSE(made);
            EXPECT_TRUE(rows.empty());
            EXPECT_TRUE(NewTexts(shown, CJobScheduleOptions::kTooLongText));
        }
        RemoveEntries("QZKMTEST");
    }
}

// On a host whose clock is two hours behind the workstation, a once start an hour ahead of
// the host is taken (the workstation's clock has passed it) and one a minute behind it is
// refused before the scheduler hears of it.
TEST_F(JobScheduleOptionsHostTest, AOnceStartIsCheckedAgainstTheHostsClock)
{
    RemoveEntries("QZKMTEST");
    ASSERT_EQ(Control("clock -7200"), "ok");
    CJobScheduleOptions options;
    options.Initialize(kSystem, "collection start", TRUE, 0);
    OnceAt(options, static_cast<std::time_t>(GetHostScheduleTime(Session(), FALSE, 60)));
    EXPECT_TRUE(options.SubmitCommand("QZKMTEST", "QSYS/DLYJOB DLY(1)", "Ahead", CString(), FALSE, FALSE));
    EXPECT_EQ(Entries("QZKMTEST").size(), 1u);
    RemoveEntries("QZKMTEST");

    OnceAt(options, static_cast<std::time_t>(GetHostScheduleTime(Session(), FALSE, 0)) - 60);
    const size_t shown = m_window->GetMessageBarTexts().size();
    EXPECT_FALSE(options.SubmitCommand("QZKMTEST", "QSYS/DLYJOB DLY(1)", "Behind", CString(), FALSE, FALSE));
    EXPECT_TRUE(Entries("QZKMTEST").empty());
    EXPECT_TRUE(NewTexts(shown, CJobScheduleOptions::kPastText));
}

// The host's scheduler runs what falls due as its clock moves: a once entry of a command
// too long for an entry runs the kept command through the server program and goes; a held
// daily entry of the same time waits and keeps its place.
TEST_F(JobScheduleOptionsHostTest, EntriesRunTheirCommandsWhenTheHostsClockPassesThem)
{
    RemoveEntries("QZKMTEST");
    Run("QSYS/DLTLIB LIB(SCDLIB1)");
    Run("QSYS/DLTLIB LIB(SCDLIB2)");
    CJobScheduleOptions options;
    options.Initialize(kSystem, "collection start", TRUE, 0);
    const std::time_t soon = static_cast<std::time_t>(GetHostScheduleTime(Session(), FALSE, 2));
    const CString head = "QSYS/CRTLIB LIB(SCDLIB1)";
    const CString tail = "TEXT('Made by the scheduler')";
    const CString text = head + CString(' ', 501 - head.GetLength() - tail.GetLength()) + tail;
    ASSERT_EQ(text.GetLength(), 501);
    OnceAt(options, soon);
    const CString queue = " JOBQ(QGPL/QZKMVK)";
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", text, "Long once", queue, FALSE, FALSE));
    options.m_iFrequency = CSchedulingOptionsDlg::kDaily;
    ASSERT_TRUE(options.SubmitCommand("QZKMTEST", "QSYS/CRTLIB LIB(SCDLIB2)", "Held daily", queue, FALSE, FALSE));
    std::vector<ScheduleEntryRow> rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 2u);
    const CString today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(soon)).toString("yyMMdd");
    EXPECT_GE(rows[1].m_strNextDate.Find(today), 0) << "next today: " << rows[1].m_strNextDate.GetString();
    ASSERT_EQ(Run("QSYS/HLDJOBSCDE JOB(QZKMTEST) ENTRYNBR(" + rows[1].m_strEntryNumber + ")"), 0);

    ASSERT_EQ(Control("clock " + std::to_string(4 * 60)), "ok");
    EXPECT_TRUE(PumpUntil([&] { return LibraryExists("SCDLIB1"); }, 30000)) << "the kept command ran";
    rows = Entries("QZKMTEST");
    ASSERT_EQ(rows.size(), 1u) << "the once entry is gone";
    EXPECT_EQ(CString(rows[0].m_strText).Trim(), "Held daily");
    EXPECT_FALSE(LibraryExists("SCDLIB2")) << "a held entry waits";
    RemoveEntries("QZKMTEST");
    Run("QSYS/DLTLIB LIB(SCDLIB1)");
}

// A once start tomorrow in each of the host's date formats: the date text the dialog makes
// for the format is the day the host's scheduler keeps, and a four-digit time its minute.
TEST_F(JobScheduleOptionsHostTest, AOnceStartKeepsItsDayInEachOfTheHostsDateFormats)
{
    struct Restore
    {
        std::function<void()> run;
        ~Restore() { run(); }
    } restore{[this]
              {
                  Run("CHGSYSVAL SYSVAL(QDATFMT) VALUE(MDY)");
                  RemoveEntries("QZKMTEST");
              }};
    for (const char* format : {"YMD", "MDY", "DMY", "JUL"})
    {
        SCOPED_TRACE(format);
        RemoveEntries("QZKMTEST");
        ASSERT_EQ(Run(CString("CHGSYSVAL SYSVAL(QDATFMT) VALUE(") + format + ")"), 0);
        CJobScheduleOptions options;
        options.Initialize(kSystem, "collection start", TRUE, 0);
        EXPECT_EQ(options.m_strDateFormat, format);
        const QDateTime tomorrow =
            QDateTime::fromSecsSinceEpoch(static_cast<qint64>(GetHostScheduleTime(Session(), FALSE, 24 * 60)));
        OnceAt(options, static_cast<std::time_t>(tomorrow.toSecsSinceEpoch()));
        const QDate day = tomorrow.date();
        options.m_strScheduleDate =
            CSchedulingOptionsDlg::DateText(day.year(), day.month(), day.day(), day.dayOfYear(), format);
        ASSERT_TRUE(options.SubmitCommand("QZKMTEST", "QSYS/DLYJOB DLY(1)", "Format", CString(), FALSE, FALSE));
        const std::vector<ScheduleEntryRow> rows = Entries("QZKMTEST");
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_GE(rows[0].m_strDate.Find(day.toString(QStringLiteral("yyMMdd"))), 0) << rows[0].m_strDate.GetString();
        EXPECT_EQ(rows[0].m_strTime.Left(4), tomorrow.toString(QStringLiteral("HHmm")));
    }
}
