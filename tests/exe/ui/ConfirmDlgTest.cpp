// The confirmation dialog: which remembered choices answer without asking, and what an
// answer stores.
#include "CButton.h"
#include "ConfirmDialogPrompt.h"
#include "ConfirmPrompt.h"
#include "DialogTestSupport.h"
#include "HostTimestamps.h"
#include "UiResourceIds.h"
#include "VantrelConfirmDlg.h"
#include "VantrelPreferences.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace
{
constexpr std::time_t kRunStart = 1700000000;
constexpr std::time_t kNow = kRunStart + 3600;
constexpr std::time_t kDay = 24 * 3600;

CString Stamp(std::time_t time)
{
    return FormatHostTimestamp(time, true, true);
}

struct ConfirmDlgTest : DialogFixture
{
    void SetUp() override
    {
        CVantrelConfirmDlg::SetRunStartTime(kRunStart);
        m_now = kNow;
        CVantrelConfirmDlg::SetClock([this] { return m_now; });
    }
    void TearDown() override { CVantrelConfirmDlg::SetClock({}); }

    struct Run
    {
        INT_PTR result = 0;
        bool shown = false;
    };
    // Runs the dialog; when it shows, the step runs on it (Cancel when none is given).
    Run Ask(const CString& key, BOOL defaultYes, std::function<void(CVantrelConfirmDlg&)> step = {})
    {
        CVantrelConfirmDlg dialog("Close everything?", key, defaultYes);
        Run run;
        // The timer goes with this scope: a silent answer never runs it.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout,
                         [&]
                         {
                             if (!dialog.GetSafeHwnd() || !dialog.IsWindowVisible() || !dialog.m_bInitDone)
                                 return;
                             timer.stop();
                             run.shown = true;
                             if (step)
                             {
                                 step(dialog);
                             }
                             else
                             {
                                 dialog.SendMessage(WM_COMMAND, IDCANCEL);
                             }
                         });
        timer.start(20);
        run.result = dialog.DoModal();
        EXPECT_EQ(run.shown, !dialog.AnsweredSilently());
        return run;
    }
    static void Store(const CString& key, int option, int yesNo, const CString& session, const CString& days)
    {
        CVantrelPreferences::SetInt(key, option, TRUE);
        CVantrelPreferences::SetInt(key + "YesNo", yesNo, TRUE);
        CVantrelPreferences::SetString(key + "NextSession", session, TRUE);
        CVantrelPreferences::SetString(key + "Days", days, TRUE);
    }
    static void Choose(CVantrelConfirmDlg& dialog, UINT option, const char* days = nullptr)
    {
        static_cast<CButton*>(dialog.GetDlgItem(static_cast<int>(option)))->Click();
        if (days)
            dialog.SetDlgItemText(static_cast<int>(IDC_DAYS), days);
    }
    std::time_t m_now = kNow;
};
} // namespace

TEST_F(ConfirmDlgTest, RememberedChoicesAnswerOrAsk)
{
    const struct
    {
        const char* name;
        int option;
        int yesNo;
        CString session;
        CString days;
        BOOL defaultYes;
        bool shown;
        INT_PTR result;
    } cases[] = {
        {"never, stored No", 0, 0, "", "", TRUE, false, IDCANCEL},
        {"never, stored Yes", 0, 1, "", "", FALSE, false, IDOK},
        {"always", 1, 1, "", "", TRUE, true, IDCANCEL},
        {"this run, stored No", 2, 0, Stamp(kRunStart), "", TRUE, false, IDCANCEL},
        {"this run, stored Yes", 2, 1, Stamp(kRunStart), "", FALSE, false, IDOK},
        {"other run", 2, 1, Stamp(kRunStart - 60), "", TRUE, true, IDCANCEL},
        {"days, in time, stored Yes", 3, 1, "", Stamp(kNow + kDay), FALSE, false, IDOK},
        {"days, in time, stored No", 3, 0, "", Stamp(kNow + kDay), TRUE, false, IDCANCEL},
        {"days, expired", 3, 1, "", Stamp(kNow - 1), TRUE, true, IDCANCEL},
        {"days, unreadable", 3, 1, "", "soon", TRUE, true, IDCANCEL},
        {"other value", 7, 1, "", "", TRUE, true, IDCANCEL},
    };
    int index = 0;
    for (const auto& c : cases)
    {
        CString key;
        key.Format("ConfirmCase%d", index++);
        Store(key, c.option, c.yesNo, c.session, c.days);
        const Run run = Ask(key, c.defaultYes,
                            [](CVantrelConfirmDlg& dialog)
                            {
                                Choose(dialog, IDC_ASK_ALWAYS);
                                dialog.SendMessage(WM_COMMAND, IDCANCEL);
                            });
        EXPECT_EQ(run.shown, c.shown) << c.name;
        EXPECT_EQ(run.result, c.result) << c.name;
        if (!c.shown)
        {
            // A silent answer leaves the stored choice, and its expiry, as it was.
            EXPECT_EQ(CVantrelPreferences::GetInt(key, -1), c.option) << c.name;
            EXPECT_EQ(CVantrelPreferences::GetString(key + "Days", ""), c.days) << c.name;
        }
    }
}

