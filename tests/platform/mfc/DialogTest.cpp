// Dialogs from the sample resource library: controls at the rectangles of the
// dialog-unit rule, found by id, Tab in template order, Enter and Esc, DoModal's end
// codes, data exchange, the file dialog's test handler, and a context menu whose dialog
// closes while it is open.
#include "CComboBox.h"
#include "CDialog.h"
#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "DialogUnits.h"
#include "ResourceLibrary.h"
#include "SampleResourceIds.h"

#include "PumpUntil.h"
#include "RightClick.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QApplication>

#include <gmock/gmock.h>

namespace
{
class CSampleDlg : public CDialogEx
{
public:
    CSampleDlg() : CDialogEx(IDD_SAMPLE) {}

    CString m_strName = "initial";
    int m_iCount = 3;
    int m_iEnabled = BST_CHECKED;
    int m_iKind = 1;
    CListCtrl m_list;
    int m_iApplied = 0;
    std::function<void()> m_onInit;

protected:
    BOOL OnInitDialog() override
    {
        CComboBox* kind = static_cast<CComboBox*>(GetDlgItem(IDC_SAMPLE_KIND));
        kind->AddString("first");
        kind->AddString("second");
        const BOOL result = CDialogEx::OnInitDialog();
        if (m_onInit)
            QTimer::singleShot(0, m_onInit);
        return result;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, IDC_SAMPLE_NAME, m_strName);
        DDX_Text(dx, IDC_SAMPLE_COUNT, m_iCount);
        DDV_MinMaxInt(dx, m_iCount, 0, 100);
        DDX_Check(dx, IDC_SAMPLE_ENABLED, m_iEnabled);
        DDX_CBIndex(dx, IDC_SAMPLE_KIND, m_iKind);
        DDX_Control(dx, IDC_SAMPLE_LIST, m_list);
    }
    void OnApply()
    {
        ++m_iApplied;
        EndDialog(IDC_SAMPLE_APPLY);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSampleDlg, CDialogEx)
ON_BN_CLICKED(IDC_SAMPLE_APPLY, OnApply)
END_MESSAGE_MAP()

// A context menu whose owner window closes while the menu is open: the menu ends with it,
// is freed once, and TrackPopupMenu answers 0 without touching the owner again (the
// sanitizer stage sees a second free or a leak).
constexpr UINT_PTR kCloseTimer = 1;

struct MenuRound
{
    bool ownerDeleted = false;
    bool menuSeenOpen = false;
    BOOL tracked = -1;
    QPointer<QWidget> menu;
};

// A modeless dialog whose list's context menu is open when its timer closes the dialog.
class CClosingMenuDlg : public CDialog
{
public:
    explicit CClosingMenuDlg(MenuRound& round) : CDialog(IDD_SAMPLE), m_round(round) {}

protected:
    void OnContextMenu(CWnd*, CPoint point)
    {
        CMenu menu;
        if (!menu.LoadMenu(IDR_SAMPLE_MENU))
            return;
        SetTimer(kCloseTimer, 10, nullptr);
        MenuRound& round = m_round;
        // The owner is gone when this returns: only the local round is touched after it.
        round.tracked = menu.GetSubMenu(0)->TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this);
    }
    void OnTimer(UINT_PTR id)
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (id != kCloseTimer || !popup || !popup->isVisible())
            return;
        KillTimer(kCloseTimer);
        m_round.menuSeenOpen = true;
        m_round.menu = popup;
        DestroyWindow();
    }
    void PostNcDestroy() override
    {
        m_round.ownerDeleted = true;
        delete this;
    }
    DECLARE_MESSAGE_MAP()

private:
    MenuRound& m_round;
};

BEGIN_MESSAGE_MAP(CClosingMenuDlg, CDialog)
ON_WM_CONTEXTMENU()
ON_WM_TIMER()
END_MESSAGE_MAP()

struct DialogTest : ::testing::Test
{
    static void SetUpTestSuite()
    {
        QString error;
        ASSERT_TRUE(
            resources::LoadResourceLibrary(QCoreApplication::applicationDirPath() + "/libVantrelSampleMRI.so", error))
            << error.toStdString();
    }
    static void TearDownTestSuite() { resources::UnloadResourceLibrary(); }

