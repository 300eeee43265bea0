// The saved reports' window on the real main window, by real events: the library filter
// pane's component "Reports (RS)" searched opens it, its tree's root menu
// sets and resets the reports directory, and images of a report double-clicked in its list
// open as thumbnails, twenty at most.
#include "ComponentWindowUserPath.h"

#include "DockingPaneClasses.h"
#include "FolderSavedReports.h"
#include "PopupChooser.h"
#include "ReportsListView.h"
#include "ReportsTreeView.h"
#include "Search.h"
#include "UiResourceIds.h"
#include "VantrelLibFilterPane.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelThumbnailSheet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

namespace
{
constexpr int kComponentsBox = 1208;
constexpr int kSearchButton = 7058;

class SavedReportsUserPathTest : public ComponentWindowUserPath<CReportsTreeView, CReportsListView>
{
protected:
    SavedReportsUserPathTest() : ComponentWindowUserPath(CFolderReports::kComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        // As the program's start: the pane class is there before the main window docks it.
        InstallSearch();
        ComponentWindowUserPath::SetUp();
        m_window->GetWidget()->resize(1280, 1000);
        m_folder = Folder("saved-reports");
        CVantrelPreferences::SetString("RGReportDir", m_folder, TRUE);
        CVantrelPreferences::SetString("CFolderReports_Filter", "", TRUE);
        // A report of 25 pictured sections.
        CString html = "<html><H3>Summary (VK) SIMHOST, VKDATA1 (Q001)<BR>";
        for (int i = 1; i <= 25; ++i)
        {
            const CString image = CString::Formatted("VantrelReport_A%d.jpg", i);
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(QColor(10 * i, 100, 200));
            ASSERT_TRUE(picture.save(CVantrelPaths::JoinPath(m_folder, image).Q(), "JPG"));
            html += CString::Formatted("<B>%d Section %d</B><img src=\"", i, i) + image + "\"><BR>";
        }
        QFile file(CVantrelPaths::JoinPath(m_folder, "VantrelReport_A.html").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.Q().toUtf8());
    }
    void TearDown() override
    {
        ComponentWindowUserPath::TearDown();
        RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strComponent", "Vorsker (VK)", TRUE);
        CVantrelPreferences::SetString("RGReportDir", "", TRUE);
    }
    CVantrelLibFilterPane* Pane() { return dynamic_cast<CVantrelLibFilterPane*>(m_window->GetFilterPane()); }
    QWidget* Control(int id)
    {
        CWnd* control = Pane() ? Pane()->GetDlgItem(id) : nullptr;
        return control ? control->GetWidget() : nullptr;
    }
    // The filter pane's component "Reports (RS)" chosen by a click and the keys, then its
    // Search clicked: the saved reports' window, its tree and list.
    void OpenFromFilterPane()
    {
        ASSERT_TRUE(PumpUntil([&] { return Pane() && Pane()->IsInitComplete() != FALSE; }, 15000));
        auto* combo = qobject_cast<QComboBox*>(Control(kComponentsBox));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText("Reports (RS)");
        ASSERT_GE(index, 0);
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
        QAbstractItemView* entries = combo->view();
        ASSERT_TRUE(PumpUntil([&] { return entries->isVisible(); }, 5000)) << "the list opens";
        for (int moves = 0; entries->currentIndex().row() != index && moves < combo->count(); ++moves)
            QTest::keyClick(entries, entries->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(entries, Qt::Key_Return);
        ASSERT_TRUE(PumpUntil([&] { return !entries->isVisible(); }, 5000)) << "the list closes";
        QWidget* search = Control(kSearchButton);
        ASSERT_NE(search, nullptr);
        QTest::mouseClick(search, Qt::LeftButton, Qt::NoModifier, search->rect().center());
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(kSystem, m_iComponentType) != nullptr; }, 15000))
            << Logged().right(1500).toStdString();
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, m_iComponentType));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CReportsTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CReportsListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr) << "the saved reports' own tree";
        ASSERT_NE(m_list, nullptr) << "the saved reports' own list";
        m_frame->MoveWindow(0, 0, 1200, 800);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && !m_tree->IsBusy(); }, 15000));
    }
    static CString Folder(const char* name)
    {
        const CString folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/" + name);
        QDir(folder.Q()).removeRecursively();
        QDir().mkpath(folder.Q());
        return folder;
    }
    // Types the text into the next input dialog and presses OK, from a timer that also runs
    // inside the menu's and the dialog's own loops.
    static void AnswerInput(const CString& text)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, text]
                         {
                             for (QWidget* widget : QApplication::topLevelWidgets())
                                 if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                     dialog && widget->isVisible() && dialog->m_bInitDone)
                                 {
                                     poll->stop();
                                     poll->deleteLater();
                                     dialog->SetDlgItemText(IDC_VALUE, text);
                                     QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                                     QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                     return;
                                 }
                         });
        poll->start();
    }
    // The root's command from its menu, opened by a right click on it.
    void ChooseOnRoot(UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickTreeItem({CReportsTreeView::kRootText});
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 30000)) << command;
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    CString Caption() const
    {
        CString caption;
        m_frame->GetWindowText(caption);
        return caption;
    }
    bool Shown(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }

    CString m_folder;
};
} // namespace

