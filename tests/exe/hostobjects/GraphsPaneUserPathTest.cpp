// The graphs pane on the real main window and the demo host, by real clicks and keys: View >
// Panes > Graphs shows it; a title typed with the system collections chosen lists the
// catalogue's matching graphs in a host explorer's Graphs folder, which the next search
// reuses and the new-results-view box replaces; Reset's criteria; a requirement number that
// is not all digits is refused.
#include "HostObjectsUserPath.h"

#include "CButton.h"
#include "DockingPaneClasses.h"
#include "FolderGraphSearch.h"
#include "MenuBarClick.h"
#include "Search.h"
#include "VantrelGRAPHSPane.h"
#include "VantrelListView.h"
#include "VantrelPane.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"

#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace
{
constexpr int kTitleEdit = 1788;
constexpr int kRequirementEdit = 4363;
constexpr int kCategoryEdit = 4362;
constexpr int kSUMOnlyBox = 1471;
constexpr int kAllVRMsBox = 1474;
constexpr int kVKBox = 1470;
constexpr int kCSBox = 1395;
constexpr int kNewViewBox = 7061;
constexpr int kResetButton = 2402;
constexpr int kSearchButton = 7058;

const char* const kTextKeys[] = {"CVantrelGRAPHSPane_m_strGraph", "CVantrelGRAPHSPane_m_strSQLSearch",
                                 "CVantrelGRAPHSPane_m_strSQRYCAT", "CVantrelGRAPHSPane_m_strSQRYVER"};
// Each flag with its default.
const std::pair<const char*, int> kFlagKeys[] = {
    {"CVantrelGRAPHSPane_m_iGraphs", 1}, {"CVantrelGRAPHSPane_m_iTables", 0}, {"CVantrelGRAPHSPane_m_iAllVRMs", 0},
    {"CVantrelGRAPHSPane_m_iSUMOnly", 1}, {"CVantrelGRAPHSPane_m_iHidden", 0}, {"CVantrelGRAPHSPane_m_iVK", 1},
    {"CVantrelGRAPHSPane_m_iCS", 1},      {"CVantrelGRAPHSPane_m_iGV", 0},     {"CVantrelGRAPHSPane_m_iQX", 0},
    {"CVantrelGRAPHSPane_m_iPC", 0},      {"CVantrelGRAPHSPane_m_iZR", 0},     {"CVantrelGRAPHSPane_m_iResults", 0}};

class GraphsPaneUserPathTest : public HostObjectsUserPath
{
protected:
    static void StoreDefaults()
    {
        for (const char* key : kTextKeys)
            CVantrelPreferences::SetString(key, "", TRUE);
        for (const auto& [key, value] : kFlagKeys)
            CVantrelPreferences::SetInt(key, value, TRUE);
    }
    void SetUp() override
    {
        StoreDefaults();
        InstallSearch();
        HostObjectsUserPath::SetUp();
    }
    void TearDown() override
    {
        HostObjectsUserPath::TearDown();
        for (const char* pane :
             {"CVantrelLibFilterPane", "CVantrelFindPane", "CVantrelDATAPane", "CVantrelIndexesPane", "CVantrelGRAPHSPane"})
            RegisterDockingPaneClass(pane, nullptr);
        GraphSearchLink().Set(nullptr);
        GetPaneBookmarkOpener() = nullptr;
        StoreDefaults();
    }
    // View > Panes > Graphs; the pane once the main window shows it.
    CVantrelGRAPHSPane* ShowGraphsPane()
    {
        CMFCMenuBar* bar = m_window->m_Impl.GetMenuBar();
        int view = -1;
        for (int i = 0; bar && i < bar->GetCount(); ++i)
            if (bar->GetItemText(i) == "&View")
                view = i;
        if (view < 0)
            return nullptr;
        bool clicked = false;
        {
            const PopupClickGuard submenuClick = ClickSubmenuCommandWhenShown("Panes", 37225, &clicked);
            const CRect item = bar->GetMenuItem(view)->Rect();
            QTest::mouseClick(bar->GetWidget(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(item.CenterPoint().x, item.CenterPoint().y));
            EXPECT_TRUE(PumpUntil([&] { return clicked; }, 15000)) << "View > Panes > Graphs";
        }
        PumpUntil([] { return !QApplication::activePopupWidget(); }, 5000);
        CVantrelGRAPHSPane* pane = nullptr;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                pane = dynamic_cast<CVantrelGRAPHSPane*>(m_window->m_GraphsPane.Get());
                return pane && pane->IsInitComplete() && pane->IsPaneShown();
            },
            15000))
            << "the main window shows its graphs pane";
        return pane;
    }
    static QWidget* Control(CVantrelPane& pane, int id) { return pane.GetDlgItem(id)->GetWidget(); }
    static void Click(CVantrelPane& pane, int id)
    {
        QWidget* control = Control(pane, id);
        ASSERT_TRUE(control->isVisible() && control->isEnabled()) << id;
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(6, control->height() / 2));
    }
    static bool Checked(CVantrelPane& pane, int id)
    {
        return dynamic_cast<CButton*>(pane.GetDlgItem(id))->GetCheck() == BST_CHECKED;
    }
    static void Type(CVantrelPane& pane, int id, const QString& text)
    {
        auto* edit = qobject_cast<QLineEdit*>(Control(pane, id));
        ASSERT_NE(edit, nullptr) << id;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // The pane's results window, its list once it has listed the Graphs folder's rows.
    static CVantrelListView* ResultsList(CVantrelGRAPHSPane& pane)
    {
        CVantrelListView* list = nullptr;
        PumpUntil(
            [&]
            {
                auto* window = dynamic_cast<CVantrelSplitterChildWnd*>(pane.GetResultsFrame());
                list = window ? dynamic_cast<CVantrelListView*>(window->GetRightPane()) : nullptr;
                return list && !list->IsListBusy() && !list->GetFolderArray().empty() &&
                       dynamic_cast<CFolderGraphSearchData*>(list->GetFolderArray().front());
            },
            60000);
        return list;
    }
    int Windows()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        return static_cast<int>(children.size());
    }
};

