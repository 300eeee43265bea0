// The dialog base: deferred initialisation, the message bar's kinds and colours, busy
// refusals, modal runs over a frame or a dialog, the fill of an owned list, colours of
// highlights and find matches, the view mixin's messages and the keys.
#include "VantrelDlg.h"
#include "CButton.h"
#include "CCmdUI.h"
#include "CComboBox.h"
#include "CDC.h"
#include "COwnerDataListCtrl.h"
#include "DialogScroller.h"
#include "DocumentOpener.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "MessageRouting.h"
#include "NonClientMessages.h"
#include "PumpUntil.h"
#include "WindowDrag.h"
#include "ResizerTestSupport.h"
#include "RoutingTestSupport.h"
#include "SampleResourceIds.h"
#include "UiIds.h"
#include "VantrelMFCVisualManager.h"
#include "VantrelPreferences.h"
#include "ViewRecords.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <filesystem>

namespace
{
class FakeDataSource : public IDialogDataSource
{
public:
    CString GetName() const override { return "Sample"; }
    bool IsRunning() const override { return m_bRunning; }
    bool IsCanceling() const override { return m_bCanceling; }
    void CancelSQL() override
    {
        ++m_nCancels;
        m_bCanceling = true;
    }
    int GetRowCount() const override { return m_nRows; }
    bool IsReSort() const override { return m_bReSort; }
    bool IsRedraw() const override { return false; }
    void SetUpColumns(CListCtrl*) override { ++m_nColumnSetUps; }
    void PrepareCache(int, int) override { ++m_nCachePreparations; }
    void EndRun() override
    {
        m_bRunning = false;
        m_bReSort = false;
        ++m_nEnds;
    }
    void FinishFill(CListCtrl*) override { ++m_nFinishes; }

    bool m_bRunning = false;
    bool m_bCanceling = false;
    bool m_bReSort = false;
    int m_nRows = 42;
    int m_nCancels = 0;
    int m_nColumnSetUps = 0;
    int m_nCachePreparations = 0;
    int m_nEnds = 0;
    int m_nFinishes = 0;
};

// A dialog with a data manager and the OK button registered with the resizer.
class CDataDlg : public CVantrelDlg
{
public:
    CDataDlg() : CVantrelDlg(IDD_SAMPLE) {}
    IDialogDataSource* GetDataManager() override { return m_pData; }
    void InitResizeLayout(BOOL bFirstPass) override
    {
        CVantrelDlg::InitResizeLayout(bFirstPass);
        PlaceControl(IDOK, 1, 1, 1, 1, bFirstPass);
    }
    FakeDataSource* m_pData = nullptr;
};

// The SQL view a dialog passes linked records on to.
class CLinkedView : public CWnd
{
public:
    LRESULT OnLinked(WPARAM, LPARAM lParam)
    {
        std::unique_ptr<CLinkedRecord> record(reinterpret_cast<CLinkedRecord*>(lParam));
        m_strReceived = record->m_strText;
        return 0;
    }
    CString m_strReceived;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLinkedView, CWnd)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnLinked)
END_MESSAGE_MAP()

struct VantrelDlgTest : ResizerFixture
{
    void TearDown() override
    {
        CVantrelDlg::SetKnowledgeBaseAvailable(false);
        CVantrelDlg::SetProgramKeyHandler({});
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
    }
    // A modeless dialog past its deferred initialisation.
    static void OpenModeless(CVantrelDlg& dialog)
    {
        ASSERT_TRUE(dialog.DoModeless());
        QCoreApplication::processEvents();
        ASSERT_TRUE(dialog.m_bInitDone);
    }
    int FrameShowedCount(const CString& text) const
    {
        int count = 0;
        for (const TestAppWnd::Shown& shown : m_frame.ShownTexts())
            count += shown.text == text ? 1 : 0;
        return count;
    }
    static HBRUSH ColourOf(CVantrelDlg& dialog, UINT id)
    {
        CDC dc;
        return reinterpret_cast<HBRUSH>(dialog.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc),
                                                           reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd)));
    }
    TestAppWnd m_frame;
};
} // namespace

TEST_F(VantrelDlgTest, BusyDialogRefusesOkAndCancel)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    bool refused = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           dialog.SetBusy(TRUE, FALSE);
                           dialog.SendMessage(WM_COMMAND, IDOK);
                           EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnOK");
                           dialog.SendMessage(WM_COMMAND, IDCANCEL);
                           EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnCancel");
                           dialog.GetWidget()->close();
                           EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnSysCommand");
                           refused = dialog.GetSafeHwnd() != nullptr && IsWindow(dialog.GetSafeHwnd());
                           dialog.SetBusy(FALSE, FALSE);
                           dialog.SendMessage(WM_COMMAND, IDOK);
                       });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(refused);
}