    static const resources::DialogTemplate& Template()
    {
        static const auto set = resources::CurrentResources();
        return *resources::FindDialog(*set, IDD_SAMPLE);
    }
    static QWidget* Widget(CWnd& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->GetWidget(); }
};
} // namespace

TEST(DialogUnitsTest, UnitsBecomePixelsByTheFontsBaseUnits)
{
    struct Case
    {
        RECT units;
        resources::DialogBaseUnits base;
        RECT pixels;
    };
    const std::vector<Case> cases = {
        {{7, 7, 107, 21}, {6, 13}, {11, 11, 161, 34}}, // MulDiv rounds half away from zero
        {{0, 0, 4, 8}, {7, 16}, {0, 0, 7, 16}},
        {{-4, -8, 0, 0}, {8, 16}, {-8, -16, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const RECT r = resources::DialogUnitsToPixels(c.units, c.base);
        EXPECT_EQ(CRect(r), CRect(c.pixels));
    }
    const QFont font = resources::DialogFont(8, "MS Shell Dlg");
    EXPECT_EQ(font.pixelSize(), 11) << "8 points at 96 DPI";
    const resources::DialogBaseUnits base = resources::BaseUnitsOfFont(font);
    EXPECT_GT(base.x, 2);
    EXPECT_GE(base.y, font.pixelSize());
}

TEST(DialogUnitsTest, WindowsDialogFacesResolveToDejaVuSansAndUnknownFacesGiveFixedUnits)
{
    for (const char* face : {"MS Shell Dlg", "MS Sans Serif"})
    {
        const QFont font = resources::DialogFont(8, face);
        EXPECT_EQ(QFontInfo(font).family(), "DejaVu Sans") << face;
        const resources::DialogBaseUnits base = resources::BaseUnitsOfFont(font);
        const QFontMetrics metrics(font);
        EXPECT_EQ(base.y, metrics.height()) << "measured, not the fixed units";
    }
    const resources::DialogBaseUnits unknown =
        resources::BaseUnitsOfFont(resources::DialogFont(8, "No Such Face Here"));
    EXPECT_EQ(unknown.x, 6);
    EXPECT_EQ(unknown.y, 13);
}

TEST_F(DialogTest, ControlsSitAtTheRuleRectanglesAndAreFoundById)
{
    CSampleDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    const resources::DialogBaseUnits base = resources::BaseUnitsOfFont(dialog.GetWidget()->font());
    CRect client;
    dialog.GetClientRect(client);
    const RECT expected = resources::DialogUnitsToPixels(Template().rect, base);
    EXPECT_EQ(client.Width(), expected.right - expected.left);
    EXPECT_EQ(client.Height(), expected.bottom - expected.top);
    CString caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Sample dialog");
    for (const resources::DialogControlTemplate& control : Template().controls)
    {
        CWnd* item = dialog.GetDlgItem(static_cast<int>(control.id));
        ASSERT_NE(item, nullptr) << control.id;
        EXPECT_EQ(item->GetDlgCtrlID(), static_cast<int>(control.id));
        EXPECT_EQ(item->GetWindowClassName(), CString(control.className));
        EXPECT_EQ(item->GetStyle() & ~WS_VISIBLE, control.style & ~WS_VISIBLE);
        CRect rect;
        item->GetWindowRect(rect);
        dialog.ScreenToClient(rect);
        CRect mapped(control.rect);
        dialog.MapDialogRect(mapped);
        EXPECT_EQ(mapped, CRect(resources::DialogUnitsToPixels(control.rect, base))) << control.id;
        // A drop-down combo box's template height is its list's: closed, it is one line.
        if (control.className == QLatin1String("ComboBox"))
        {
            EXPECT_EQ(rect.TopLeft(), mapped.TopLeft());
            EXPECT_EQ(rect.Width(), mapped.Width());
            EXPECT_EQ(rect.Height(), item->GetWidget()->sizeHint().height());
            EXPECT_LT(rect.Height(), mapped.Height());
        }
        else
            EXPECT_EQ(rect, mapped) << control.id;
    }
    EXPECT_EQ(dialog.GetWindowClassName(), "#32770");
    EXPECT_EQ(dialog.m_strName, CString("initial"));
    CString name;
    dialog.GetDlgItemText(IDC_SAMPLE_NAME, name);
    EXPECT_EQ(name, "initial") << "OnInitDialog filled the controls";
    EXPECT_EQ(dialog.m_list.GetDlgCtrlID(), static_cast<int>(IDC_SAMPLE_LIST)) << "DDX_Control attached the member";
    EXPECT_EQ(dialog.GetDlgItem(IDC_SAMPLE_LIST), &dialog.m_list);
    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_list.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, TabMovesFocusInTemplateOrder)
{
    CSampleDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_SAMPLE));
    dialog.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.GetWidget(), 20000));
    const std::vector<UINT> order = {
        IDC_SAMPLE_NAME, IDC_SAMPLE_COUNT, IDC_SAMPLE_NOTES,        IDC_SAMPLE_ENABLED,          IDC_SAMPLE_KIND,
        IDC_SAMPLE_LIST, IDC_SAMPLE_APPLY, static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL), IDC_SAMPLE_NAME};
    ASSERT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(IDC_SAMPLE_NAME)) << "the first tab stop has the focus";
    for (size_t i = 1; i < order.size(); ++i)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        CWnd* focus = CWnd::GetFocus();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->GetDlgCtrlID(), static_cast<int>(order[i])) << "step " << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDCANCEL) << "Shift+Tab goes back";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), static_cast<int>(IDC_SAMPLE_ENABLED)) << "the mnemonic's button";
}

