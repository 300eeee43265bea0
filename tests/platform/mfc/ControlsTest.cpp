// Controls: their Windows class names, style bits kept in step with the widget, edit
// positions, notifications to the parent and the key chain before the focused control.
#include "CBitmap.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CProgressCtrl.h"
#include "CPrintInfo.h"
#include "CDC.h"
#include "CRichEditCtrl.h"
#include "CSpinButtonCtrl.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "CTreeCtrl.h"
#include "PumpUntil.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <gmock/gmock.h>

#include <numeric>

namespace
{
constexpr UINT IDC_FIRST = 1000;

class ParentWnd : public CWnd
{
public:
    std::vector<std::pair<UINT, UINT>> m_vecCommands; // id, code
    std::vector<std::pair<UINT_PTR, UINT>> m_vecNotifications;
    std::vector<UINT> m_vecPreTranslated;
    std::vector<int> m_vecSpinDeltas;
    bool m_bEatKeys = false;

    BOOL PreTranslateMessage(MSG* message) override
    {
        if (message->message == WM_KEYDOWN)
        {
            m_vecPreTranslated.push_back(static_cast<UINT>(message->wParam));
            return m_bEatKeys ? TRUE : FALSE;
        }
        return FALSE;
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_vecCommands.emplace_back(LOWORD(wParam), HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        m_vecNotifications.emplace_back(header->idFrom, header->code);
        if (header->code == UDN_DELTAPOS)
            m_vecSpinDeltas.push_back(reinterpret_cast<NMUPDOWN*>(lParam)->iDelta);
        return CWnd::OnNotify(wParam, lParam, result);
    }
};

struct ControlsTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "controls", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400),
                                    nullptr, 0));
    }
    template <typename Control> std::unique_ptr<Control> Make(DWORD style, UINT id = IDC_FIRST)
    {
        auto control = std::make_unique<Control>();
        EXPECT_TRUE(control->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, CRect(10, 10, 210, 110),
                                    &parent, id));
        return control;
    }
    ParentWnd parent;
};
} // namespace

TEST_F(ControlsTest, EachControlKindAnswersItsWindowsClassName)
{
    struct Case
    {
        std::function<std::unique_ptr<CWnd>()> make;
        const char* className;
    };
    const std::vector<Case> cases = {
        {[&] { return std::unique_ptr<CWnd>(Make<CEdit>(ES_AUTOHSCROLL)); }, "Edit"},
        {[&] { return std::unique_ptr<CWnd>(Make<CEdit>(ES_MULTILINE)); }, "Edit"},
        {[&] { return std::unique_ptr<CWnd>(Make<CButton>(BS_PUSHBUTTON)); }, "Button"},
        {[&] { return std::unique_ptr<CWnd>(Make<CComboBox>(CBS_DROPDOWNLIST)); }, "ComboBox"},
        {[&] { return std::unique_ptr<CWnd>(Make<CListBox>(LBS_NOTIFY)); }, "ListBox"},
        {[&] { return std::unique_ptr<CWnd>(Make<CListCtrl>(LVS_REPORT)); }, "SysListView32"},
        {[&] { return std::unique_ptr<CWnd>(Make<CTreeCtrl>(TVS_HASLINES)); }, "SysTreeView32"},
        {[&] { return std::unique_ptr<CWnd>(Make<CRichEditCtrl>(ES_MULTILINE)); }, "RichEdit20A"},
        {[&] { return std::unique_ptr<CWnd>(Make<CStatic>(SS_LEFT)); }, "Static"},
        {[&] { return std::unique_ptr<CWnd>(Make<CProgressCtrl>(0)); }, "msctls_progress32"},
        {[&] { return std::unique_ptr<CWnd>(Make<CTabCtrl>(0)); }, "SysTabControl32"},
        {[&] { return std::unique_ptr<CWnd>(Make<CSpinButtonCtrl>(UDS_SETBUDDYINT)); }, "msctls_updown32"},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CWnd> control = c.make();
        char name[101];
        ASSERT_GT(GetClassName(control->m_hWnd, name, sizeof name), 0) << c.className;
        EXPECT_STREQ(name, c.className);
        EXPECT_EQ(GetWindowClassName(control->m_hWnd), c.className);
    }
}