TEST_F(VantrelDlgTest, PositionsAreKeptPerTemplate)
{
    CVantrelDlg first(IDD_SAMPLE);
    ASSERT_TRUE(first.Create(IDD_SAMPLE));
    EXPECT_TRUE(first.IsInitialised());
    const CString section = first.GetPositionSection();
    CString expected;
    expected.Format("\\%u2", IDD_SAMPLE);
    EXPECT_EQ(section.Right(expected.GetLength()), expected) << section;
    first.DestroyWindow();
}

TEST_F(VantrelDlgTest, DeferredInitialisationBuildsTheBarsAndShiftsTheControls)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    ASSERT_TRUE(dialog.DoModeless());
    EXPECT_FALSE(dialog.m_bInitDone);
    ASSERT_NE(dialog.GetDlgItem(ID_CAPTION_BAR), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(ID_MESSAGE_BAR), nullptr);
    EXPECT_FALSE(dialog.GetStyle() & WS_CAPTION);
    EXPECT_EQ(dialog.m_wndCaptionBar.GetText(), "Sample dialog");
    EXPECT_EQ(dialog.m_wndCaptionBar.GetCaptionButtonCommand(0), static_cast<UINT>(IDCANCEL));
    EXPECT_EQ(dialog.m_wndCaptionBar.GetCaptionButtonCommand(1), 0u);
    const CRect label = ControlRect(dialog, IDC_SAMPLE_LABEL);

    // Before the end of the initialisation information is dropped, errors go to the frame.
    dialog.SetError("early note", 1, 0, 0, FALSE, FALSE);
    dialog.SetError("early error", 0, 0, 0, FALSE, FALSE);
    EXPECT_EQ(FrameShowedCount("early note"), 0);
    EXPECT_EQ(FrameShowedCount("early error"), 1);

    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.m_bInitDone);
    auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->IsWindowVisible());
    // The message line has a row of its own between the caption bar and the controls.
    const CRect line = ControlRect(dialog, ID_MESSAGE_BAR);
    EXPECT_EQ(line.top, dialog.m_wndCaptionBar.GetBarHeight());
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_LABEL).top,
              label.top + dialog.m_wndCaptionBar.GetBarHeight() + line.Height());
    EXPECT_FALSE(platform::IsWaitCursorShown());
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, MessageBarShowsEachKindWithItsColourOnce)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
    ASSERT_NE(bar, nullptr);
    const struct
    {
        int kind;
        COLORREF background;
    } cases[] = {
        {0, g_crHighlight2}, {1, g_crGrey}, {2, GetSysColorSafe(COLOR_INFOBK)}, {3, g_crHighlight}, {6, g_crHighlight}};
    for (const auto& c : cases)
    {
        CString text;
        text.Format("Kind %d", c.kind);
        dialog.SetError(text, c.kind, 0, 0, FALSE, TRUE);
        EXPECT_TRUE(bar->IsWindowVisible()) << c.kind;
        EXPECT_EQ(bar->GetText(), text);
        EXPECT_EQ(bar->GetBkColor(), c.background) << c.kind;
        EXPECT_EQ(bar->GetTextColor(), g_crBlack);
        EXPECT_EQ(platform::IsWaitCursorShown(), c.kind == 2) << c.kind;
    }
    dialog.SetError("first line\r\nsecond line", 0, 0, 0, FALSE, TRUE);
    EXPECT_EQ(bar->GetText(), "first line second line");

    dialog.SetError("Same text", 0, 0, 0, FALSE, TRUE);
    dialog.SetError("Same text", 0, 0, 0, FALSE, TRUE);
    EXPECT_EQ(FrameShowedCount("Same text"), 1);

    dialog.SetError("", 0, 0, 0, FALSE, TRUE);
    EXPECT_FALSE(bar->IsWindowVisible());
    EXPECT_EQ(bar->GetBkColor(), g_crWindow);
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, ALongErrorGrowsItsLineToShowTheWholeTextAndAShortOneShrinksIt)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
    ASSERT_NE(bar, nullptr);
    dialog.SetError("Short", 0, 0, 0, FALSE, TRUE);
    CRect oneLine;
    bar->GetWindowRect(&oneLine);
    CString longText;
    for (int i = 0; i < 12; ++i)
        longText += "QZKMROUTINE, ";
    dialog.SetError(longText, 0, 0, 0, FALSE, TRUE);
    CRect grown;
    bar->GetWindowRect(&grown);
    const QFontMetrics metrics(bar->GetWidget()->font());
    const int needed =
        metrics.boundingRect(QRect(0, 0, grown.Width(), 100000), Qt::TextWordWrap, longText.Q()).height();
    EXPECT_GT(needed, metrics.height()) << "the text wraps";
    EXPECT_GE(grown.Height(), needed);
    EXPECT_EQ(grown.Width(), oneLine.Width());
    dialog.SetError("Short again", 0, 0, 0, FALSE, TRUE);
    CRect shrunk;
    bar->GetWindowRect(&shrunk);
    EXPECT_EQ(shrunk.Height(), oneLine.Height());
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, WaitMessageRefusesOkButNotTheCloseButton)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    dialog.SetError("Working", 2, 0, 0, FALSE, TRUE);
    dialog.SendMessage(WM_COMMAND, IDOK);
    ASSERT_NE(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_strLastError, "Interface already in use.CVantrelDlg::OnOK");
    dialog.SetError("Working", 2, 0, 0, FALSE, TRUE);
    dialog.GetWidget()->close();
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(dialog.m_bDestroying);
    EXPECT_EQ(FrameShowedCount("Ready"), 1);
}