TEST_F(GraphsPaneUserPathTest, ATitleSearchOfTheCollectionsListsTheirGraphsAndTheNextSearchReusesTheWindow)
{
    CVantrelGRAPHSPane* pane = ShowGraphsPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(Checked(*pane, kSUMOnlyBox));
    EXPECT_FALSE(Control(*pane, kCategoryEdit)->isVisible()) << "overview only hides the category";
    Type(*pane, kTitleEdit, "CPU by");
    Click(*pane, kVKBox);
    Click(*pane, kAllVRMsBox);
    Click(*pane, kSearchButton);
    CVantrelListView* list = ResultsList(*pane);
    ASSERT_NE(list, nullptr) << Logged().right(2000).toStdString();
    CWnd* first = pane->GetResultsFrame();
    const int windows = Windows();
    QStringList titles;
    for (CFolder* row : list->GetFolderArray())
    {
        titles << row->GetValue(3).Q();
        EXPECT_EQ(row->GetValue(0).Left(3), "CS ") << "only the system collections were chosen";
        EXPECT_EQ(row->GetValueCount(), 16);
    }
    EXPECT_TRUE(titles.contains("CPU by interval")) << titles.join('|').toStdString();
    for (const QString& title : titles)
        EXPECT_TRUE(title.contains("CPU by", Qt::CaseInsensitive)) << title.toStdString();
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strGraph", ""), "CPU by");
    EXPECT_EQ(CVantrelPreferences::GetInt("CVantrelGRAPHSPane_m_iVK", 1), 0);

    // The next search lists in the same window.
    Type(*pane, kTitleEdit, "CPU by interval, interactive");
    Click(*pane, kSearchButton);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            CVantrelListView* shown = ResultsList(*pane);
            return shown && shown->GetFolderArray().size() == 1 &&
                   shown->GetFolderArray().front()->GetValue(3) == "CPU by interval, interactive work";
        },
        60000));
    EXPECT_EQ(pane->GetResultsFrame(), first);
    EXPECT_EQ(Windows(), windows);

    // With New results view a second window opens, and the box is off again.
    Click(*pane, kNewViewBox);
    Click(*pane, kSearchButton);
    ASSERT_TRUE(PumpUntil([&] { return Windows() == windows + 1 && pane->GetResultsFrame() != first; }, 60000));
    EXPECT_NE(ResultsList(*pane), nullptr);
    EXPECT_FALSE(Checked(*pane, kNewViewBox));
}