TEST_F(ControlsTest, ButtonStyleLowBitsPickTheButtonKind)
{
    struct Case
    {
        DWORD style;
        DWORD lowBits;
        const char* widgetClass;
    };
    const std::vector<Case> cases = {
        {BS_PUSHBUTTON, BS_PUSHBUTTON, "QPushButton"},    {BS_DEFPUSHBUTTON, BS_DEFPUSHBUTTON, "QPushButton"},
        {BS_AUTOCHECKBOX, BS_AUTOCHECKBOX, "QCheckBox"},  {BS_CHECKBOX, BS_CHECKBOX, "QCheckBox"},
        {BS_AUTORADIOBUTTON, BS_AUTORADIOBUTTON, "QRadioButton"}, {BS_RADIOBUTTON, BS_RADIOBUTTON, "QRadioButton"},
        {BS_GROUPBOX, BS_GROUPBOX, "QGroupBox"},
    };
    for (const Case& c : cases)
    {
        auto button = Make<CButton>(c.style | BS_MULTILINE);
        EXPECT_EQ(button->GetButtonStyle(), c.lowBits);
        EXPECT_EQ(button->GetStyle() & BS_TYPEMASK, c.lowBits);
        EXPECT_TRUE(button->GetWidget()->inherits(c.widgetClass)) << c.widgetClass;
    }
}

TEST_F(ControlsTest, AButtonShowsTheBitmapItIsGivenAndReturnsTheOneBefore)
{
    auto button = Make<CButton>(BS_PUSHBUTTON);
    auto* widget = qobject_cast<QPushButton*>(button->GetWidget());
    ASSERT_NE(widget, nullptr);
    QImage red(16, 12, QImage::Format_RGB32);
    red.fill(Qt::red);
    CBitmap first, second;
    ASSERT_TRUE(first.CreateFromImage(red));
    ASSERT_TRUE(second.CreateFromImage(red.scaled(8, 8)));
    EXPECT_EQ(button->SetBitmap(first), nullptr);
    EXPECT_FALSE(widget->icon().isNull());
    EXPECT_EQ(widget->iconSize(), QSize(16, 12));
    EXPECT_EQ(button->GetBitmap(), static_cast<HBITMAP>(first));
    EXPECT_EQ(button->SetBitmap(second), static_cast<HBITMAP>(first));
    EXPECT_EQ(widget->iconSize(), QSize(8, 8));
    // Another kind of image than a bitmap or an icon changes nothing.
    EXPECT_EQ(button->SendMessage(BM_SETIMAGE, 7, 0), 0);
    EXPECT_EQ(button->GetBitmap(), static_cast<HBITMAP>(second));
    EXPECT_EQ(button->SetBitmap(nullptr), static_cast<HBITMAP>(second));
    EXPECT_TRUE(widget->icon().isNull());
}