TEST_F(VantrelDlgTest, CancelWhileTheSqlRunsCancelsItAndKeepsTheDialog)
{
    FakeDataSource data;
    CDataDlg dialog;
    dialog.m_pData = &data;
    OpenModeless(dialog);
    data.m_bRunning = true;
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(data.m_nCancels, 1);
    ASSERT_NE(dialog.GetSafeHwnd(), nullptr);
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(data.m_nCancels, 1) << "a cancel under way is not asked again";
    ASSERT_NE(dialog.GetSafeHwnd(), nullptr);
    data.m_bRunning = false;
    data.m_bCanceling = false;
    dialog.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(dialog.m_bCancelled);
}

// A modal dialog whose initialisation waits (as on a host query) with the event loop running.
class CWaitingInitDlg : public CVantrelDlg
{
public:
    explicit CWaitingInitDlg(bool endAtOnce) : CVantrelDlg(IDD_SAMPLE), m_bEndAtOnce(endAtOnce) {}
    BOOL OnInitDialog() override
    {
        CVantrelDlg::OnInitDialog();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        m_bInitDoneWhileWaiting = m_bInitDone;
        m_bVisibleWhileWaiting = IsWindowVisible();
        if (m_bEndAtOnce)
        {
            OnOK();
            return FALSE;
        }
        m_bInitReturned = true;
        return TRUE;
    }
    bool m_bEndAtOnce;
    bool m_bInitReturned = false;
    bool m_bInitDoneWhileWaiting = false;
    bool m_bVisibleWhileWaiting = true;
};

TEST_F(VantrelDlgTest, AModalDialogIsNotShownWhileItsInitialisationWaitsAndNeverIfItEndsThere)
{
    CWaitingInitDlg ending(true);
    EXPECT_EQ(ending.DoModal(), IDOK);
    EXPECT_TRUE(ending.m_bInitDoneWhileWaiting) << "the deferred part ran during the wait";
    EXPECT_FALSE(ending.m_bVisibleWhileWaiting);

    CWaitingInitDlg staying(false);
    bool shown = false;
    // Looked at once the initialisation has returned; a look during its wait is not taken.
    QTimer look;
    look.setInterval(5);
    QObject::connect(&look, &QTimer::timeout,
                     [&]
                     {
                         if (!staying.m_bInitReturned || !staying.GetSafeHwnd())
                             return;
                         look.stop();
                         shown = staying.IsWindowVisible();
                         staying.SendMessage(WM_COMMAND, IDCANCEL);
                     });
    look.start();
    EXPECT_EQ(staying.DoModal(), IDCANCEL);
    EXPECT_FALSE(staying.m_bVisibleWhileWaiting);
    EXPECT_TRUE(shown) << "shown once its initialisation returned";
}

TEST_F(VantrelDlgTest, ModalDialogIsListedWithTheFrameAndDimsAParentDialog)
{
    CVantrelDlg parent(IDD_SAMPLE);
    OpenModeless(parent);
    CVantrelDlg child(IDD_SAMPLE, &parent);
    bool dimmed = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           dimmed = parent.m_dimPanel.IsShown();
                           child.SendMessage(WM_COMMAND, IDCANCEL);
                       });
    EXPECT_EQ(child.DoModal(), IDCANCEL);
    EXPECT_TRUE(dimmed);
    EXPECT_FALSE(parent.m_dimPanel.IsShown());
    EXPECT_TRUE(m_frame.GetModalDialogs().empty()) << "a dialog over a dialog is not the frame's";
    parent.DestroyWindow();

    CVantrelDlg top(IDD_SAMPLE);
    bool listed = false;
    QTimer::singleShot(10,
                       [&]
                       {
                           listed = m_frame.GetModalDialogs().count(top.GetSafeHwnd()) == 1;
                           top.SendMessage(WM_COMMAND, IDOK);
                       });
    EXPECT_EQ(top.DoModal(), IDOK);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(m_frame.GetModalDialogs().empty());
}

