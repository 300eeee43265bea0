// A system collection's properties sheet reached by a user's clicks on the real main window
// and the demo host: the connection row opens the components dialog, the system collections
// are launched, the collector's library is opened, and a collection row's right click ->
// Properties opens the sheet whose General page shows the host's values of that collection.
#include "ComponentWindowUserPath.h"

#include "AppPropertySheet.h"
#include "FolderCollection.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "ListRowMouse.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "ZYVCollectionSheet.h"
#include "ZYVColInfo.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace
{
class SysCollSheetUserPathTest : public ComponentWindowUserPath<CZYVTreeView, CZYVListView>
{
protected:
    SysCollSheetUserPathTest() : ComponentWindowUserPath(5) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallSysColl();
        ResetSysCollFilters(kSystem);
        CFolderCollection::FreeMenuCache();
    }
    void TearDown() override
    {
        for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
            sheet->DestroyWindow();
        QCoreApplication::processEvents();
        ComponentWindowUserPath::TearDown();
    }
    static CString ControlText(CWnd& page, int id)
    {
        CString text;
        if (CWnd* control = page.GetDlgItem(id))
            control->GetWindowText(text);
        return text;
    }
};

TEST_F(SysCollSheetUserPathTest, PropertiesFromACollectionsRightClickShowTheHostsValuesOnItsGeneralPage)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    Open({"Zyvanth", "Libraries", "Qpfrdata"});
    CFolderZYVCol* collection = nullptr;
    int listRow = -1;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (!dynamic_cast<CFolderZYVLib*>(m_list->GetCurrentFolder()) || m_list->IsListBusy())
                return false;
            const auto& shown = m_list->GetFolderArray();
            for (size_t i = 0; i < shown.size() && !collection; ++i)
                if ((collection = dynamic_cast<CFolderZYVCol*>(shown[i])))
                    listRow = static_cast<int>(i);
            return collection != nullptr;
        },
        60000));
    const CString name = collection->m_strCollectionName;

    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    RightClickRow(listRow);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 15000));
    EXPECT_TRUE(states.enabled[ID_FOLDER_PROPERTIES]);

    CZYVCollectionSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CZYVCollectionSheet*>(open))
                    sheet = found;
            return sheet && sheet->m_pageGeneral.m_bInitDone;
        },
        30000))
        << Logged().right(2000).toStdString();
    EXPECT_EQ(sheet->m_pZYVDefinition->GetMemberName(), name);
    EXPECT_NE(sheet->GetCaptionText().Find("/" + name + " Properties"), -1);

    // The host's own record of the collection, read apart from the sheet.
    CZYVColInfo host(m_window.get(), kSystem, "QPFRDATA", name);
    ASSERT_TRUE(host.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
    CZYVPageGen& general = sheet->m_pageGeneral;
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_SYSTEM), host.m_strSystemName);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_VERSION), host.m_strVersion);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_START), host.m_strStart);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_INTERVAL), host.m_strIntervalMinutes);
    EXPECT_FALSE(host.m_strSystemName.IsEmpty());

    // A click on the Disk units tab lists the collection's disk units.
    auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(bar, nullptr);
    int disks = -1;
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == "Disk units")
            disks = i;
    ASSERT_GE(disks, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(disks).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageDisks.m_list.GetItemCount() > 0; }, 30000));
}
} // namespace