TEST_F(ControlsTest, ChecksFollowTheButtonKindAndAutomaticRadiosAreGrouped)
{
    auto check = Make<CButton>(BS_AUTOCHECKBOX, 1);
    auto manual = Make<CButton>(BS_CHECKBOX, 2);
    auto r1 = Make<CButton>(BS_AUTORADIOBUTTON | WS_GROUP, 3);
    auto r2 = Make<CButton>(BS_AUTORADIOBUTTON, 4);
    auto other = Make<CButton>(BS_AUTORADIOBUTTON | WS_GROUP, 5);

    check->Click();
    EXPECT_EQ(check->GetCheck(), BST_CHECKED);
    manual->Click();
    EXPECT_EQ(manual->GetCheck(), BST_UNCHECKED) << "a manual check box leaves its state to the program";
    parent.CheckDlgButton(2, BST_CHECKED);
    EXPECT_EQ(parent.IsDlgButtonChecked(2), static_cast<UINT>(BST_CHECKED));

    other->SetCheck(BST_CHECKED);
    r1->Click();
    r2->Click();
    EXPECT_EQ(r1->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(r2->GetCheck(), BST_CHECKED);
    EXPECT_EQ(other->GetCheck(), BST_CHECKED) << "another group keeps its choice";
    r2->Click();
    EXPECT_EQ(r2->GetCheck(), BST_CHECKED) << "a checked radio button clicked again stays checked";
    QTest::mouseClick(r2->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(6, r2->GetWidget()->height() / 2));
    EXPECT_EQ(r2->GetCheck(), BST_CHECKED) << "so does one clicked by the mouse";
    EXPECT_EQ(parent.GetCheckedRadioButton(3, 4), 4);
    EXPECT_THAT(parent.m_vecCommands, ::testing::Contains(std::make_pair(4u, static_cast<UINT>(BN_CLICKED))));
}

TEST_F(ControlsTest, ReadOnlyStyleFollowsSetReadOnlyAndTheWidget)
{
    auto edit = Make<CEdit>(ES_AUTOHSCROLL);
    auto* line = qobject_cast<QLineEdit*>(edit->GetWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(edit->GetStyle() & ES_READONLY, 0u);
    edit->SetReadOnly(TRUE);
    EXPECT_EQ(edit->GetStyle() & ES_READONLY, ES_READONLY);
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(GetWindowLongPtr(edit->m_hWnd, GWL_STYLE) & ES_READONLY, static_cast<LONG_PTR>(ES_READONLY));
    edit->SendMessage(EM_SETREADONLY, FALSE, 0);
    EXPECT_EQ(edit->GetStyle() & ES_READONLY, 0u);
    EXPECT_FALSE(line->isReadOnly());
    edit->ModifyStyle(0, ES_READONLY);
    EXPECT_TRUE(line->isReadOnly());
}

TEST_F(ControlsTest, MultiLineEditCountsLineBreaksAsTwoCharacters)
{
    auto edit = Make<CEdit>(ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL);
    edit->SetWindowText("ab\r\ncd\r\nef");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "ab\r\ncd\r\nef");
    EXPECT_EQ(edit->GetWindowTextLength(), 10);
    EXPECT_EQ(edit->GetLineCount(), 3);
    EXPECT_EQ(edit->LineIndex(1), 4);
    EXPECT_EQ(edit->LineIndex(2), 8);
    EXPECT_EQ(edit->LineFromChar(5), 1);
    EXPECT_EQ(edit->LineLength(4), 2);

    edit->SetSel(4, 6);
    int start = 0, end = 0;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
    DWORD from = 0, to = 0;
    const LRESULT packed = edit->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 4u);
    EXPECT_EQ(to, 6u);
    EXPECT_EQ(packed, MAKELONG(4, 6));
    edit->ReplaceSel("XY\r\nZ");
    edit->GetWindowText(text);
    EXPECT_EQ(text, "ab\r\nXY\r\nZ\r\nef");
    edit->SendMessage(EM_SETSEL, 0, -1);
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, text.GetLength());
}

TEST_F(ControlsTest, EditableComboExposesItsEditPartAsChild1001)
{
    auto combo = Make<CComboBox>(CBS_DROPDOWN, 11);
    CWnd* edit = combo->GetDlgItem(1001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetDlgCtrlID(), 1001);
    EXPECT_EQ(GetWindowClassName(edit->m_hWnd), "Edit");
    EXPECT_EQ(::GetDlgItem(combo->m_hWnd, 1001), edit->m_hWnd);
    EXPECT_EQ(edit->GetParent(), combo.get());
    EXPECT_EQ(edit->GetWidget(), qobject_cast<QComboBox*>(combo->GetWidget())->lineEdit());
    EXPECT_EQ(parent.GetDlgItem(1001), nullptr) << "the edit is the combo's child, not the parent's";

    // One text, seen from both windows; typing still notifies as the combo.
    combo->SetWindowText("abc");
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "abc");
    edit->SetWindowText("xyz");
    combo->GetWindowText(text);
    EXPECT_EQ(text, "xyz");
    QTest::keyClicks(edit->GetWidget(), "q");
    EXPECT_THAT(parent.m_vecCommands, ::testing::Contains(std::make_pair(11u, static_cast<UINT>(CBN_EDITCHANGE))));
    EXPECT_THAT(parent.m_vecCommands, ::testing::Each(::testing::Key(11u)));

    // The edit goes with its combo; a drop-down list has no edit part.
    const HWND editHandle = edit->m_hWnd;
    combo->DestroyWindow();
    EXPECT_FALSE(IsWindow(editHandle));
    auto list = Make<CComboBox>(CBS_DROPDOWNLIST, 12);
    EXPECT_EQ(list->GetDlgItem(1001), nullptr);
}