TEST_F(VantrelDlgTest, FinishedSqlFillsTheOwnedList)
{
    FakeDataSource data;
    CDataDlg dialog;
    dialog.m_pData = &data;
    OpenModeless(dialog);

    // Without an owned list only the start tick is reset.
    dialog.m_nStartTick = 5;
    dialog.SendMessage(WM_VANTREL_RUN_SQL_FINISHED);
    EXPECT_EQ(dialog.m_nStartTick, 0u);
    EXPECT_EQ(data.m_nEnds, 0);

    COwnerDataListCtrl list;
    ASSERT_TRUE(list.CreateEx(0, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA,
                              CRect(0, 60, 200, 160), &dialog, 4000));
    dialog.AddControl(4000, 0, 0, 1, 1, -1, &list);
    data.m_bRunning = true;
    dialog.SendMessage(WM_VANTREL_RUN_SQL_FINISHED);
    EXPECT_EQ(list.GetItemCount(), 42);
    EXPECT_EQ(data.m_nColumnSetUps, 1);
    EXPECT_EQ(data.m_nCachePreparations, 1);
    EXPECT_EQ(data.m_nFinishes, 1);
    EXPECT_FALSE(data.m_bRunning);
    EXPECT_EQ(FrameShowedCount("Sample - CVantrelDlg SQL finished in 0 ms"), 1);

    data.m_bReSort = true;
    data.m_nRows = 7;
    dialog.SendMessage(WM_VANTREL_RUN_SQL_FINISHED);
    EXPECT_EQ(list.GetItemCount(), 7);
    EXPECT_EQ(data.m_nColumnSetUps, 1) << "a re-sort keeps the columns";
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, ADialogThatFitsGetsAScrollerWithoutAVirtualSizeAndHelpOpensTheManual)
{
    std::vector<CString> opened;
    SetDocumentOpener(
        [&opened](const CString& target) -> DWORD
        {
            opened.push_back(target);
            return 0;
        });
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    ASSERT_NE(dialog.m_pScroller, nullptr);
    EXPECT_EQ(dialog.m_pScroller->GetDisplaySize().cx, 0);
    EXPECT_EQ(dialog.m_pScroller->GetPageSize().cy, 0);
    dialog.SendMessage(WM_COMMAND, ID_VANTREL_HELP);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].Q().contains(ResolveHelpTarget(CString()).Q())) << opened[0].ToStdString();
    SetDocumentOpener(nullptr);
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, HighlightAndFindMatchesColourTheirControls)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    dialog.SetError("Name is wrong", 0, IDC_SAMPLE_NAME, 0, FALSE, TRUE);
    EXPECT_EQ(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brHighlight));
    dialog.SetError("Fine now", 1, 0, 0, FALSE, TRUE);
    EXPECT_EQ(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brWindow)) << "painted normally once";
    EXPECT_NE(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brWindow));

    dialog.SetFindMatches({{IDC_SAMPLE_NAME, 0}, {IDC_SAMPLE_COUNT, 2}}, 1, CVantrelDlg::kFindNone, 0);
    EXPECT_EQ(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brYellow));
    EXPECT_EQ(ColourOf(dialog, IDC_SAMPLE_COUNT), static_cast<HBRUSH>(g_brOrange));
    dialog.SetFindMatches({{IDC_SAMPLE_NAME, 0}, {IDC_SAMPLE_COUNT, 2}}, 0, CVantrelDlg::kFindEdit, IDC_SAMPLE_NAME);
    EXPECT_EQ(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brYellow));
    EXPECT_NE(ColourOf(dialog, IDC_SAMPLE_COUNT), static_cast<HBRUSH>(g_brOrange));
    dialog.ClearFindMatches(TRUE);
    EXPECT_EQ(dialog.GetFindTargetKind(), CVantrelDlg::kFindNone);
    EXPECT_NE(ColourOf(dialog, IDC_SAMPLE_NAME), static_cast<HBRUSH>(g_brYellow));
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, KnowledgeBaseEntriesAreGreyedWhileItIsAbsent)
{
    CDataDlg dialog;
    OpenModeless(dialog);
    CCmdUI item;
    item.m_nID = ID_SAVE_TO_KB;
    item.DoUpdate(&dialog, TRUE);
    EXPECT_FALSE(item.m_bEnabled);
    CVantrelDlg::SetKnowledgeBaseAvailable(true);
    item.DoUpdate(&dialog, TRUE);
    EXPECT_TRUE(item.m_bEnabled);
    dialog.m_bModal = TRUE;
    dialog.SendMessage(WM_COMMAND, ID_SAVE_TO_KB);
    EXPECT_EQ(dialog.m_strLastError, "This option not available for Modal dialogs");
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, ViewMessagesReachTheDialogAndFreeTheirRecords)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    dialog.m_strName = "Sample view";
    CString name;
    EXPECT_EQ(dialog.SendMessage(WM_VANTREL_GET_VIEW_CLASS_NAME, 0, reinterpret_cast<LPARAM>(&name)), 1);
    EXPECT_EQ(name, "Sample view");
    EXPECT_EQ(reinterpret_cast<HWND>(dialog.SendMessage(WM_VANTREL_GET_OWNING_FRAME_HWND)), m_frame.GetWindowHandle());

    PostMessageBarText("From a worker", dialog.GetSafeHwnd(), 0);
    auto* box = new CPostedMsgBox;
    box->m_strText = "Posted box";
    ASSERT_TRUE(dialog.PostMessage(WM_VANTREL_POSTED_MSGBOX, 0, reinterpret_cast<LPARAM>(box)));
    QCoreApplication::processEvents();
    EXPECT_EQ(FrameShowedCount("From a worker"), 1);
    EXPECT_EQ(dialog.m_strLastError, "Posted box");

    dialog.SendMessage(WM_VANTREL_PROGRESS, TRUE, -1);
    EXPECT_TRUE(dialog.IsListConnecting());
    dialog.SendMessage(WM_VANTREL_PROGRESS, FALSE, -1);
    EXPECT_FALSE(dialog.IsListConnecting());

    // A linked record goes to the visible SQL view, else it is freed here.
    dialog.SendMessage(WM_VANTREL_FORWARD_LINKED, 0, reinterpret_cast<LPARAM>(new CLinkedRecord{0, "no view"}));
    CLinkedView view;
    ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &dialog, 4001));
    dialog.SetSQLView(&view);
    dialog.SendMessage(WM_VANTREL_FORWARD_LINKED, 0, reinterpret_cast<LPARAM>(new CLinkedRecord{0, "linked"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(view.m_strReceived, "linked");

    EXPECT_TRUE(dialog.OnCopyScreen(nullptr, FALSE, CString()));
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.OnCopyScreen(nullptr, FALSE, CString()));
    EXPECT_EQ(dialog.SendMessage(WM_VANTREL_GET_OWNING_FRAME_HWND), 0);
}

TEST_F(VantrelDlgTest, KeysFindThroughTheProgramAndF11Maximises)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    std::vector<CVantrelDlg::ProgramKey> keys;
    CVantrelDlg::SetProgramKeyHandler([&keys](CVantrelDlg::ProgramKey key) { keys.push_back(key); });
    MSG message;
    message.hwnd = dialog.GetDlgItem(IDC_SAMPLE_NAME)->GetSafeHwnd();
    message.message = WM_KEYDOWN;
    message.wParam = VK_F3;
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(dialog.GetSafeHwnd(), &message));
    EXPECT_EQ(keys, std::vector<CVantrelDlg::ProgramKey>{CVantrelDlg::ProgramKey::FindNext});
    message.wParam = VK_F11;
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(dialog.GetSafeHwnd(), &message));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.IsZoomed());
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, TitleNamesTheSystemUnlessExcluded)
{
    CVantrelDlg dialog(IDD_SAMPLE, "SYSA", nullptr, FALSE);
    OpenModeless(dialog);
    const struct
    {
        const char* text;
        int exclude;
        const char* title;
    } cases[] = {
        {"", 0, "Sample dialog - SYSA"}, {"", 1, "Sample dialog"}, {"Other", 0, "Other"}, {"Other", 1, "Other"}};
    for (const auto& c : cases)
    {
        dialog.SetWindowText("Sample dialog");
        CVantrelPreferences::SetInt("ExcludeSystemNames", c.exclude, TRUE);
        dialog.SetTitleWithSystem(c.text);
        CString title;
        dialog.GetWindowText(title);
        EXPECT_EQ(title, c.title) << c.text << " " << c.exclude;
        EXPECT_EQ(dialog.m_wndCaptionBar.GetText(), c.title);
    }
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, TRUE);
    dialog.DestroyWindow();
}