TEST_F(SavedReportsUserPathTest, TheRootsMenuSetsTheLocationWithoutTrailingSeparatorsRefusesBlanksAndResets)
{
    OpenFromFilterPane();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(TreeWidget()->topLevelItem(0)->text(0), CReportsTreeView::kRootText);
    m_frame->SetWindowText("Reports - old");
    const CString other = Folder("other-reports");
    AnswerInput(other + "\\\\  ");
    ChooseOnRoot(CFolderReports::kSetLocation);
    ASSERT_TRUE(PumpUntil([&] { return CVantrelPreferences::GetString("RGReportDir", "") == other; }))
        << CVantrelPreferences::GetString("RGReportDir", "").GetString();
    EXPECT_EQ(Caption(), "Reports - " + other) << "the part before the first dash and the new location";
    auto* root = m_tree->GetReportsRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_strDirectory, other);

    // Only blanks: refused, nothing changes.
    AnswerInput("   ");
    ChooseOnRoot(CFolderReports::kSetLocation);
    EXPECT_TRUE(PumpUntil([&] { return Shown("The location cannot be set to blank"); }));
    EXPECT_EQ(CVantrelPreferences::GetString("RGReportDir", ""), other);

    // A caption without a dash gets the location appended; reset gives the default back.
    m_frame->SetWindowText("Reports");
    ChooseOnRoot(CFolderReports::kResetLocation);
    ASSERT_TRUE(PumpUntil([&]
                          { return CVantrelPreferences::GetString("RGReportDir", "") == CFolderReports::kDefaultLocation; }));
    EXPECT_EQ(Caption(), CString("Reports - ") + CFolderReports::kDefaultLocation);
}

TEST_F(SavedReportsUserPathTest, TwentyFiveImagesSelectedAndDoubleClickedOpenTwentyThumbnails)
{
    OpenFromFilterPane();
    if (HasFatalFailure())
        return;
    const QString root = CReportsTreeView::kRootText;
    Open({root});
    ASSERT_TRUE(PumpUntil([&] { return Find({root, "VantrelReport_A.html"}) != nullptr; }, 30000));
    Open({root, "VantrelReport_A.html"}, false);
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().size() == 25 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(",").toStdString();
    CListCtrl& list = m_list->GetListCtrl();
    ListRowMouse::ClickRow(list, 0);
    ListRowMouse::ClickRow(list, 24, Qt::ShiftModifier);
    ASSERT_EQ(list.GetSelectedCount(), 25u);
    ListCtrlView* table = ListRowMouse::Table(list);
    ASSERT_NE(table, nullptr);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, ListRowMouse::RowCenter(list, 24));
    CVantrelThumbnailSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* shown = dynamic_cast<CVantrelThumbnailSheet*>(CWnd::FromWidget(widget));
                    shown && widget->isVisible())
                    sheet = shown;
            return sheet != nullptr;
        },
        30000));
    EXPECT_EQ(list.GetSelectedCount(), 25u) << "the double click keeps the selection";
    ASSERT_EQ(sheet->m_vecReportImages.size(), 20u);
    EXPECT_EQ(sheet->m_vecPages.size(), 20u);
    EXPECT_EQ(sheet->m_vecReportImages.front().GetFileName(), "VantrelReport_A1.jpg");
    EXPECT_EQ(sheet->m_vecReportImages.back().GetFileName(), "VantrelReport_A20.jpg");
    EXPECT_EQ(sheet->m_vecReportImages.front().GetFolder(), m_folder);
    sheet->DestroyWindow();
}