TEST_F(ControlsTest, ControlsNotifyTheirParent)
{
    auto edit = Make<CEdit>(ES_AUTOHSCROLL, 10);
    auto combo = Make<CComboBox>(CBS_DROPDOWNLIST, 11);
    auto tabs = Make<CTabCtrl>(0, 12);
    auto list = Make<CListBox>(LBS_NOTIFY, 13);

    QTest::keyClicks(edit->GetWidget(), "x");
    EXPECT_THAT(parent.m_vecCommands, ::testing::Contains(std::make_pair(10u, static_cast<UINT>(EN_CHANGE))));

    combo->AddString("one");
    combo->AddString("two");
    EXPECT_EQ(combo->GetCurSel(), CB_ERR) << "adding selects nothing";
    combo->SetCurSel(1);
    EXPECT_THAT(parent.m_vecCommands, ::testing::Not(::testing::Contains(std::make_pair(11u, static_cast<UINT>(CBN_SELCHANGE)))));
    emit qobject_cast<QComboBox*>(combo->GetWidget())->activated(0);
    EXPECT_THAT(parent.m_vecCommands, ::testing::Contains(std::make_pair(11u, static_cast<UINT>(CBN_SELCHANGE))));

    tabs->InsertItem(0, "A");
    tabs->InsertItem(1, "B");
    tabs->SetCurSel(0);
    EXPECT_TRUE(parent.m_vecNotifications.empty());
    qobject_cast<QTabBar*>(tabs->GetWidget())->setCurrentIndex(1);
    EXPECT_THAT(parent.m_vecNotifications, ::testing::Contains(std::make_pair(UINT_PTR{12}, TCN_SELCHANGE)));

    list->AddString("b");
    list->AddString("a");
    list->SetCurSel(1);
    EXPECT_EQ(list->GetCurSel(), 1);
    CString text;
    list->GetText(1, text);
    EXPECT_EQ(text, "a");
}

TEST_F(ControlsTest, KeysReachPreTranslateMessageBeforeTheFocusedEdit)
{
    auto edit = Make<CEdit>(ES_AUTOHSCROLL, 20);
    edit->SetFocus();
    QTest::keyClick(edit->GetWidget(), Qt::Key_A);
    EXPECT_THAT(parent.m_vecPreTranslated, ::testing::ElementsAre(static_cast<UINT>('A')));
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "a");

    parent.m_bEatKeys = true;
    QTest::keyClick(edit->GetWidget(), Qt::Key_B);
    edit->GetWindowText(text);
    EXPECT_EQ(text, "a") << "a key the chain handled never reaches the edit";
    EXPECT_EQ(parent.m_vecPreTranslated.size(), 2u);
}

// The bar shows its position as the highlight filling that share of its well.
TEST_F(ControlsTest, AProgressBarFillsItsWellUpToItsPosition)
{
    auto progress = Make<CProgressCtrl>(0);
    progress->SetRange32(0, 4);
    QWidget* bar = progress->GetWidget();
    const QColor highlight = bar->palette().color(QPalette::Highlight);
    const auto filled = [&]
    {
        const QImage shot = bar->grab().toImage();
        int count = 0;
        for (int x = 0; x < shot.width(); ++x)
            count += shot.pixelColor(x, shot.height() / 2) == highlight;
        return static_cast<double>(count) / shot.width();
    };
    EXPECT_EQ(filled(), 0.0);
    progress->SetPos(2);
    EXPECT_NEAR(filled(), 0.5, 0.05);
    progress->SetPos(4);
    EXPECT_NEAR(filled(), 1.0, 0.05);
}

TEST_F(ControlsTest, ProgressSpinAndTreeKeepTheirState)
{
    auto progress = Make<CProgressCtrl>(0);
    progress->SetRange32(0, 50);
    progress->SetPos(70);
    EXPECT_EQ(progress->GetPos(), 50);
    progress->SetStep(20);
    progress->StepIt();
    EXPECT_EQ(progress->GetPos(), 20) << "stepping past the end wraps";

    auto buddy = Make<CEdit>(ES_NUMBER, 31);
    auto spin = Make<CSpinButtonCtrl>(UDS_SETBUDDYINT | UDS_ARROWKEYS, 32);
    spin->SetBuddy(buddy.get());
    spin->SetRange32(1, 3);
    spin->SetPos32(3);
    EXPECT_TRUE(spin->Step(1));
    EXPECT_EQ(spin->GetPos32(), 3);
    EXPECT_TRUE(spin->Step(-1));
    CString text;
    buddy->GetWindowText(text);
    EXPECT_EQ(text, "2");
    EXPECT_THAT(parent.m_vecNotifications, ::testing::Contains(std::make_pair(UINT_PTR{32}, UDN_DELTAPOS)));

    auto tree = Make<CTreeCtrl>(TVS_HASLINES | TVS_LINESATROOT, 33);
    HTREEITEM root = tree->InsertItem("root");
    HTREEITEM b = tree->InsertItem("b", root);
    HTREEITEM a = tree->InsertItem("a", root, TVI_FIRST);
    EXPECT_EQ(tree->GetChildItem(root), a);
    EXPECT_EQ(tree->GetNextSiblingItem(a), b);
    EXPECT_EQ(tree->GetParentItem(b), root);
    EXPECT_EQ(tree->GetCount(), 3u);
    tree->SelectItem(b);
    EXPECT_EQ(tree->GetSelectedItem(), b);
    EXPECT_THAT(parent.m_vecNotifications, ::testing::Contains(std::make_pair(UINT_PTR{33}, TVN_SELCHANGED)));
}

