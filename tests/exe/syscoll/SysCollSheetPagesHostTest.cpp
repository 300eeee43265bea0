// The pages of a system collection's properties sheet on the demo host through the real
// main window: which pages a collection gets and in what order, the General page's values
// and optional files, the Disk units and Pools lists against the host's own rows, and the
// sheet's bookmark and dump.
#include "SysCollHostSuite.h"

#include "AppPropertySheet.h"
#include "AppWndTestSupport.h"
#include "FolderZYVColFlags.h"
#include "ODBCDataManager.h"
#include "ODBCConnection.h"
#include "PumpUntil.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "ZYVCollectionSheet.h"
#include "ZYVDataDefinition.h"
#include "ZYVPageGen.h"

#include <QtTest/QTest>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
class SysCollSheetPagesHostTest : public SysCollHostSuite
{
protected:
    static void SetUpTestSuite() { StartDemoHost(QString()); }
    void SetUp() override
    {
        SysCollHostSuite::SetUp();
        CZYVCollectionSheet::Install();
        ProgramTestApp().m_pMainWnd = m_window.get();
    }
    void TearDown() override
    {
        for (const auto& [handle, sheet] : SheetMap(m_window->GetOpenSheets()))
            if (IsWindow(handle))
                sheet->DestroyWindow();
        QCoreApplication::processEvents();
        ProgramTestApp().m_pMainWnd = nullptr;
        SysCollHostSuite::TearDown();
    }
    DemoCollectionRow NewestOf(const char* library)
    {
        for (const auto& row : DemoCollections())
            if (row.library == library)
                return row;
        return {};
    }
    // A collection's definition as its folder makes it.
    std::unique_ptr<CZYVDataDefinition> DefinitionOf(const DemoCollectionRow& row)
    {
        auto folder = Folder(row);
        folder->RefreshFlags(row.flags);
        std::unique_ptr<CVantrelQueryDefinition> made(folder->CreateDefinition());
        return std::make_unique<CZYVDataDefinition>(dynamic_cast<CZYVDataDefinition*>(made.get()));
    }
    CZYVCollectionSheet* OpenSheet(CZYVDataDefinition* definition)
    {
        auto* sheet = new CZYVCollectionSheet(m_window.get(), definition);
        if (!sheet->OpenPropertySheet(m_window.get(), &m_window->GetOpenSheets()))
            return nullptr;
        return sheet;
    }
    static QStringList Tabs(CZYVCollectionSheet* sheet)
    {
        QStringList tabs;
        auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
        for (int i = 0; bar && i < bar->count(); ++i)
            tabs << bar->tabText(i);
        return tabs;
    }
    static void ClickTab(CZYVCollectionSheet* sheet, const QString& text)
    {
        auto* bar = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
        ASSERT_NE(bar, nullptr);
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == text)
            {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        FAIL() << "no tab " << text.toStdString();
    }
    static CString ControlText(CWnd& page, int id)
    {
        CWnd* control = page.GetDlgItem(id);
        CString text;
        if (control)
            control->GetWindowText(text);
        return text;
    }
    // Whether the main window's message bar showed the text since its first texts.
    bool Said(const CString& text, size_t first) const
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::any_of(texts.begin() + static_cast<std::ptrdiff_t>(std::min(first, texts.size())), texts.end(),
                           [&text](const CString& shown) { return shown == text; });
    }
    // The rows the host gives for a page's report over the collection.
    int HostCount(const CString& select, const DemoCollectionRow& row)
    {
        const LookupRows rows =
            Query("SELECT COUNT(*) AS N FROM (" + select + " FROM " + row.library + "/" +
                  (select.Find("DSARM") >= 0 ? CString("QAPMDISK") : CString("QAPMPOOLB")) + " (" + row.name + ")) X");
        return rows.rows.empty() ? -1 : TextToInt(CString(rows.Value(0, "N")).Trim());
    }
};