TEST_F(DialogTest, EnterEndsWithOkAndEscWithCancel)
{
    struct Case
    {
        Qt::Key key;
        UINT focusId;
        INT_PTR result;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Return, IDC_SAMPLE_NAME, IDOK},
        {Qt::Key_Escape, IDC_SAMPLE_NAME, IDCANCEL},
        {Qt::Key_Escape, IDC_SAMPLE_NOTES, IDCANCEL},
    };
    for (const Case& c : cases)
    {
        CSampleDlg dialog;
        dialog.m_onInit = [&dialog, c]
        {
            dialog.GetDlgItem(static_cast<int>(c.focusId))->SetFocus();
            dialog.SetDlgItemText(IDC_SAMPLE_NAME, "typed");
            QTest::keyClick(Widget(dialog, c.focusId), c.key);
        };
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_strName, CString(c.result == IDOK ? "typed" : "initial")) << "OK saves the data";
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
}

// Esc or Enter in a drop-down list's open list closes the list (Enter picking its item) and
// leaves the dialog open with what was typed.
TEST_F(DialogTest, EscAndEnterInAnOpenDropDownListAreTheListsAndNotTheDialogs)
{
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return})
    {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "Enter");
        CSampleDlg dialog;
        bool open = false;
        bool closed = false;
        bool stayed = false;
        dialog.m_onInit = [&]
        {
            dialog.SetDlgItemText(IDC_SAMPLE_NAME, "typed");
            auto* box = qobject_cast<QComboBox*>(Widget(dialog, IDC_SAMPLE_KIND));
            ASSERT_NE(box, nullptr);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
            open = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000);
            QWidget* list = QApplication::activePopupWidget();
            if (list)
            {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && list->isAncestorOf(focus) ? focus : list, key);
            }
            closed = QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000);
            stayed = dialog.GetSafeHwnd() != nullptr && dialog.IsWindowVisible();
            dialog.EndDialog(55);
        };
        EXPECT_EQ(dialog.DoModal(), 55) << "the key did not end the dialog";
        EXPECT_TRUE(open);
        EXPECT_TRUE(closed);
        EXPECT_TRUE(stayed);
    }
}

TEST_F(DialogTest, EnterInAMultiLineEditThatWantsReturnStaysInTheEdit)
{
    CSampleDlg dialog;
    CString notes;
    dialog.m_onInit = [&dialog, &notes]
    {
        dialog.GetDlgItem(IDC_SAMPLE_NOTES)->SetFocus();
        QTest::keyClick(Widget(dialog, IDC_SAMPLE_NOTES), Qt::Key_Return);
        dialog.GetDlgItemText(IDC_SAMPLE_NOTES, notes);
        dialog.EndDialog(77);
    };
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_EQ(notes, "\r\n");
}

TEST_F(DialogTest, DoModalReturnsTheCodeOfAClickedButton)
{
    struct Case
    {
        UINT button;
        INT_PTR result;
    };
    for (const Case& c : std::vector<Case>{{IDC_SAMPLE_APPLY, IDC_SAMPLE_APPLY}, {IDOK, IDOK}, {IDCANCEL, IDCANCEL}})
    {
        CSampleDlg dialog;
        dialog.m_onInit = [&dialog, c] { QTest::mouseClick(Widget(dialog, c.button), Qt::LeftButton); };
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_iApplied, c.button == IDC_SAMPLE_APPLY ? 1 : 0);
    }
}