TEST_F(ConfirmDlgTest, TheBaseLayersQuestionIsThisDialog)
{
    ConfirmRequest request;
    request.m_strMessage = "Replace the scripts?";
    request.m_strPrefKey = "BridgeCase";
    request.m_strTitle = "Install scripts?";
    // Nobody to ask is no Yes.
    SetConfirmPrompt(nullptr);
    Store(request.m_strPrefKey, 0, 1, "", "");
    EXPECT_EQ(AskConfirm(request), IDCANCEL);

    InstallConfirmDialog();
    EXPECT_EQ(AskConfirm(request), IDOK);
    Store(request.m_strPrefKey, 0, 0, "", "");
    EXPECT_EQ(AskConfirm(request), IDCANCEL);

    // Asked every time: the dialog shows the caller's title and question.
    Store(request.m_strPrefKey, 1, 1, "", "");
    QString title;
    bool asked = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout,
                     [&]
                     {
                         QWidget* modal = nullptr;
                         for (QWidget* widget : QApplication::topLevelWidgets())
                         {
                             if (widget->isVisible() && widget->windowModality() == Qt::ApplicationModal)
                                 modal = widget;
                         }
                         if (!modal)
                             return;
                         timer.stop();
                         title = modal->windowTitle();
                         for (const QWidget* child : modal->findChildren<QWidget*>())
                             asked = asked || child->property("text").toString() == request.m_strMessage.Q();
                         if (CWnd* dialog = CWnd::FromWidget(modal))
                             dialog->SendMessage(WM_COMMAND, IDCANCEL);
                     });
    timer.start(20);
    EXPECT_EQ(AskConfirm(request), IDCANCEL);
    EXPECT_TRUE(title.contains("Install scripts?")) << title.toStdString();
    EXPECT_TRUE(asked);
    SetConfirmPrompt(nullptr);
}

TEST_F(ConfirmDlgTest, NothingStoredShowsTheDefaultNoteAndAskEveryTime)
{
    bool noteOnYes = false;
    bool alwaysChecked = false;
    const Run run = Ask("FreshKey", TRUE,
                        [&](CVantrelConfirmDlg& dialog)
                        {
                            CString note;
                            dialog.GetDlgItemText(static_cast<int>(IDC_YES_NOTE), note);
                            noteOnYes = note == "default";
                            alwaysChecked = dialog.IsDlgButtonChecked(static_cast<int>(IDC_ASK_ALWAYS)) == BST_CHECKED;
                            dialog.SendMessage(WM_COMMAND, IDOK);
                        });
    EXPECT_TRUE(run.shown);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_TRUE(noteOnYes);
    EXPECT_TRUE(alwaysChecked);
    EXPECT_EQ(CVantrelPreferences::GetInt("FreshKey", -1), 1);
    EXPECT_EQ(CVantrelPreferences::GetInt("FreshKeyYesNo", -1), 1);
}

TEST_F(ConfirmDlgTest, DaysAnswerHoldsForItsDaysOnly)
{
    const Run first = Ask("DaysKey", FALSE,
                          [](CVantrelConfirmDlg& dialog)
                          {
                              Choose(dialog, IDC_ASK_AFTER_DAYS, " 2 ");
                              dialog.SendMessage(WM_COMMAND, IDOK);
                          });
    ASSERT_EQ(first.result, IDOK);
    EXPECT_EQ(CVantrelPreferences::GetInt("DaysKey", -1), 3);
    EXPECT_EQ(CVantrelPreferences::GetString("DaysKey" + CString("Days"), ""), Stamp(kNow + 2 * kDay));

    m_now = kNow + 47 * 3600;
    const Run within = Ask("DaysKey", FALSE);
    EXPECT_FALSE(within.shown);
    EXPECT_EQ(within.result, IDOK) << "the stored answer, not the caller's default";

    m_now = kNow + 49 * 3600;
    EXPECT_TRUE(Ask("DaysKey", FALSE).shown);
}

TEST_F(ConfirmDlgTest, ThisRunAnswerHoldsUntilTheNextRun)
{
    Ask("RunKey", TRUE,
        [](CVantrelConfirmDlg& dialog)
        {
            Choose(dialog, IDC_ASK_NOT_THIS_RUN);
            dialog.SendMessage(WM_COMMAND, IDCANCEL);
        });
    EXPECT_EQ(CVantrelPreferences::GetString("RunKeyNextSession", ""), Stamp(kRunStart));
    EXPECT_EQ(Ask("RunKey", TRUE).result, IDCANCEL);
    CVantrelConfirmDlg::SetRunStartTime(kRunStart + 500);
    EXPECT_TRUE(Ask("RunKey", TRUE).shown);
}

TEST_F(ConfirmDlgTest, EmptyDayCountKeepsTheDialogOpenAndWritesNothing)
{
    CString message;
    bool stillOpen = false;
    const Run run = Ask("BlankKey", TRUE,
                        [&](CVantrelConfirmDlg& dialog)
                        {
                            Choose(dialog, IDC_ASK_AFTER_DAYS, "  ");
                            dialog.SendMessage(WM_COMMAND, IDOK);
                            stillOpen = dialog.IsWindowVisible() != FALSE;
                            message = dialog.m_strLastError;
                            EXPECT_EQ(dialog.m_nErrorCode, static_cast<int>(IDC_DAYS));
                            // Reading the choice keeps its default; the refused answer adds nothing.
                            EXPECT_EQ(CVantrelPreferences::GetInt("BlankKey", -1), 1);
                            EXPECT_EQ(CVantrelPreferences::GetString("BlankKeyDays", ""), "");
                            Choose(dialog, IDC_ASK_ALWAYS);
                            dialog.SendMessage(WM_COMMAND, IDCANCEL);
                        });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(message, "The X value for number of days must not be blank.");
    EXPECT_EQ(run.result, IDCANCEL);
}