TEST_F(VantrelDlgTest, QuestionInTheMessageBarIsAnsweredByItsButtons)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    QTimer::singleShot(10,
                       [&dialog]
                       {
                           EXPECT_TRUE(dialog.GetDlgItem(ID_MESSAGE_BAR)->IsWindowVisible());
                           static_cast<CButton*>(dialog.GetDlgItem(ID_MESSAGE_BAR_YES))->Click();
                       });
    EXPECT_EQ(dialog.SetError("Delete the member?", 1, 0, MB_YESNO, TRUE, TRUE), ID_MESSAGE_BAR_YES);
    QTimer::singleShot(10, [&dialog] { static_cast<CButton*>(dialog.GetDlgItem(ID_MESSAGE_BAR_NO))->Click(); });
    EXPECT_EQ(MsgBox(&dialog, "Delete it again?", MB_YESNO), ID_MESSAGE_BAR_NO);
    EXPECT_FALSE(dialog.IsWaitingForAnswer());
    dialog.DestroyWindow();
}

namespace
{
// A dialog whose host release is given.
class CReleaseDlg : public CVantrelDlg
{
public:
    CReleaseDlg() : CVantrelDlg(IDD_SAMPLE, "SYS1", nullptr) {}
    CString GetSystemVRM() override { return m_strVRM; }
    CString m_strVRM;
};
} // namespace