TEST_F(DialogTest, DataExchangeMovesValuesAndRefusesBadNumbers)
{
    CSampleDlg dialog;
    bool refused = false;
    dialog.m_onInit = [&dialog, &refused]
    {
        EXPECT_EQ(dialog.IsDlgButtonChecked(IDC_SAMPLE_ENABLED), static_cast<UINT>(BST_CHECKED));
        EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SAMPLE_KIND))->GetCurSel(), 1);
        dialog.SetDlgItemText(IDC_SAMPLE_COUNT, "12x");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
        refused = IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible();
        EXPECT_EQ(dialog.GetWidget()->focusWidget(), Widget(dialog, IDC_SAMPLE_COUNT))
            << "the bad field gets the focus";
        dialog.SetDlgItemText(IDC_SAMPLE_COUNT, "250");
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << "outside 0..100";
        dialog.SetDlgItemText(IDC_SAMPLE_COUNT, "42");
        dialog.CheckDlgButton(IDC_SAMPLE_ENABLED, BST_UNCHECKED);
        static_cast<CComboBox*>(dialog.GetDlgItem(IDC_SAMPLE_KIND))->SetCurSel(0);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(refused);
    EXPECT_EQ(dialog.m_iCount, 42);
    EXPECT_EQ(dialog.m_iEnabled, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_iKind, 0);
}

TEST(FileDialogTest, AHandlerAnswersInPlaceOfTheDialogAndFiltersBecomeQtFilters)
{
    CFileDialogEx::SetHandler(
        [](CFileDialogEx& dialog)
        {
            EXPECT_FALSE(dialog.IsOpenDialog());
            EXPECT_EQ(dialog.QtFilter(), "CSV files (*.csv);;All files (*.*)");
            dialog.SetResult({"/tmp/out/report.final.csv", "/tmp/out/b.txt"});
            return static_cast<INT_PTR>(IDOK);
        });
    CFileDialogEx dialog(FALSE, "csv", "report.csv", OFN_OVERWRITEPROMPT,
                         "CSV files (*.csv)|*.csv|All files (*.*)|*.*||");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName(), "/tmp/out/report.final.csv");
    EXPECT_EQ(dialog.GetFileName(), "report.final.csv");
    EXPECT_EQ(dialog.GetFileExt(), "csv");
    EXPECT_EQ(dialog.GetFileTitle(), "report.final");
    EXPECT_EQ(dialog.GetFolderPath(), "/tmp/out");
    std::vector<CString> paths;
    for (POSITION position = dialog.GetStartPosition(); position;)
        paths.push_back(dialog.GetNextPathName(position));
    EXPECT_THAT(paths, ::testing::ElementsAre(CString("/tmp/out/report.final.csv"), CString("/tmp/out/b.txt")));

    CFileDialogEx::SetHandler([](CFileDialogEx&) { return static_cast<INT_PTR>(IDCANCEL); });
    CFileDialogEx open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(open.GetPathName(), "");
    CFileDialogEx::SetHandler(nullptr);
}

TEST_F(DialogTest, ADialogClosedWhileItsListsContextMenuIsOpenEndsTheMenuOnce)
{
    MenuRound round;
    auto* dialog = new CClosingMenuDlg(round);
    ASSERT_TRUE(dialog->Create(IDD_SAMPLE));
    dialog->ShowWindow(SW_SHOW);
    CWnd* list = dialog->GetDlgItem(IDC_SAMPLE_LIST);
    ASSERT_NE(list, nullptr);
    RightClickThroughWindow(list->GetWidget(), QPoint(20, 10));
    ASSERT_TRUE(PumpUntil([&] { return round.ownerDeleted && round.tracked != -1; }));
    EXPECT_TRUE(round.menuSeenOpen) << "the dialog closed while its menu was up";
    EXPECT_EQ(round.tracked, 0) << "no command from a menu whose owner is gone";
    EXPECT_TRUE(round.menu.isNull()) << "the menu went with its round";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(CMenu::IsPopupMenuActive());
}