TEST(SysCollGeneralPageFiles, TheFilterNamesAFileByItsNumberBetweenABlankAndACommaOrParenthesis)
{
    struct Case
    {
        const char* filter;
        std::vector<CString> files;
    } cases[] = {
        {"AND SQRYVER IN (0, 10, 14)", {"QAPMXSTGV", "QAPMXSTGD"}},
        {"AND SQRYVER IN (0, 140, 100)", {}},
        {"AND SQRYVER IN (0,10,14)", {}},
        {"AND SQRYVER IN (0, 61)", {"QAPMHTTPD"}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.filter);
        std::vector<CString> files;
        for (const CZYVPageGen::OptionalFile* file : CZYVPageGen::FilesOfFilter(c.filter))
            files.push_back(file->file);
        EXPECT_EQ(files, c.files);
    }
}

TEST_F(SysCollSheetPagesHostTest, ANewestCollectionsSheetShowsItsPagesInOrderWithTheHostsValuesAndRows)
{
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    ASSERT_FALSE(newest.name.IsEmpty());
    std::unique_ptr<CZYVDataDefinition> definition = DefinitionOf(newest);
    CZYVCollectionSheet* sheet = OpenSheet(definition.get());
    ASSERT_NE(sheet, nullptr);

    QStringList expected = {"General", "System"};
    if (TextToInt(definition->GetReportVRM()) >= 730)
        expected << "Pools";
    if (sheet->HasDiskUnits())
        expected << "Disk units";
    expected << "Wait buckets" << "Situations";
    EXPECT_EQ(Tabs(sheet), expected);
    ASSERT_TRUE(expected.contains("Disk units")) << definition->m_strCollectionText.ToStdString();
    EXPECT_FALSE(sheet->m_bRefreshOnActivate) << "the record has its start";
    EXPECT_EQ(sheet->GetCaptionText(), "CS QPFRDATA/" + newest.name + " Properties - " + CString(kSystem));

    // General: the record's values and the collection's member text.
    CZYVPageGen& general = sheet->m_pageGeneral;
    ASSERT_TRUE(PumpUntil([&] { return general.m_bInitDone; }, 20000));
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_SYSTEM), "SIMHOST");
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_VERSION), sheet->m_colInfo.m_strVersion);
    EXPECT_FALSE(ControlText(general, IDC_ZYV_GEN_START).IsEmpty());
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_START), sheet->m_colInfo.m_strStart);
    EXPECT_EQ(ControlText(general, IDC_ZYV_GEN_INTERVAL), sheet->m_colInfo.m_strIntervalMinutes);
    EXPECT_EQ(general.m_list.GetItemCount(),
              static_cast<int>(CZYVPageGen::FilesOfFilter(definition->GetReportVersionFilter()).size()));

    // Disk units and Pools: the lists hold as many rows as the host's own SELECTs.
    struct PageCase
    {
        QString tab;
        CZYVPageCatalogReport* page;
        CString select;
    } pages[] = {
        {"Disk units", &sheet->m_pageDisks, "SELECT DISTINCT DSARM, DSASP, DSTYPE, DSMDLN, DMFLAG, DSPS, DSRDT"},
        {"Pools", &sheet->m_pagePool, "SELECT DISTINCT POOL, PONAME"},
    };
    for (const PageCase& c : pages)
    {
        if (!expected.contains(c.tab))
            continue;
        SCOPED_TRACE(c.tab.toStdString());
        ClickTab(sheet, c.tab);
        const int hostRows = HostCount(c.select, newest);
        ASSERT_GT(hostRows, 0);
        ASSERT_TRUE(PumpUntil([&] { return c.page->m_list.GetItemCount() == hostRows; }, 30000))
            << c.page->m_list.GetItemCount() << " rows of " << hostRows;
        EXPECT_NE(c.page->GetReportDefinition()->m_strSQL.Find(newest.name), -1);
    }

    // Bookmark and dump name the collection and the active page.
    const int active = sheet->GetActiveIndex();
    EXPECT_EQ(sheet->GetBookmarkText(), "vantrel:///viewinfo1[type=CZYVPropertiesSheet,sys=" + CString(kSystem) +
                                            ",comp=CS,lib=QPFRDATA,col=" + newest.name +
                                            ",page=" + IntToString(active) + ",summarized=0,vrm=" +
                                            definition->GetReportVRM() + "]");
    const CString dump = sheet->DumpViewInfo();
    EXPECT_EQ(dump.Left(21), "CZYVPropertiesSheet\r\n");
    const CString tail = "<page=" + IntToString(active) + ">*;\r\n";
    EXPECT_EQ(dump.Right(tail.GetLength()), tail);
    EXPECT_NE(dump.Find(definition->GetMemberName()), -1);
}