TEST_F(VantrelDlgTest, ReleaseComboOffersTheTargetsOfTheHostsRelease)
{
    const struct
    {
        const char* vrm;
        std::vector<CString> entries;
    } cases[] = {
        {"709", {}},
        {"720", {"*CURRENT", "V7R2M0", "V7R1M0", "V6R1M0"}},
        {"750", {"*CURRENT", "V7R5M0", "V7R4M0", "V7R3M0"}},
        {"770", {"*CURRENT"}},
    };
    for (const auto& c : cases)
    {
        CReleaseDlg dialog;
        dialog.m_strVRM = c.vrm;
        ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_SAMPLE_KIND));
        ASSERT_NE(combo, nullptr);
        combo->ResetContent();
        dialog.FillReleaseCombo(IDC_SAMPLE_KIND, "V7R4M0");
        std::vector<CString> shown;
        for (int i = 0; i < combo->GetCount(); ++i)
        {
            CString text;
            combo->GetLBText(i, text);
            shown.push_back(text);
        }
        EXPECT_EQ(shown, c.entries) << c.vrm;
        EXPECT_EQ(combo->GetCurSel(), std::string(c.vrm) == "750" ? 2 : -1) << c.vrm;
        dialog.FillReleaseCombo(4711, "V7R4M0"); // no such control: nothing
        EXPECT_EQ(dialog.GetDlgItemHandle(IDC_SAMPLE_KIND), combo->GetSafeHwnd());
        EXPECT_EQ(dialog.GetDlgItemHandle(4711), nullptr);
        dialog.DestroyWindow();
    }
}

TEST_F(VantrelDlgTest, SystemNameIsAppendedUnlessExcluded)
{
    CReleaseDlg dialog;
    EXPECT_EQ(dialog.AppendSystemName("Copy"), "Copy - SYS1");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 1, FALSE);
    EXPECT_EQ(dialog.AppendSystemName("Copy"), "Copy");
    CVantrelPreferences::SetInt("ExcludeSystemNames", 0, FALSE);
    CVantrelDlg noSystem(IDD_SAMPLE);
    EXPECT_EQ(noSystem.AppendSystemName("Copy"), "Copy");
}

TEST_F(VantrelDlgTest, CleanupMapDestroysTheLiveDialogsAndEmptiesTheMap)
{
    CVantrelDlg::OpenedDialogMap opened;
    CVantrelDlg live(IDD_SAMPLE);
    CVantrelDlg gone(IDD_SAMPLE);
    ASSERT_TRUE(live.DoModeless(&opened));
    ASSERT_TRUE(gone.DoModeless(&opened));
    ASSERT_EQ(opened.size(), 2u);
    gone.DestroyWindow();
    CVantrelDlg::CleanupMap(&opened);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(live.GetSafeHwnd(), nullptr);
    CVantrelDlg::CleanupMap(nullptr);
}

namespace
{
// Records what the base's first WM_NCCALCSIZE made of the proposed rectangle each time.
class CNcRecordingDlg : public CVantrelDlg
{
public:
    CNcRecordingDlg() : CVantrelDlg(IDD_SAMPLE_MINIMIZE) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_NCCALCSIZE || !lParam)
            return CVantrelDlg::WindowProc(message, wParam, lParam);
        const RECT before = *reinterpret_cast<RECT*>(lParam);
        const LRESULT result = CVantrelDlg::WindowProc(message, wParam, lParam);
        m_vecTopChanges.push_back(before.top - reinterpret_cast<RECT*>(lParam)->top);
        return result;
    }
    std::vector<int> m_vecTopChanges;
};
} // namespace