// With message bars for panes on, the refusal shows in the pane's own line and
// not in the main window's message bar.
TEST_F(GraphsPaneUserPathTest, WithPaneMessageBarsTheRefusalShowsInThePanesOwnLine)
{
    CVantrelPreferences::SetInt("PaneMsgBar", 1, FALSE);
    struct Restore
    {
        ~Restore() { CVantrelPreferences::SetInt("PaneMsgBar", 0, FALSE); }
    } restore;
    CVantrelGRAPHSPane* pane = ShowGraphsPane();
    ASSERT_NE(pane, nullptr);
    Type(*pane, kRequirementEdit, "abc");
    m_window->ClearMessageBarTexts();
    Click(*pane, kSearchButton);
    QWidget* line = Control(*pane, ID_MESSAGE_BAR);
    CString shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            pane->GetDlgItem(ID_MESSAGE_BAR)->GetWindowText(shown);
            return line->isVisible() && shown == "The requirement number must be digits only: abc";
        },
        15000))
        << shown.GetString();
    for (const CString& message : m_window->GetMessageBarTexts())
        EXPECT_EQ(message.Find("digits only"), -1) << message.GetString();
}

TEST_F(GraphsPaneUserPathTest, ResetSearchesTheCollectionsAndANumberThatIsNotAllDigitsIsRefused)
{
    CVantrelGRAPHSPane* pane = ShowGraphsPane();
    ASSERT_NE(pane, nullptr);
    Type(*pane, kRequirementEdit, "abc");
    m_window->ClearMessageBarTexts();
    Click(*pane, kSearchButton);
    const auto shown = [&](const CString& text)
    {
        for (const CString& message : m_window->GetMessageBarTexts())
            if (message.Find(text) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(PumpUntil([&] { return shown("The requirement number must be digits only: abc"); }, 15000));
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelGRAPHSPane_m_strSQRYVER", ""), "") << "nothing saved";
    EXPECT_EQ(pane->GetResultsFrame(), nullptr) << "no search ran";

    Type(*pane, kTitleEdit, "Disk");
    Click(*pane, kSUMOnlyBox);
    EXPECT_TRUE(Control(*pane, kCategoryEdit)->isVisible());
    Type(*pane, kCategoryEdit, "ODGXYZ");
    CString category;
    pane->GetDlgItem(kCategoryEdit)->GetWindowText(category);
    EXPECT_EQ(category, "ODGXY") << "the category takes five characters";
    Click(*pane, kResetButton);
    EXPECT_FALSE(Checked(*pane, kVKBox)) << "Reset leaves the job waits out";
    EXPECT_TRUE(Checked(*pane, kCSBox));
    EXPECT_TRUE(Checked(*pane, kSUMOnlyBox));
    EXPECT_FALSE(Control(*pane, kCategoryEdit)->isVisible());
    CString title;
    pane->GetDlgItem(kTitleEdit)->GetWindowText(title);
    EXPECT_TRUE(title.IsEmpty());
    EXPECT_TRUE(pane->GetDlgItem(kRequirementEdit)->GetWindowTextLength() == 0);
    EXPECT_NE(ResultsList(*pane), nullptr) << "Reset searches at once";
}
} // namespace
