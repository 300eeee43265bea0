// The properties of a system collection on the demo host through the real main window: the
// System page's configuration list in a sheet that holds the collection's record, its
// documentation button, the sheet the folder opens, the folder's copy and a graph-history
// library whose disk summary versions are no numbers.
#include "SysCollHostSuite.h"

#include "AppPropertySheet.h"
#include "AppWndTestSupport.h"
#include "CollectionPropertiesSheet.h"
#include "DocumentOpener.h"
#include "FolderTestSupport.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVHstCol.h"
#include "PumpUntil.h"
#include "SysCollResourceIds.h"
#include "VantrelPreferences.h"
#include "ZYVColInfoSheet.h"
#include "ZYVCollectionSheet.h"
#include "ZYVPageSystem.h"

#include <QtTest/QTest>

#include <algorithm>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace
{
// A properties sheet with only the System page, holding a collection's record (or none).
class SystemPageSheet : public CAppPropertySheet, public IZYVColInfoSheet
{
public:
    SystemPageSheet(CWnd* parent, CZYVColInfo* info)
        : CAppPropertySheet("System Collection Properties", parent, nullptr, 0, nullptr, CString(), nullptr),
          m_pInfo(info), m_page(nullptr)
    {
        m_strSystemName = info ? info->m_strSystem : CString();
        AddPages();
    }
    ~SystemPageSheet() override
    {
        if (GetSafeHwnd())
        {
            m_bClosing = TRUE;
            CPropertySheet::DestroyWindow();
        }
        if (const int index = GetPageIndex(&m_page); index >= 0)
            RemovePage(index);
    }
    void AddPages() override
    {
        if (GetPageIndex(&m_page) < 0)
            AddPropertyPage(&m_page, 0, "System");
        CAppPropertySheet::AddPages();
    }
    CZYVColInfo* GetColInfo() override { return m_pInfo; }

    CZYVColInfo* m_pInfo;
    CZYVPageSystem m_page;
};

class SysCollPropertiesHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        SetDocumentOpener(
            [this](const CString& target)
            {
                m_opened.push_back(target);
                return DWORD(0);
            });
    }
    void TearDown() override
    {
        SetDocumentOpener(nullptr);
        CloseSheets();
        SysCollHostSuite::TearDown();
    }
    void CloseSheets()
    {
        for (const auto& [handle, sheet] : SheetMap(m_window->GetOpenSheets()))
            if (IsWindow(handle))
                sheet->DestroyWindow();
        QCoreApplication::processEvents();
    }
    DemoCollectionRow NewestOf(const char* library)
    {
        for (const auto& row : DemoCollections())
            if (row.library == library)
                return row;
        return {};
    }
    // Opens the sheet on the main window and waits for its page to end its first refresh.
    bool Open(SystemPageSheet& sheet)
    {
        if (!sheet.OpenPropertySheet(m_window.get(), &m_window->GetOpenSheets()))
            return false;
        return PumpUntil([&] { return sheet.m_page.m_bInitDone; }, 20000);
    }
    static std::vector<CString> ListRows(CVirtualListCtrl& list)
    {
        std::vector<CString> rows;
        for (int i = 0; i < list.GetItemCount(); ++i)
            rows.push_back(list.GetItemText(i, 0) + "|" + list.GetItemText(i, 1) + "|" + list.GetItemText(i, 2));
        return rows;
    }
    static void Click(CZYVPageSystem& page, int id)
    {
        CWnd* control = page.GetDlgItem(id);
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control->GetWidget(), Qt::LeftButton, {}, control->GetWidget()->rect().center());
    }

    std::vector<CString> m_opened;
};