TEST_F(VantrelDlgTest, MinimiseBoxAloneSitsLeftOfCloseAndTheCaptionAdjustHappensOnce)
{
    // The main window makes the program's manager the default; here the test does.
    CVantrelMFCVisualManager manager;
    CMFCVisualManager::SetInstance(&manager);
    CNcRecordingDlg dialog;
    ASSERT_TRUE(dialog.DoModeless());
    QCoreApplication::processEvents();
    CVantrelMFCCaptionBar& bar = dialog.m_wndCaptionBar;
    EXPECT_EQ(bar.GetCaptionButtonCommand(1), CVantrelMFCCaptionBar::kMinimizeCommand);
    EXPECT_EQ(bar.GetCaptionButtonCommand(2), 0u);
    const CRect close = bar.GetCaptionElement(0).m_rect;
    const CRect minimize = bar.GetCaptionElement(1).m_rect;
    CRect client;
    bar.GetClientRect(client);
    EXPECT_EQ(close.right, client.right) << "a dialog has no status area";
    EXPECT_EQ(minimize.right, close.left);
    EXPECT_TRUE(bar.GetStatusArea().IsRectEmpty());

    // The picture: the close glyph's dark pixels lie in the close cell only; the minimise
    // cell shows a flat line.
    const QImage image = bar.GetWidget()->grab().toImage();
    int closeDark = 0;
    int lineTop = 1000, lineBottom = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
        {
            if (qGray(image.pixel(x, y)) >= 60)
                continue;
            if (close.PtInRect(CPoint(x, y)))
                ++closeDark;
            else if (minimize.PtInRect(CPoint(x, y)))
            {
                lineTop = std::min(lineTop, y);
                lineBottom = std::max(lineBottom, y);
            }
        }
    EXPECT_GT(closeDark, 0);
    ASSERT_GE(lineBottom, 0) << "the minimise glyph is drawn";
    EXPECT_LE(lineBottom - lineTop, 3) << "a minimise line, not a square";

    // A click on the minimise cell minimises, whatever slot it sits in.
    QTest::mouseMove(bar.GetWidget(), QPoint(minimize.CenterPoint().x, minimize.CenterPoint().y));
    QTest::mouseClick(bar.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(minimize.CenterPoint().x, minimize.CenterPoint().y));
    EXPECT_TRUE(PumpUntil([&] { return dialog.IsIconic(); }));
    dialog.ShowWindow(SW_RESTORE);

    for (int width : {500, 520, 540})
        dialog.MoveWindow(0, 0, width, 200);
    ASSERT_TRUE(PumpUntil([&] { return dialog.m_vecTopChanges.size() >= 2; }));
    EXPECT_TRUE(dialog.IsNcAdjusted());
    EXPECT_EQ(std::count(dialog.m_vecTopChanges.begin(), dialog.m_vecTopChanges.end(), 25), 1);
    EXPECT_EQ(std::count(dialog.m_vecTopChanges.begin(), dialog.m_vecTopChanges.end(), 0),
              static_cast<long>(dialog.m_vecTopChanges.size()) - 1);
    dialog.DestroyWindow();
    CMFCVisualManager::SetInstance(nullptr);
}

namespace
{
// Cancel keeps to the bottom right corner.
class CCornerDlg : public CVantrelDlg
{
public:
    CCornerDlg() : CVantrelDlg(IDD_SAMPLE) {}

protected:
    void InitResizeLayout(BOOL bFirstPass) override
    {
        CVantrelDlg::InitResizeLayout(bFirstPass);
        PlaceControl(IDCANCEL, 1, 1, 1, 1, bFirstPass);
    }
};
} // namespace

