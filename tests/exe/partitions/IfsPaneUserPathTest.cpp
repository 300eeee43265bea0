// The IFS links pane and the explorer's IFS folder on the real main window and the demo host:
// the pane's search shows the folder at the typed path, listed by the host; selecting the
// folder in the explorer puts its path into the pane.
#include "SystemPaneUserPath.h"

#include "FolderDQIFSRoot.h"
#include "FolderMakers.h"
#include "LinkSearch.h"
#include "Partitions.h"
#include "VantrelPreferences.h"
#include "VantrelWRKLNKPane.h"
#include "ViewerDialogSteps.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace
{
constexpr UINT kLinksCommand = 37081;

class IfsPaneUserPathTest : public SystemPaneUserPath
{
protected:
    void SetUp() override
    {
        SystemPaneUserPath::SetUp();
        InstallPartitions();
        CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/", TRUE);
        CVantrelPreferences::SetString(LinkSearchKeys::kSqlFilter, "", TRUE);
    }
    void TearDown() override
    {
        CFolderMakers::Register(FolderRole::FileSystemRoot, CString(), nullptr);
        SystemPaneUserPath::TearDown();
    }
};
} // namespace

TEST_F(IfsPaneUserPathTest, ThePanesSearchShowsTheIfsFolderAtItsPathAndTheFolderFillsThePane)
{
    const QString folder = s_host->IfsDirectory() + QStringLiteral("/home/lnkpane");
    ASSERT_TRUE(QDir().mkpath(folder + "/inner"));
    QFile file(folder + "/a.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    auto* pane = ShowPaneFromViewMenu<CVantrelWRKLNKPane>(kLinksCommand, &CVantrelAppWnd::m_LinksPane);
    ASSERT_NE(pane, nullptr);
    ChooseSystem(*pane);
    ASSERT_FALSE(HasFatalFailure());
    RetypeInto(*pane, IDC_LNKPANE_PATH, "/home/lnkpane/");
    Click(*pane, IDC_SYSPANE_SEARCH);
    // The directory's own row is the ".." row to /home/.
    EXPECT_EQ(ListedNames<CFolderDQIFSRoot>(0, 1, {"..", "a.txt", "inner"}), QStringList({"..", "a.txt", "inner"}));
    EXPECT_EQ(CVantrelPreferences::GetString(LinkSearchKeys::kPath, ""), "/home/lnkpane/");

    // The pane shows the path of the IFS folder selected in the explorer.
    RetypeInto(*pane, IDC_LNKPANE_PATH, "/elsewhere/");
    auto* tree = dynamic_cast<CVantrelTreeView*>(ExplorerWindows().front()->GetLeftPane());
    ASSERT_NE(tree, nullptr);
    QTreeWidget* widget = qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget());
    ASSERT_NE(widget, nullptr);
    QTreeWidgetItem* selected = widget->currentItem();
    ASSERT_NE(selected, nullptr);
    QTreeWidgetItem* other = widget->itemAbove(selected);
    ASSERT_NE(other, nullptr);
    const auto click = [&](QTreeWidgetItem* item)
    {
        widget->scrollToItem(item);
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier, widget->visualItemRect(item).center());
    };
    click(other);
    ASSERT_TRUE(PumpUntil([&] { return widget->currentItem() == other && !tree->IsBusy(); }, 30000));
    click(selected);
    EXPECT_TRUE(PumpUntil([&] { return Text(*pane, IDC_LNKPANE_PATH) == "/home/lnkpane/"; }, 30000))
        << Text(*pane, IDC_LNKPANE_PATH).GetString();
}