TEST_F(SysCollPropertiesHostTest, SystemPageListsTheConfigurationAndOpensTheReleasesDocumentation)
{
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    ASSERT_FALSE(newest.name.IsEmpty());
    CZYVColInfo info(m_window.get(), kSystem, newest.library, newest.name);
    ASSERT_TRUE(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
    auto* sheet = new SystemPageSheet(m_window.get(), &info);
    ASSERT_TRUE(Open(*sheet));
    CZYVPageSystem& page = sheet->m_page;
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetItemCount() > 0; }, 20000));

    ASSERT_EQ(page.m_list.CListCtrl::GetColumnCount(), 3);
    const std::vector<CString> rows = ListRows(page.m_list);
    // Description, value and key of every row; separators and headings have no value.
    const std::vector<CString> golden = {
        "System name|SIMHOST|S",
        "Version|V7R5M0|R",
        "Type-Model|41G-9009|3",
        "Serial number|78ABC12|6",
        "Frestel type|P9|PCRM",
        "Marketing model|Frestel S924|PCRM",
        "Energy management mode|nominal|PCRM",
        "Processor nominal frequency (GHz via PCRM)|3.900|PCRM",
        "Processor nominal frequency (GHz)|3.900|NF",
        "Processor minimum observed frequency (GHz)|3.500|PCRM",
        "Processor maximum observed frequency (GHz)|4.000|PCRM",
        "Commercial Processing Workload (CPW)|128000|PCRM",
        "Allow perf collection for other LPARs|No|CP",
        "Processor feature|EP5M|FP",
        "Interactive feature|4970|FI",
        "Physical processor model|10|HP",
        "Logical processor model|10|LP",
        "||",
        "Assigned processors cores|4|PU",
        "Installed processor count for physical machine|4|13",
        "Active processor count for physical machine|4|13",
        "Virtual processors|8|13",
        "Processor sharing/capped|Yes/No|SP",
        "Processor variable speed|Yes|SP",
        "Processor multitasking|System controlled|MT",
        "Processor folding supported|Yes|PF",
        "Partition accumulates processor firmware time|Yes|FT",
        "Interactive limit|100%|IL",
        "Interactive threshold|90%|IT",
        "||",
        "System ASP capacity|283 GB|11",
        "Hypervisor memory (MB)|1536|HM",
        "Primary partition|1|PP",
        "Partition ID|2|PN",
        "Partition count|3|PC",
        "Partition memory|64 GB|4 or PM",
        "On demand processor cores active|6|DP",
        "On demand processor cores available (if purchased)|2|DP",
        "On demand processor cores maximum|8|DP",
        "On demand memory available (if purchased)|16 GB|DM",
        "On demand memory maximum|64 GB|DM",
        "Perm 16 MB addresses remaining|8001|AP",
        "Temp 16 MB addresses remaining|9001|AT",
        "||",
        "System values||",
        " Performance adjustment|Adjustment at IPL and automatic adjustment|S1",
        " Dynamic priority scheduler|On|S2",
        " Dynamic priority adjustment|On|S3",
        "||",
        "Additional collection information||",
        " Communications data collected|Yes|5",
        " Internal data collected|Yes|CI",
        " Has inconsistent or missing intervals|No|DB",
        " Checksum protection on|No|12",
        " Short-lived task threshold|100|F1",
        " Short-lived thread threshold|50|F1",
        " Maximum SMT hardware threads (0 = no max)|8|HT",
        " Current number of secondary hardware threads per processor|7|TC",
        " Maximum number of secondary hardware threads per processor|7|TM",
        " Interval duration|15 minutes|IS",
        " LPAR usage counts|2|UP",
        " System usage limit|0|US",
        " System usage count|0|US",
        " PM agent data created|Y|XP",
        " Summary data created|N|XS",
    };
    EXPECT_EQ(rows, golden);

    CVantrelPreferences::SetString(CZYVPageSystem::kDocumentationSetting, "https://docs.test.example/host/", FALSE);
    struct Case
    {
        const char* release;
        const char* version;
    } cases[] = {{"740", "7.4"}, {"780", "7.5"}, {"750", "7.5"}, {"72", "7.4"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.release);
        info.m_strRelease = c.release;
        m_opened.clear();
        Click(page, IDC_ZYV_QAPMCONF_DOC);
        ASSERT_TRUE(PumpUntil([&] { return !m_opened.empty(); }, 10000));
        EXPECT_EQ(m_opened.front(), CString("https://docs.test.example/host/") + c.version +
                                        "?topic=files-collection-services-data-qapmconf");
    }
    CVantrelPreferences::SetString(CZYVPageSystem::kDocumentationSetting, CZYVPageSystem::kDefaultDocumentation,
                                   FALSE);
}

TEST_F(SysCollPropertiesHostTest, SystemPageWithoutARecordSaysSoAndListsNothing)
{
    auto* sheet = new SystemPageSheet(m_window.get(), nullptr);
    ASSERT_TRUE(Open(*sheet));
    EXPECT_EQ(sheet->m_page.m_list.GetItemCount(), 0);
    // F5 runs the sheet's refresh cycle on the page.
    QTest::keyClick(sheet->m_page.m_list.GetWidget(), Qt::Key_F5);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_page.m_strLastMessage == CZYVPageSystem::kNoColInfo; }, 10000))
        << sheet->m_page.m_strLastMessage.ToStdString();
    m_opened.clear();
    Click(sheet->m_page, IDC_ZYV_QAPMCONF_DOC);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(SysCollPropertiesHostTest, SystemPageKeepsAValueWithACommaWholeAndLeavesOutAnEmptySerialNumber)
{
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    CZYVColInfo info(m_window.get(), kSystem, newest.library, newest.name);
    ASSERT_TRUE(info.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
    info.m_strModel = "90,09";
    info.m_strSerialNumber.Empty();
    auto* sheet = new SystemPageSheet(m_window.get(), &info);
    ASSERT_TRUE(Open(*sheet));
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_page.m_list.GetItemCount() > 0; }, 20000));
    const std::vector<CString> rows = ListRows(sheet->m_page.m_list);
    EXPECT_NE(std::find(rows.begin(), rows.end(), CString("Type-Model|41G-90,09|3")), rows.end());
    for (const CString& row : rows)
        EXPECT_NE(row.Left(13), "Serial number") << row.ToStdString();
}