// An arrow held down steps faster by the acceleration it has reached: the control's own
// goes to 5 a step after two seconds; one entry of 1 set through UDM_SETACCEL keeps to
// single steps however long the arrow is held.
TEST_F(ControlsTest, AHeldArrowStepsByTheAccelerationItHasReached)
{
    auto spin = Make<CSpinButtonCtrl>(0, 34);
    spin->SetRange32(0, 100000);
    QAbstractButton* up = nullptr;
    for (auto* button : spin->GetWidget()->findChildren<QAbstractButton*>())
        if (button->objectName() == QLatin1String("up"))
            up = button;
    ASSERT_NE(up, nullptr);
    // The deltas of a real press held until steps came after 2.5 seconds, then released.
    const auto hold = [&]
    {
        parent.m_vecSpinDeltas.clear();
        QElapsedTimer held;
        QTest::mousePress(up, Qt::LeftButton);
        held.start();
        size_t early = 0;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (held.elapsed() < 2500)
                    early = parent.m_vecSpinDeltas.size();
                return held.elapsed() >= 2500 && parent.m_vecSpinDeltas.size() >= early + 3;
            },
            20000));
        QTest::mouseRelease(up, Qt::LeftButton);
        return parent.m_vecSpinDeltas;
    };
    const std::vector<int> byDefault = hold();
    ASSERT_GE(byDefault.size(), 5u);
    EXPECT_EQ(byDefault.front(), 1);
    EXPECT_EQ(byDefault.back(), 5);
    EXPECT_EQ(spin->GetPos32(), std::accumulate(byDefault.begin(), byDefault.end(), 0));

    UDACCEL single{1, 1};
    EXPECT_TRUE(spin->SetAccel(1, &single));
    UDACCEL read[3];
    EXPECT_EQ(spin->GetAccel(3, read), 1u);
    EXPECT_EQ(read[0].nSec, 1u);
    EXPECT_EQ(read[0].nInc, 1u);
    const std::vector<int> steady = hold();
    ASSERT_GE(steady.size(), 5u);
    EXPECT_THAT(steady, ::testing::Each(1));
    EXPECT_FALSE(spin->SetAccel(0, &single)) << "an empty table is refused";
}

// The rich edit's print puts its text on pages of the printer's size inside the margins:
// a short text on one page, a long one on several, wider margins on more; margins that
// leave no room print nothing.
TEST_F(ControlsTest, RichEditPrintsItsTextOnPagesInsideTheMargins)
{
    const std::unique_ptr<CRichEditCtrl> edit = Make<CRichEditCtrl>(ES_MULTILINE | WS_HSCROLL);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    int file = 0;
    const auto print = [&](const CString& text, const RECT& margins, UINT* printed = nullptr)
    {
        edit->SetWindowText(text);
        CPrintInfo info;
        info.m_pPD = std::make_unique<CPrintDialog>(nullptr);
        QPrinter& printer = info.m_pPD->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QString::number(++file) + ".pdf"));
        QPainter painter(&printer);
        CDC dc(&painter);
        const int pages = edit->PrintRange(&dc, &info, margins);
        if (printed)
            *printed = info.m_nPagesPrinted;
        return pages;
    };
    CString longText;
    for (int line = 0; line < 300; ++line)
        longText += CString::Formatted("line %d\r\n", line);
    const RECT narrow = {720, 720, 720, 720};
    const RECT wide = {2880, 2880, 2880, 2880};
    UINT printed = 0;
    EXPECT_EQ(print("SELECT *\r\nFROM QSYS2/SYSTABLES", narrow, &printed), 1);
    EXPECT_EQ(printed, 1u);
    const int pages = print(longText, narrow, &printed);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(printed, static_cast<UINT>(pages));
    EXPECT_GT(print(longText, wide), pages);
    EXPECT_EQ(print(longText, RECT{20000, 20000, 20000, 20000}), 0);
}