TEST_F(VantrelDlgTest, InteractiveSizingShowsTheSnapshotAndLaysOutOnceAtTheEnd)
{
    CCornerDlg dialog;
    OpenModeless(dialog);
    dialog.ShowWindow(SW_SHOW);
    QWidget* widget = dialog.GetWidget();
    const QSize before = widget->size();
    const QImage picture = widget->grab().toImage();
    const CRect cancel = ControlRect(dialog, IDCANCEL);

    // A resize the program did not ask for opens the size/move loop; it ends 250 ms after
    // the last one, and nothing below pumps events until then.
    widget->resize(before.width() + 120, before.height() + 80);
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialog.IsSizing());
    EXPECT_EQ(ControlRect(dialog, IDCANCEL), cancel) << "no layout during the drag";
    EXPECT_FALSE(dialog.GetDlgItem(IDCANCEL)->GetRedraw());
    EXPECT_FALSE(dialog.GetSnapshot().isNull());
    // What changes meanwhile stays out of sight until the drag ends.
    dialog.SetDlgItemText(IDC_SAMPLE_NAME, "WWWWWWWWWWWWWWWW");
    const QImage during = widget->grab().toImage();
    const CRect name = ControlRect(dialog, IDC_SAMPLE_NAME);
    EXPECT_EQ(during.copy(name.left, name.top, name.Width(), name.Height()),
              picture.copy(name.left, name.top, name.Width(), name.Height()));
    ASSERT_EQ(during.size(), QSize(before.width() + 120, before.height() + 80));
    int same = 0;
    int sampled = 0;
    for (int y = 2; y < before.height() - 2; y += 7)
        for (int x = 2; x < before.width() - 2; x += 7, ++sampled)
            same += during.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
    EXPECT_GT(same, sampled * 9 / 10) << "the snapshot stands where the window was";

    ASSERT_TRUE(PumpUntil([&] { return !dialog.IsSizing(); }, 3000));
    EXPECT_TRUE(dialog.GetSnapshot().isNull());
    EXPECT_TRUE(dialog.GetDlgItem(IDCANCEL)->GetRedraw());
    EXPECT_NE(ControlRect(dialog, IDCANCEL), cancel) << "laid out once the drag ended";
    dialog.DestroyWindow();
}

// A drag of over a second lays the controls out at most once per redraw rate (every move
// with rate 0) and once more at its end; the snapshot goes with the first layout.
TEST_F(VantrelDlgTest, ADraggedDialogLaysItsControlsOutAtTheRedrawRate)
{
    const struct
    {
        int rate;
    } cases[] = {{500}, {0}};
    for (const auto& c : cases)
    {
        CVantrelResizer::SetRedrawRate(c.rate);
        CCornerDlg dialog;
        OpenModeless(dialog);
        dialog.ShowWindow(SW_SHOW);
        QWidget* widget = dialog.GetWidget();
        EventCounter counter(QEvent::Move);
        dialog.GetDlgItem(IDCANCEL)->GetWidget()->installEventFilter(&counter);
        const WindowDrag drag = DragWindowFrame(widget, 1200, QSize(40, 30));
        const int duringDrag = counter.count;
        EXPECT_TRUE(dialog.IsSizing()) << c.rate;
        ASSERT_TRUE(PumpUntil([&] { return !dialog.IsSizing(); }, 3000));
        // The end's layout puts the corner control where the last size wants it.
        const CRect settled = ControlRect(dialog, IDCANCEL);
        dialog.GetDlgItem(IDCANCEL)->GetWidget()->removeEventFilter(&counter);
        dialog.RepositionControls(TRUE);
        EXPECT_EQ(ControlRect(dialog, IDCANCEL), settled) << "laid out at the end, rate " << c.rate;
        EXPECT_TRUE(dialog.GetSnapshot().isNull());
        ExpectLayoutsAtRedrawRate(duringDrag, drag, c.rate);
        dialog.DestroyWindow();
    }
    CVantrelResizer::SetRedrawRate(CVantrelResizer::kDefaultRedrawRate);
}

TEST_F(VantrelDlgTest, ShowingCommandsRecordOneSessionSnapshotWhenDialogsAreIncluded)
{
    CVantrelDlg dialog(IDD_SAMPLE);
    OpenModeless(dialog);
    const struct
    {
        int include;
        int command;
        int snapshots;
    } cases[] = {{1, SW_SHOW, 1}, {1, SW_HIDE, 0}, {0, SW_SHOW, 0}};
    const std::filesystem::path folder(GetAppDataDir().GetString());
    const auto countFiles = [&folder] {
        std::error_code error;
        int count = 0;
        for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::end(it);
             it.increment(error))
            ++count;
        return count;
    };
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetInt("IncludeDialogs", c.include, FALSE);
        const int before = countFiles();
        dialog.ShowWindowAndNotify(c.command);
        dialog.ShowWindowAndNotify(c.command);
        ASSERT_TRUE(PumpUntil([&] { return !dialog.IsSnapshotPending(); }));
        EXPECT_EQ(countFiles() - before, c.snapshots) << c.include << " " << c.command;
    }
    CVantrelPreferences::SetInt("IncludeDialogs", 0, FALSE);
    dialog.DestroyWindow();
}