TEST_F(SysCollPropertiesHostTest, TheFolderOpensTheCollectionsPropertiesSheetOnTheMainWindow)
{
    CZYVCollectionSheet::Install();
    ProgramTestApp().m_pMainWnd = m_window.get();
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    auto folder = Folder(newest);
    EXPECT_EQ(folder->DisplayProperties(m_window.get()), 0);
    SheetMap& opened = *folder->GetOpenSheets();
    ASSERT_EQ(opened.size(), 1u);
    auto* sheet = dynamic_cast<CZYVCollectionSheet*>(opened.begin()->second);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->m_pDefinition->GetLibraryName(), newest.library);
    EXPECT_EQ(sheet->m_pDefinition->GetMemberName(), newest.name);
    EXPECT_EQ(sheet->m_pOwnerFolder, folder.get());
    EXPECT_TRUE(IsWindow(sheet->GetSafeHwnd()));
    // The System page, chosen by a click on its tab, lists the collection's configuration.
    ASSERT_GE(sheet->GetPageCount(), 3);
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_bInitDone; }, 20000));
    CTabCtrl* tabs = sheet->GetTabControl();
    ASSERT_NE(tabs, nullptr);
    auto* bar = qobject_cast<QTabBar*>(tabs->GetWidget());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->tabText(1), "System");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageSystem.m_list.GetItemCount() > 0; }, 20000));
    EXPECT_EQ(sheet->m_pageSystem.m_list.GetItemText(0, 0), "System name");
    EXPECT_EQ(sheet->m_pageSystem.m_list.GetItemText(0, 1), "SIMHOST");
    for (const auto& [handle, open] : SheetMap(opened))
        if (IsWindow(handle))
            open->DestroyWindow();
    QCoreApplication::processEvents();
    ProgramTestApp().m_pMainWnd = nullptr;
}

TEST_F(SysCollPropertiesHostTest, ACopiedFolderKeepsItsCollectionFlagsAndFilter)
{
    const DemoCollectionRow summarised = SummarisedCollection();
    struct Case
    {
        const char* name;
        bool sourceLoaded;
        const char* copiedType; // the host is read only for what the source did not know
    } cases[] = {{"loaded source", true, ""}, {"unloaded source", false, "41G"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto folder = Folder(summarised);
        folder->m_strProcessorType = "P10";
        folder->SetReleaseLevels("740", "740");
        folder->GetStatusText(summarised.flags, "740", FALSE, CString());
        folder->m_strVRMText = "V7R4M0";
        if (c.sourceLoaded)
        {
            ASSERT_TRUE(folder->m_colInfo.Load(CString(), CString(), CString(), CString(), CString(), CString(), true));
        }
        const CString filter = folder->GetReportVersionFilter();
        ASSERT_FALSE(filter.IsEmpty());

        CFolderZYVCol copy(*folder);
        EXPECT_EQ(copy.GetReportVersionFilter(), filter);
        ASSERT_NE(copy.GetZYVFlags(), nullptr);
        EXPECT_NE(copy.GetZYVFlags(), folder->GetZYVFlags()) << "the copy has a record of its own";
        EXPECT_EQ(copy.GetZYVFlags()->GetReportVersions(), folder->GetZYVFlags()->GetReportVersions());
        EXPECT_EQ(copy.m_strProcessorType, "P10");
        const CZYVColInfo& from = folder->m_colInfo;
        const CZYVColInfo& info = copy.m_colInfo;
        EXPECT_EQ(info.m_strLibrary, summarised.library);
        EXPECT_EQ(info.m_strMember, summarised.name);
        if (c.sourceLoaded)
        {
            EXPECT_EQ(info.m_strRelease, from.m_strRelease);
            EXPECT_EQ(info.m_strStart, from.m_strStart);
            EXPECT_EQ(info.m_strEnd, from.m_strEnd);
            EXPECT_EQ(info.m_strIntervalMinutes, from.m_strIntervalMinutes);
            EXPECT_EQ(info.m_strSystemName, from.m_strSystemName);
        }
        EXPECT_EQ(info.m_strType, c.copiedType);
    }
}
} // namespace