TEST_F(SysCollSheetPagesHostTest, ADiskUnitsPageWhoseServerJobEndedMakesItsReportAgainAndReconnects)
{
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    ASSERT_FALSE(newest.name.IsEmpty());
    std::unique_ptr<CZYVDataDefinition> definition = DefinitionOf(newest);
    CZYVCollectionSheet* sheet = OpenSheet(definition.get());
    ASSERT_NE(sheet, nullptr);
    CZYVPageDisks& page = sheet->m_pageDisks;
    const int hostRows = HostCount("SELECT DISTINCT DSARM, DSASP, DSTYPE, DSMDLN, DMFLAG, DSPS, DSRDT", newest);
    ASSERT_GT(hostRows, 0);
    ClickTab(sheet, "Disk units");
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetItemCount() == hostRows; }, 30000));
    ASSERT_NE(page.m_pDataManager, nullptr);
    ASSERT_NE(page.m_pDataManager->GetConnection(), nullptr);
    const CString job = page.m_pDataManager->GetConnection()->m_strJobName;
    ASSERT_EQ(Control("endjob " + job.ToStdString()), "ok");

    // The sheet's refresh makes the page's report again and runs it on a connection that works.
    // The new definition and manager are made while the old ones still live.
    const CZYVDataDefinition* firstDefinition = page.GetReportDefinition();
    const CODBCDataManager* firstManager = page.m_pDataManager;
    ResetHostStatements();
    ASSERT_TRUE(sheet->RefreshActivePage());
    EXPECT_NE(page.GetReportDefinition(), firstDefinition);
    EXPECT_NE(page.m_pDataManager, firstManager);
    auto ranAgain = [&]
    {
        for (const CString& statement : HostStatements())
            if (statement.Find("DSARM") >= 0 && statement.Find(newest.name) >= 0)
                return true;
        return false;
    };
    ASSERT_TRUE(PumpUntil([&] { return ranAgain() && page.m_list.GetItemCount() == hostRows; }, 30000))
        << page.m_list.GetItemCount() << " rows of " << hostRows << "\n" << Logged().right(2000).toStdString();
    ASSERT_NE(page.m_pDataManager->GetConnection(), nullptr);
    EXPECT_NE(page.m_pDataManager->GetConnection()->m_strJobName, job);
    EXPECT_NE(page.GetReportDefinition()->m_strSQL.Find(newest.name), -1);
}

TEST_F(SysCollSheetPagesHostTest, WithoutTheirCatalogueReportsDiskUnitsAndPoolsSaySoAndListNothing)
{
    AnswerCatalogue(
        [](bool graphs, const CReportCatalogFilter& filter)
        {
            const bool pageReport = filter.m_strReportID == "1003" || filter.m_strReportID == "1004";
            return !graphs && filter.m_strCategory == "COL" && pageReport ? std::make_shared<const CReportCatalogList>()
                                                                          : CReportCatalogListPtr();
        });
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    ASSERT_FALSE(newest.name.IsEmpty());
    std::unique_ptr<CZYVDataDefinition> definition = DefinitionOf(newest);
    definition->SetReportOSVRM("730");
    CZYVCollectionSheet* sheet = OpenSheet(definition.get());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(Tabs(sheet).contains("Pools") && Tabs(sheet).contains("Disk units"))
        << Tabs(sheet).join(",").toStdString();
    for (CZYVPageCatalogReport* page : {static_cast<CZYVPageCatalogReport*>(&sheet->m_pagePool),
                                        static_cast<CZYVPageCatalogReport*>(&sheet->m_pageDisks)})
    {
        const QString tab = page == &sheet->m_pagePool ? "Pools" : "Disk units";
        SCOPED_TRACE(tab.toStdString());
        const size_t before = m_window->GetMessageBarTexts().size();
        ClickTab(sheet, tab);
        // A page whose first fill fails says so in the main window's message bar.
        ASSERT_TRUE(PumpUntil([&] { return Said(CZYVPageCatalogReport::kNoStatement, before); }, 20000));
        EXPECT_EQ(page->GetReportDefinition(), nullptr);
        EXPECT_EQ(page->m_list.GetItemCount(), 0);
    }
}

