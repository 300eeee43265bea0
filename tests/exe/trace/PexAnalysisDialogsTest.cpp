// The trace analyses' option dialogs offscreen, driven by real clicks and keys: the time
// range handed back, the auto-accept switch, the options texts and remembered options, the
// call-level checks, and the parameter texts the analyses get.
#include "ModalDialogRun.h"
#include "PexAnalysisParameters.h"
#include "PexAnalysisPrompts.h"
#include "PexGenerateCallStacksDlg.h"
#include "PexGenerateHotDataReportsDlg.h"
#include "PexGeneratePDIOReportsEditDlg.h"
#include "PexGenerateStatsDlg.h"
#include "PexGenerateTCPIPReportsDlg.h"
#include "PexGenerateTPROFReportsDlg.h"
#include "PexTimeFilteringDlg.h"
#include "ServerRoutineMgr.h"
#include "SheetTestSupport.h"
#include "VantrelPreferences.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QDateTimeEdit>

#include <array>

using PexAnalysisDialogsTest = SheetFixture;

namespace
{
constexpr const char* kStart = "2024-03-01-10.00.00.250000";
constexpr const char* kEnd = "2024-03-01-11.00.00.500000";

// Real key presses on the picker's minute field.
void StepMinutes(CWnd& dialog, int id, int steps)
{
    auto* editor = qobject_cast<QDateTimeEdit*>(dialog.GetDlgItem(id)->GetWidget());
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setCurrentSection(QDateTimeEdit::MinuteSection);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(editor, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
}

// A real click on a check box's indicator (a check box takes clicks on its box and text only).
void ClickCheckBox(CWnd& dialog, int id)
{
    QWidget* box = dialog.GetDlgItem(id)->GetWidget();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

template <class Dialog> INT_PTR Accept(Dialog& dialog, const std::function<void(Dialog&)>& before = nullptr)
{
    return RunModalWithStep<Dialog>(dialog,
                                    [&](Dialog& shown)
                                    {
                                        if (before)
                                            before(shown);
                                        ClickDialogControl(shown, IDOK);
                                    });
}
} // namespace

TEST_F(PexAnalysisDialogsTest, TheTimeRangeComesBackAsPassedInUnlessAPickerMoved)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    {
        CPexTimeFilteringDlg dialog(kStart, kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept(dialog), IDOK);
        EXPECT_EQ(dialog.m_strNewStartTime, kStart);
        EXPECT_EQ(dialog.m_strNewEndTime, kEnd);
    }
    {
        CPexTimeFilteringDlg dialog(kStart, kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept<CPexTimeFilteringDlg>(dialog, [](CPexTimeFilteringDlg& d) { StepMinutes(d, 2478, 30); }),
                  IDOK);
        EXPECT_EQ(dialog.m_strNewStartTime, "2024-03-01-10.00.00.000000");
        EXPECT_EQ(dialog.m_strNewEndTime, "2024-03-01-11.30.00.999999");
        EXPECT_EQ(PexAnalysisParameters::TimeFilter(dialog),
                  "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '2024-03-01-10.00.00.000000', '2024-03-01-11.30.00.999999', "
                  "'1'");
    }
    {
        CPexTimeFilteringDlg dialog("", "", &m_sheetFrame);
        ASSERT_EQ(Accept(dialog), IDOK);
        EXPECT_EQ(dialog.m_strNewStartTime, "2000-01-01-00.00.00.000000");
        EXPECT_EQ(dialog.m_strNewEndTime, "2100-01-01-00.00.00.000000");
    }
    {
        // A start the parser cannot read comes back as the picker's timestamp, one the host reads.
        CPexTimeFilteringDlg dialog("abc", kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept(dialog), IDOK);
        EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{6}$")
                        .match(QString(dialog.m_strNewStartTime.GetString()))
                        .hasMatch())
            << dialog.m_strNewStartTime.GetString();
    }
    {
        // The third range size, and the question switched off for good.
        CPexTimeFilteringDlg dialog(kStart, kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept<CPexTimeFilteringDlg>(dialog,
                                               [](CPexTimeFilteringDlg& d)
                                               {
                                                   auto* sizes = d.GetDlgItem(CPexTimeFilteringDlg::kRangeSize);
                                                   sizes->SetFocus();
                                                   QTest::keyClick(sizes->GetWidget(), Qt::Key_Down);
                                                   QTest::keyClick(sizes->GetWidget(), Qt::Key_Down);
                                                   ClickCheckBox(d, CPexTimeFilteringDlg::kDoNotAsk);
                                               }),
                  IDOK);
        EXPECT_EQ(dialog.m_iTimeRangeSize, 2);
        EXPECT_TRUE(PexAnalysisParameters::TimeFilter(dialog).Right(5) == ", '3'");
        EXPECT_EQ(CVantrelPreferences::GetString("PEXTimeFiltering", "1"), "0");
        EXPECT_EQ(CVantrelPreferences::GetInt("PEXTimeRangeSize", 0), 2);
    }
    // Switched off: the time filter, TCP/IP and profile dialogs end accepted without showing.
    bool shown = false;
    const auto never = [&](auto&) { shown = true; };
    {
        CPexTimeFilteringDlg dialog(kStart, kEnd, &m_sheetFrame);
        EXPECT_EQ(RunModalWithStep<CPexTimeFilteringDlg>(dialog, never), IDOK);
        EXPECT_EQ(dialog.m_strNewEndTime, kEnd);
    }
    {
        CPexGenerateTCPIPReportsDlg dialog(kStart, kEnd, &m_sheetFrame);
        EXPECT_EQ(RunModalWithStep<CPexGenerateTCPIPReportsDlg>(dialog, never), IDOK);
        EXPECT_EQ(dialog.m_strNewStartTime, kStart);
    }
    {
        CPexGenerateTPROFReportsDlg dialog(kStart, kEnd, &m_sheetFrame);
        EXPECT_EQ(RunModalWithStep<CPexGenerateTPROFReportsDlg>(dialog, never), IDOK);
        EXPECT_EQ(PexAnalysisParameters::Profile(dialog),
                  CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', '0', '") + kStart + "', '" + kEnd + "'");
    }
    EXPECT_FALSE(shown);
    // The call-stack dialog still asks.
    {
        CPexGenerateCallStacksDlg dialog(kStart, kEnd, &m_sheetFrame);
        EXPECT_EQ(RunModalWithStep<CPexGenerateCallStacksDlg>(dialog, never), IDCANCEL);
        EXPECT_TRUE(shown);
    }
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
}

// Every dialog with a time range hands back two timestamps the host reads when a start or
// an end passed in cannot be read: the picker's value stands for it.
TEST_F(PexAnalysisDialogsTest, UnreadableStartsAndEndsComeBackAsTimestampsFromEveryRangeDialog)
{
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    const QRegularExpression timestamp("^\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.\\d\\d\\.\\d\\d\\.\\d{6}$");
    const struct
    {
        const char* start;
        const char* end;
    } ranges[] = {{"abc", kEnd}, {kStart, "2024-13-45-99.99.99.000000"}, {"", "x"}, {"2024-03-01", "11.00.00"}};
    const auto check = [&](const CPexTimeRange& range, const char* what)
    {
        EXPECT_TRUE(timestamp.match(QString(range.m_strNewStartTime.GetString())).hasMatch())
            << what << ": " << range.m_strNewStartTime.GetString();
        EXPECT_TRUE(timestamp.match(QString(range.m_strNewEndTime.GetString())).hasMatch())
            << what << ": " << range.m_strNewEndTime.GetString();
    };
    const auto accepted = [&](auto& dialog, const char* what)
    {
        EXPECT_EQ(Accept(dialog), IDOK) << what;
        check(dialog, what);
    };
    for (const auto& r : ranges)
    {
        SCOPED_TRACE(std::string(r.start) + " to " + r.end);
        CPexTimeFilteringDlg filter(r.start, r.end, &m_sheetFrame);
        accepted(filter, "time filter");
        CPexGenerateCallStacksDlg stacks(r.start, r.end, &m_sheetFrame);
        accepted(stacks, "call stacks");
        CPexGenerateTCPIPReportsDlg tcp(r.start, r.end, &m_sheetFrame);
        accepted(tcp, "TCP/IP");
        CPexGenerateTPROFReportsDlg profile(r.start, r.end, &m_sheetFrame);
        accepted(profile, "profile");
    }
}

TEST_F(PexAnalysisDialogsTest, TheOptionsTextsAndParameterTextsAreGolden)
{
    for (const char* name : {"CPexGenerateCallStacksDlg_m_iIncludeJobsTable",
                             "CPexGenerateCallStacksDlg_m_iIncludeJobsTable2", "KelvStackGrpDefault"})
        CVantrelPreferences::SetInt(name, 0, FALSE);
    CVantrelPreferences::SetInt("CPexGenerateCallStacksDlg_m_iGrpByLevel0", 1, FALSE);
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    {
        CPexGenerateCallStacksDlg dialog(kStart, kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept(dialog), IDOK);
        EXPECT_EQ(dialog.GetOptionsText(), "N0YYYNY");
        EXPECT_EQ(PexAnalysisParameters::CallStacks(dialog),
                  CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', 'N0YYYNY', '") + kStart + "', '" + kEnd + "', '1'");
    }
    {
        // Everything off and the fourth grouping: remembered after the dialog.
        CPexGenerateCallStacksDlg dialog(kStart, kEnd, &m_sheetFrame);
        ASSERT_EQ(Accept<CPexGenerateCallStacksDlg>(dialog,
                                                    [](CPexGenerateCallStacksDlg& d)
                                                    {
                                                        ClickCheckBox(d, 1433);
                                                        CWnd* grouping = d.GetDlgItem(1216);
                                                        grouping->SetFocus();
                                                        for (int i = 0; i < 3; ++i)
                                                            QTest::keyClick(grouping->GetWidget(), Qt::Key_Down);
                                                    }),
                  IDOK);
        EXPECT_EQ(dialog.GetOptionsText(), "N3NYYNY");
    }
    EXPECT_EQ(CVantrelPreferences::GetInt("KelvStackGrpDefault", 0), 3);
    EXPECT_EQ(CVantrelPreferences::GetInt("CPexGenerateCallStacksDlg_m_iGrpByLevel0", 1), 0);
    {
        for (int option = 2; option <= 5; ++option)
            CVantrelPreferences::SetInt(CString::Formatted("CPexGenerateTCPIPReportsDlg_Option%d", option),
                                        option == 5 ? 0 : 1, FALSE);
        CPexGenerateTCPIPReportsDlg dialog(kStart, kEnd, &m_sheetFrame);
        EXPECT_EQ(dialog.GetOptionsText(), "11110");
        ASSERT_EQ(Accept<CPexGenerateTCPIPReportsDlg>(dialog,
                                                      [](CPexGenerateTCPIPReportsDlg& d)
                                                      {
                                                          for (const UINT id : {1419u, 1420u, 1421u})
                                                              ClickCheckBox(d, static_cast<int>(id));
                                                      }),
                  IDOK);
        EXPECT_EQ(dialog.GetOptionsText(), "10000");
        EXPECT_EQ(PexAnalysisParameters::TCPIP(dialog), CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', '") + kStart +
                                                            "', '" + kEnd + "', '10000', '', '', '', ''");
        EXPECT_EQ(CVantrelPreferences::GetInt("CPexGenerateTCPIPReportsDlg_Option2", 1), 0);
    }
    {
        CPexGenerateHotDataReportsDlg dialog(&m_sheetFrame);
        ASSERT_EQ(Accept(dialog), IDOK);
        EXPECT_EQ(PexAnalysisParameters::HotData(dialog), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 256");
    }
    EXPECT_EQ(PexAnalysisParameters::TimeRange("", "x"), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '', 'x', '1'");
    // Typed values cannot leave their place in the CALL: an unquoted one passes as its number,
    // a quoted one keeps its apostrophes inside the literal.
    EXPECT_EQ(PexAnalysisParameters::HotData("512, 'X'); --"), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 512");
    EXPECT_EQ(PexAnalysisParameters::HotData("abc"), "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 0");
    EXPECT_EQ(PexAnalysisParameters::Profile("1', 'X", "a", "b"),
              "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '1'', ''X', 'a', 'b'");
}

TEST_F(PexAnalysisDialogsTest, CallLevelsOutsideTwoToNinetyAreRefusedOrLowered)
{
    const struct
    {
        const char* typed;
        INT_PTR result;
        const char* kept;
        const char* passed; // what the CALL takes unquoted
    } cases[] = {{"1", IDCANCEL, nullptr, nullptr},
                 {"0", IDCANCEL, nullptr, nullptr},
                 {"x", IDCANCEL, nullptr, nullptr},
                 {"91", IDOK, "90", "90"},
                 {"2", IDOK, "2", "2"},
                 {"12abc", IDOK, "12abc", "12"},
                 {"5); DROP TABLE QGPL/X --", IDOK, "5); DROP TABLE QGPL/X --", "5"}};
    for (const auto& c : cases)
    {
        CPexGenerateStatsDlg dialog(&m_sheetFrame);
        CString message;
        const INT_PTR result = RunModalWithStep<CPexGenerateStatsDlg>(dialog,
                                                                      [&](CPexGenerateStatsDlg& d)
                                                                      {
                                                                          CWnd* edit = d.GetDlgItem(4175);
                                                                          edit->SetWindowText("");
                                                                          QTest::keyClicks(edit->GetWidget(), c.typed);
                                                                          ClickDialogControl(d, IDOK);
                                                                          message = d.m_strLastError;
                                                                      });
        EXPECT_EQ(result, c.result) << c.typed;
        if (c.kept)
        {
            EXPECT_EQ(dialog.m_strCallLevels, c.kept) << c.typed;
            EXPECT_EQ(CVantrelPreferences::GetString("PexStatsCallLevels", "5"), c.kept);
            EXPECT_EQ(PexAnalysisParameters::Statistics(dialog),
                      CString("'<<LIBRARYXYZ>>', '<<COLLECTION>>', ") + c.passed);
        }
        else
            EXPECT_EQ(message, CPexGenerateStatsDlg::kInvalid) << c.typed;
    }
}

// Which trace programs ask what, and what a run that does not ask passes.
TEST_F(PexAnalysisDialogsTest, EachTraceProgramHasItsQuestionAndItsUnaskedParameters)
{
    using PexAnalysisPrompts::Kind;
    const std::pair<const char*, Kind> kinds[] = {
        {"QZKMGVSTK1", Kind::CallStacks}, {"QZKMGVCMN1", Kind::TCPIP},       {"QZKMGVCMNX", Kind::TCPIP},
        {"QZKMGVTPRF", Kind::Profile},    {"QZKMGVPIOC", Kind::HotData},     {"QZKMGVSDF2", Kind::Statistics},
        {"QZKMGVPIO3", Kind::DiskIO},     {"QZKMGVSM", Kind::RangeOnly},     {"QZKMGVXRFB", Kind::RangeOnly},
        {"QZKMGVEVTS", Kind::TimeFilter}, {"QZKMGVSTK2", Kind::TimeFilter},  {"QZKMGVSS1", Kind::None},
        {"QZKMGVHPMB", Kind::None},       {"QZKMGVSH2", Kind::SelectedJobs}, {"QZKMVKSTKA", Kind::None},
    };
    for (const auto& [routine, kind] : kinds)
        EXPECT_EQ(PexAnalysisPrompts::KindOf(routine), kind) << routine;

    CVantrelPreferences::SetInt("KelvStackGrpDefault", 2, FALSE);
    CVantrelPreferences::SetString("PDIODBKT", "MINE", FALSE);
    const CString range = CString("'") + kStart + "', '" + kEnd + "'";
    const std::pair<Kind, CString> texts[] = {
        {Kind::CallStacks, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 'N2NNYNY', " + range + ", '1'"},
        {Kind::TCPIP, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + range + ", '11110', '', '', '', ''"},
        {Kind::Profile, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '0', " + range},
        {Kind::HotData, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 256"},
        {Kind::DiskIO, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + range + ", 'MINE', '1'"},
        {Kind::TimeFilter, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + range + ", '1'"},
        {Kind::RangeOnly, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + range + ", '1'"},
    };
    for (const auto& [kind, text] : texts)
        EXPECT_EQ(PexAnalysisPrompts::Unasked(kind, kStart, kEnd), text) << static_cast<int>(kind);
    CVantrelPreferences::SetInt("KelvStackGrpDefault", 0, FALSE);
    CVantrelPreferences::SetString("PDIODBKT", "DFT", FALSE);
}

// The stored-procedure manager asks through the trace dialogs: a run asks for its range once,
// the statistics dialog every time, a cancel runs nothing, and a manager made while the
// question is switched off asks nothing.
TEST_F(PexAnalysisDialogsTest, TheManagerAsksThroughTheTraceDialogsUntilARangeIsAccepted)
{
    PexAnalysisPrompts::Install();
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    CVantrelPreferences::SetString("PexStatsCallLevels", "5", FALSE);
    StoredProcedureMgrRequest request;
    request.ownerHandle = m_sheetFrame.GetSafeHwnd();
    const auto parameters =
        [](CServerRoutineMgr& manager, const char* routine, CString& start, CString& end, CString& parmList)
    { return manager.GetDefaultParmList(routine, {"PEXLAB/TRACE1"}, "PEXLAB", start, end, 0, "", "", parmList); };
    {
        CServerRoutineMgr manager(request);
        CString start;
        CString end;
        CString parmList;
        BOOL ran = FALSE;
        EXPECT_TRUE(AnswerModalDuring<CPexGenerateTPROFReportsDlg>(
            [](CPexGenerateTPROFReportsDlg& d)
            {
                StepMinutes(d, 2477, 15);
                ClickDialogControl(d, IDOK);
            },
            [&] { ran = parameters(manager, "QZKMGVTPRF", start, end, parmList); }));
        ASSERT_TRUE(ran);
        EXPECT_EQ(start, "2000-01-01-00.15.00.000000");
        EXPECT_EQ(end, "2100-01-01-00.00.00.999999");
        EXPECT_EQ(parmList, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '0', '" + start + "', '" + end + "'");

        // The next analysis of the run takes that range without a question.
        EXPECT_FALSE(AnswerModalDuring<CPexTimeFilteringDlg>(
            [](CPexTimeFilteringDlg&) {}, [&] { ran = parameters(manager, "QZKMGVEVTS", start, end, parmList); }));
        EXPECT_TRUE(ran);
        EXPECT_EQ(parmList, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '" + start + "', '" + end + "', '1'");

        // The statistics dialog still asks.
        EXPECT_TRUE(AnswerModalDuring<CPexGenerateStatsDlg>(
            [](CPexGenerateStatsDlg& d) { ClickDialogControl(d, IDOK); },
            [&] { ran = parameters(manager, "QZKMGVSDF1", start, end, parmList); }));
        EXPECT_TRUE(ran);
        EXPECT_EQ(parmList, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', 5");
    }
    {
        CServerRoutineMgr manager(request);
        CString start = kStart;
        CString end = kEnd;
        CString parmList;
        BOOL ran = TRUE;
        EXPECT_TRUE(AnswerModalDuring<CPexGenerateCallStacksDlg>(
            [](CPexGenerateCallStacksDlg& d) { ClickDialogControl(d, IDCANCEL); },
            [&] { ran = parameters(manager, "QZKMGVSTK1", start, end, parmList); }));
        EXPECT_FALSE(ran) << "a cancelled dialog runs nothing";
        EXPECT_EQ(start, kStart);
    }
    CVantrelPreferences::SetString("PEXTimeFiltering", "0", FALSE);
    {
        CServerRoutineMgr manager(request);
        CString start;
        CString end;
        CString parmList;
        BOOL ran = FALSE;
        EXPECT_FALSE(AnswerModalDuring<CPexGenerateTCPIPReportsDlg>(
            [](CPexGenerateTCPIPReportsDlg&) {},
            [&] { ran = parameters(manager, "QZKMGVCMN1", start, end, parmList); }));
        EXPECT_TRUE(ran);
        EXPECT_EQ(parmList, "'<<LIBRARYXYZ>>', '<<COLLECTION>>', '2000-01-01-00.00.00.000000', "
                            "'2100-01-01-00.00.00.000000', '11110', '', '', '', ''");
    }
    CVantrelPreferences::SetString("PEXTimeFiltering", "1", FALSE);
    AnalysisPromptHook().Set(nullptr);
}

// The bucket mapping editor over a new mapping: the default thresholds and no read; OK
// refuses a name that is no host object name and the first threshold that is not a whole
// number above 0, on its field, before any statement; thresholds out of order pass the checks.
TEST_F(PexAnalysisDialogsTest, TheMappingEditorRefusesNamesAndThresholdsBeforeAnyStatement)
{
    const struct
    {
        const char* name;
        int field; // offset from G1
        const char* value;
        const char* message;
    } cases[] = {{"a b", 0, "15", "Mapping name is not valid"},
                 {"fast", 0, "0", "G1 value is not valid"},
                 {"fast", 2, "abc", "G3 value is not valid"},
                 {"fast", 9, "-5", "GA value is not valid"},
                 {"fast", 4, "12abc", "G5 value is not valid"}};
    for (const auto& c : cases)
    {
        CPexGeneratePDIOReportsEditDlg editor("", "", &m_sheetFrame);
        std::vector<CString> shown;
        CString message;
        const INT_PTR result = RunModalWithStep<CPexGeneratePDIOReportsEditDlg>(
            editor,
            [&](CPexGeneratePDIOReportsEditDlg& d)
            {
                for (int i = 0; i < 10; ++i)
                {
                    CString value;
                    d.GetDlgItemText(CPexGeneratePDIOReportsEditDlg::kFirstThreshold + i, value);
                    shown.push_back(value);
                }
                QTest::keyClicks(d.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kName)->GetWidget(), c.name);
                CWnd* field = d.GetDlgItem(CPexGeneratePDIOReportsEditDlg::kFirstThreshold + c.field);
                field->SetWindowText("");
                QTest::keyClicks(field->GetWidget(), c.value);
                ClickDialogControl(d, IDOK);
                message = d.m_strLastError;
            });
        EXPECT_EQ(result, IDCANCEL) << c.name << " " << c.value;
        EXPECT_EQ(message, c.message) << c.name << " " << c.value;
        EXPECT_FALSE(editor.m_bRead) << "a new mapping reads nothing";
        EXPECT_EQ(shown, std::vector<CString>(
                             {"15", "250", "1000", "4000", "8000", "16000", "64000", "256000", "500000", "1024000"}));
    }
    std::array<CString, 10> outOfOrder = {"900",   "100",   "1000",   "4000",   "8000",
                                          "16000", "64000", "256000", "500000", "1024000"};
    EXPECT_EQ(CPexGeneratePDIOReportsEditDlg::FirstInvalidThreshold(outOfOrder), -1);
    EXPECT_EQ(CPexGeneratePDIOReportsEditDlg::InsertStatement("SLOW", outOfOrder),
              "insert into QUSRSYS/qazkmdbkt values ('SLOW', 0.900, 1.000, 8.000, 64.000, 500.000, 900, 100, 1000, "
              "4000, 8000, 16000, 64000, 256000, 500000, 1024000)");
}
