// The user's way to a disk-collection report on the real main window and the demo host, by
// real events only: the connection list's row opens the components dialog, its disk
// collections row is launched, the tree is opened down to the collector's library, whose
// list shows the running collection active, and a catalogue report chosen from a
// collection's menu in the list opens in a data viewer with the host's rows.
#include "ComponentWindowUserPath.h"

#include "Disk.h"
#include "FolderQuexilCol.h"
#include "FolderQuexilLib.h"
#include "PopupChooser.h"
#include "QuexilListView.h"
#include "QuexilTreeView.h"
#include "VantrelDataView.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"

#include <algorithm>

namespace
{
constexpr int kDiskType = 7;

class DiskUserPathTest : public ComponentWindowUserPath<CQuexilTreeView, CQuexilListView>
{
protected:
    DiskUserPathTest() : ComponentWindowUserPath(kDiskType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallDisk();
        CVantrelPreferences::SetString(CString("CVantrelLibFilterPane_m_strColn_QX_") + kSystem, "*ALL", TRUE);
        CFolderCollection::FreeMenuCache();
    }
    // The log's lines that name the text.
    QString LoggedLines(const QString& text) const
    {
        QStringList lines;
        for (const QString& line : Logged().split(QLatin1Char('\n')))
            if (line.contains(text))
                lines << line;
        return lines.join(QLatin1Char('\n')).right(3000);
    }
};
} // namespace

TEST_F(DiskUserPathTest, ACatalogueReportOfTheRunningDiskCollectionOpensWithTheHostsRows)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;

    // Quexil, its libraries and definitions, the collector's library.
    ASSERT_NE(Find({"Quexil"}), nullptr);
    Open({"Quexil"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Quexil", "Definitions"}) != nullptr; }, 30000));
    Open({"Quexil", "Libraries"});
    Open({"Quexil", "Libraries", "Qxdisk"});

    std::vector<CFolderQuexilCol*> collections;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            collections.clear();
            if (!dynamic_cast<CFolderQuexilLib*>(m_list->GetCurrentFolder()))
                return false;
            for (CFolder* folder : m_list->GetFolderArray())
                if (auto* collection = dynamic_cast<CFolderQuexilCol*>(folder))
                    collections.push_back(collection);
            return !collections.empty() && !m_list->IsListBusy();
        },
        60000))
        << "list folder "
        << (m_list->GetCurrentFolder() ? m_list->GetCurrentFolder()->GetValue(0).ToStdString() : "none") << "\n"
        << LoggedLines("QZKMQXGRI9").toStdString();
    CFolderQuexilCol* running = nullptr;
    for (CFolderQuexilCol* collection : collections)
        if (collection->IsActive())
            running = collection;
    ASSERT_NE(running, nullptr) << "the demo's running disk collection is listed active";
    EXPECT_EQ(running->GetValueByName("STATUS").Left(15), "Active (RUN) - ");
    EXPECT_EQ(running->GetValueByName("CALLJOB").Left(14), "Qpyqxcol/Qsys/");

    // A catalogue report from the running collection's menu in the list.
    UINT report = 0;
    CVantrelSQLChildWnd* window = OpenFirstCatalogueReport(running, report);
    ASSERT_NE(window, nullptr);
    CVantrelDataView* view = window->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_iComponentType, kDiskType);
    EXPECT_EQ(view->GetDefinition()->m_strCollectionName, running->m_strCollectionName);
    EXPECT_GT(Model(*view)->rowCount(), 0);
}