TEST_F(SysCollSheetPagesHostTest, ReleaseAndManagementModeDecideThePages)
{
    const DemoCollectionRow newest = NewestOf("QPFRDATA");
    ASSERT_FALSE(newest.name.IsEmpty());
    struct Case
    {
        const char* name;
        BOOL mgtCol;
        int running;
        bool summarized;
        bool pools;
        bool rest;
        const char* release = nullptr; // the collection's own unless set
    } cases[] = {
        {"database collection", FALSE, 0, true, true, true},
        {"management object", TRUE, 0, false, false, false},
        {"running management object", TRUE, 1, false, true, true},
        {"release 720", FALSE, 0, false, false, true, "720"},
        {"release 730", FALSE, 0, false, true, true, "730"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZYVDataDefinition> definition = DefinitionOf(newest);
        definition->m_bMgtCol = c.mgtCol;
        definition->SetRealTime(c.running);
        definition->m_bSummarized = c.summarized;
        if (c.release)
            definition->SetReportOSVRM(c.release);
        CZYVCollectionSheet* sheet = OpenSheet(definition.get());
        ASSERT_NE(sheet, nullptr);
        QStringList tabs = Tabs(sheet);
        EXPECT_EQ(tabs.front() == "Management collection", !c.rest);
        if (!c.rest)
            tabs.removeFirst();
        EXPECT_EQ(tabs.mid(0, 2), (QStringList{"General", "System"}));
        EXPECT_EQ(tabs.contains("Pools"), c.pools && TextToInt(definition->GetReportVRM()) >= 730);
        EXPECT_EQ(tabs.contains("Situations"), c.rest);
        EXPECT_EQ(tabs.contains("Wait buckets"), c.rest);
        if (c.rest)
        {
            EXPECT_EQ(tabs.indexOf("Wait buckets") + 1, tabs.indexOf("Situations"));
        }
        EXPECT_NE(sheet->GetBookmarkText().Find(c.summarized ? ",summarized=1," : ",summarized=0,"), -1);
        sheet->DestroyWindow();
        QCoreApplication::processEvents();
    }
}

TEST_F(SysCollSheetPagesHostTest, AManagementObjectsPagesShowItsAttributesCategoriesAndText)
{
    CZYVDataDefinition definition(kSystem, "PERFLIB", "QAPMCONF", "Q020000000");
    definition.m_bMgtCol = TRUE;
    CZYVCollectionSheet* sheet = OpenSheet(&definition);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_bRefreshOnActivate) << "no database files: the record has no start";
    EXPECT_EQ(Tabs(sheet), (QStringList{"Management collection", "General", "System"}));
    CZYVPageMgtCol& page = sheet->m_pageMgtCol;
    ASSERT_TRUE(PumpUntil([&] { return page.m_bInitDone; }, 20000));

    // The object's attributes as the host keeps them.
    const LookupRows text =
        Query("SELECT OBJTEXT FROM TABLE(QSYS2/OBJECT_STATISTICS('PERFLIB', 'MGTCOL', 'Q020000000')) X");
    ASSERT_EQ(text.rows.size(), 1u);
    EXPECT_EQ(ControlText(page, IDC_ZYV_MGT_TEXT), CString(text.Value(0, "OBJTEXT")).Trim());
    EXPECT_EQ(ControlText(page, IDC_ZYV_MGT_RETENTION), "Permanent");
    EXPECT_EQ(ControlText(page, IDC_ZYV_MGT_INTERVAL), "900 seconds");
    EXPECT_EQ(ControlText(page, IDC_ZYV_MGT_RUNNING), "No");
    // In 1024 steps, with the exact bytes the host keeps for the object (its 24,576 kilobytes).
    const LookupRows size =
        Query("SELECT OBJSIZE FROM TABLE(QSYS2/OBJECT_STATISTICS('PERFLIB', 'MGTCOL', 'Q020000000')) X");
    ASSERT_EQ(size.rows.size(), 1u);
    ASSERT_EQ(CString(size.Value(0, "OBJSIZE")).Trim(), "24576000");
    EXPECT_EQ(ControlText(page, IDC_ZYV_MGT_SIZE), "23.438 MB   (24,576,000 bytes)");

    // One row per category; as many period column pairs as the longest category has, and
    // the pool category, collected in three periods only, leaves the later cells empty.
    CVirtualListCtrl& list = page.m_list;
    ASSERT_EQ(list.GetItemCount(), 4);
    ASSERT_EQ(list.CListCtrl::GetColumnCount(), 2 + 2 * 8);
    int pool = -1;
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (list.GetItemText(row, 0) == "*POOL")
            pool = row;
    ASSERT_GE(pool, 0);
    EXPECT_EQ(list.GetItemText(pool, 1), "Memory pool");
    EXPECT_EQ(list.GetItemText(pool, 2), "900");
    EXPECT_NE(list.GetItemText(pool, 7).Find(" - "), -1);
    for (int column = 8; column < 18; ++column)
        EXPECT_TRUE(list.GetItemText(pool, column).IsEmpty()) << column;
    EXPECT_EQ(list.GetItemText(0, 0), "*SYSLVL");
    EXPECT_EQ(list.GetItemText(0, 1), "System-level data");
    EXPECT_NE(list.GetItemText(0, 17).Find(" - "), -1);

    // General, chosen by its tab, shows the object's text too.
    ClickTab(sheet, "General");
    ASSERT_TRUE(PumpUntil([&] { return sheet->m_pageGeneral.m_bInitDone; }, 20000));
    EXPECT_EQ(ControlText(sheet->m_pageGeneral, IDC_ZYV_GEN_DESCRIPTION), CString(text.Value(0, "OBJTEXT")).Trim());
}

TEST_F(SysCollSheetPagesHostTest, AManagementObjectOfASystemWithoutAConnectionSaysSoAndShowsNothing)
{
    CZYVDataDefinition definition("NOSUCHSYS", "PERFLIB", "QAPMCONF", "Q020000000");
    definition.m_bMgtCol = TRUE;
    CZYVCollectionSheet* sheet = OpenSheet(&definition);
    ASSERT_NE(sheet, nullptr);
    CZYVPageMgtCol& page = sheet->m_pageMgtCol;
    ASSERT_TRUE(PumpUntil([&] { return Said("No connection", 0); }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_FALSE(page.DoInit());
    EXPECT_TRUE(ControlText(page, IDC_ZYV_MGT_TEXT).IsEmpty());
    EXPECT_TRUE(ControlText(page, IDC_ZYV_MGT_SIZE).IsEmpty());
    EXPECT_EQ(page.m_list.GetItemCount(), 0);
}

TEST(SysCollManagementCategories, KnownKeywordsHaveTheirDescriptionAndOthersNone)
{
    EXPECT_EQ(CZYVPageMgtCol::GetCategoryDescription("*JOBMI"), "Jobs (MI tasks and threads)");
    EXPECT_EQ(CZYVPageMgtCol::GetCategoryDescription("*TKV"), "Teskvar Application Server");
    EXPECT_EQ(CZYVPageMgtCol::GetCategoryDescription("*NEWCAT"), "");
    EXPECT_EQ(CZYVPageMgtCol::GetCategoryDescription(""), "");
}
} // namespace
