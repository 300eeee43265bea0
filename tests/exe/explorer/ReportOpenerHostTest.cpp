// Catalogue reports opened from the explorer list on the demo host with the seeded system
// collection catalogue and a real main window: two system collections combined into one
// report after the question, the refusal of collections of two component types, a missing
// entry, and a report that really opens in the main window's data viewer.
#include "AppHostSuite.h"
#include "AppWndTestSupport.h"
#include "ExplorerReportHostDouble.h"
#include "ExplorerReportOpener.h"

#include "../frames/FrameTestSupport.h"
#include "CMDIClientWnd.h"
#include "FramesResourceIds.h"
#include "NextModalDialog.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TestComponentCS.h"
#include "VantrelConfirmDlg.h"
#include "VantrelQueryDefinition.h"
#include "VantrelDataView.h"
#include "VantrelSQLChildWnd.h"
#include "ReportWindowClasses.h"

#include <gtest/gtest.h>

namespace
{
class HostCollection : public TestCSCollection
{
public:
    HostCollection(const CString& library, const CString& name, const CString& start, const CString& end,
                   int componentType)
        : TestCSCollection(nullptr, library, name)
    {
        SetComponentType(componentType, CString());
        SetSystemName("simhost", CString());
        SetReleaseLevels("750", "750");
        m_strCollectionStart = start;
        m_strCollectionEnd = end;
    }
};

// A copy of what a posted definition carried.
struct Opened
{
    std::vector<CString> collections;
    CString start;
    CString end;
    int menuId = 0;
    int reportType = 0;
    bool graph = false;
};

class ReportOpenerHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ProgramTestApp();
        AppHostSuite::SetUp();
        InstallReportDefinitions();
        RegisterSQLChildWindowClass();
        CReportCatalog::Install();
        CFolderCollection::FreeMenuCache();
        m_names = CollectionNames();
        ASSERT_GE(m_names.size(), 2u);
        m_viewer = std::make_unique<TestMainFrame>(0);
        ASSERT_TRUE(m_viewer->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_viewer->m_onReport = [this](CVantrelQueryDefinition* d)
        {
            m_opened.push_back({d->m_vecOfCollections, d->m_strCollectionStart, d->m_strCollectionEnd, d->m_iMenuID,
                                d->m_iReportType, d->m_bGraphMode});
            DisposeReportDefinition(d);
        };
        m_list.m_hWnd = m_window->GetSafeHwnd();
        m_host.m_listWindow = &m_list;
        m_host.m_viewer = m_viewer.get();
        m_host.m_system = kSystem;
    }
    void TearDown() override
    {
        if (m_viewer)
            m_viewer->DestroyWindow();
        m_viewer.reset();
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            for (CMDIChildWnd* child : frame->GetMDIClientWnd()->GetMDIChildren())
                if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(child); window && window->GetDataView())
                    PumpUntil([view = window->GetDataView()] { return !view->IsListBusy(); });
            ProgramTestApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        CFolderCollection::FreeMenuCache();
        RegisterReportWindowClass(kSQLChildWndClass, {});
        SetReportDefinitionLink(nullptr);
        AppHostSuite::TearDown();
    }
    // Two of the demo's system collections, as library/name.
    std::vector<CString> CollectionNames()
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        definition.SetSQL("SELECT TRIM(LIBNAME) CONCAT '/' CONCAT TRIM(COLNAME) AS COLNAME FROM QUSRSYS/QAZKMCOLS "
                          "WHERE COLTYPE = 'CS' ORDER BY LIBNAME DESC, COLNAME DESC");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        std::vector<CString> names;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1))
            return names;
        for (manager.MoveFirstRow(); !manager.IsEOF() && names.size() < 2; manager.MoveNextRow())
        {
            CString name;
            manager.GetFieldValue("COLNAME", name);
            name.TrimRight();
            names.push_back(name);
        }
        return names;
    }
    std::unique_ptr<HostCollection> Collection(int index, const char* start, const char* end, int type = 5)
    {
        const CString& name = m_names[static_cast<size_t>(index)];
        const int slash = name.Find('/');
        auto collection = std::make_unique<HostCollection>(name.Left(slash), name.Mid(slash + 1), start, end, type);
        collection->SetOwnerWindow(m_window.get());
        return collection;
    }

    class ListWindow : public IVantrelWindow
    {
    public:
        HWND GetWindowHandle() const override { return m_hWnd; }
        WindowKind GetWindowKind() const override { return WindowKind::Other; }
        HWND m_hWnd = nullptr;
    };

    std::vector<CString> m_names;
    std::unique_ptr<TestMainFrame> m_viewer;
    ListWindow m_list;
    ExplorerReportHostDouble m_host;
    std::vector<Opened> m_opened;
};
} // namespace

TEST_F(ReportOpenerHostTest, TwoSystemCollectionsBecomeOneReportAfterTheQuestion)
{
    auto newer = Collection(0, "2026-12-20-08.00.00.000000", "2026-12-20-18.00.00.000000");
    auto older = Collection(1, "2026-12-18-08.00.00.000000", "2026-12-18-12.00.00.000000");
    m_host.m_folders = {newer.get(), older.get()};
    CExplorerReportOpener opener(m_host);
    CString asked;
    OnNextModal<CVantrelConfirmDlg>([](CVantrelConfirmDlg& dialog) { return dialog.m_bInitDone != FALSE; },
                                    [&](CVantrelConfirmDlg& dialog)
                                    {
                                        asked = dialog.m_strMessage;
                                        ClickDialogControl(dialog, IDOK);
                                    });
    EXPECT_EQ(opener.OpenMultiCollectionReport(49014, CExplorerReportOpener::RangeBase(49014), -1, false, nullptr), 0);
    EXPECT_EQ(asked, "Combine data from 2 collections into 1 report?  All collections must either be summarized or "
                     "not summarized.");
    ASSERT_TRUE(PumpUntil([&] { return !m_opened.empty(); })) << Logged().right(3000).toStdString();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(m_opened.size(), 1u) << "one record for both collections";
    EXPECT_EQ(m_opened[0].collections,
              (std::vector<CString>{m_names[0] + "(750)", m_names[1] + "(750)"}));
    EXPECT_EQ(m_opened[0].start, "2026-12-18-08.00.00.000000");
    EXPECT_EQ(m_opened[0].end, "2026-12-20-18.00.00.000000");
    EXPECT_EQ(m_opened[0].menuId, 49014);
    EXPECT_EQ(m_opened[0].reportType, 49000);
    EXPECT_FALSE(m_opened[0].graph);
}

TEST_F(ReportOpenerHostTest, MixedComponentTypesAndAMissingEntryOpenNothing)
{
    auto jobWait = Collection(0, "2026-12-20-08.00.00.000000", "2026-12-20-18.00.00.000000", 1);
    auto system = Collection(1, "2026-12-18-08.00.00.000000", "2026-12-18-12.00.00.000000");
    m_host.m_folders = {jobWait.get(), system.get()};
    CExplorerReportOpener opener(m_host);
    EXPECT_EQ(opener.OpenMultiCollectionReport(40001, 40000, -1, true, nullptr), 0);
    EXPECT_EQ(m_host.m_listErrors, std::vector<CString>{"ERROR: Multiple selections and some are invalid"});

    m_host.m_folders = {system.get()};
    // The user-defined reports database has no graph 17.
    EXPECT_EQ(opener.OpenMultiCollectionReport(27017, 27000, -1, false, nullptr), 0);
    EXPECT_TRUE(Logged().contains(QStringLiteral("The report definition could not be loaded for menu 17")))
        << Logged().right(200).toStdString() << " errors: " << (m_host.m_listErrors.empty() ? std::string() : m_host.m_listErrors.back().ToStdString());
    m_host.m_folders = {nullptr};
    EXPECT_EQ(opener.OpenMultiCollectionReport(49022, 49000, -1, false, nullptr), 0);
    EXPECT_EQ(m_host.m_listErrors.back(), "Nothing selected");
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(ReportOpenerHostTest, AReportOpensInTheMainWindowsDataViewer)
{
    auto* viewer = dynamic_cast<CMainFrame*>(m_window->CreateNewDataViewer(kSystem, "Ctx", "", "", 1, 1));
    ASSERT_NE(viewer, nullptr);
    m_host.m_viewer = viewer;
    auto collection = Collection(0, "2026-12-20-08.00.00.000000", "2026-12-20-18.00.00.000000");
    m_host.m_folders = {collection.get()};
    CExplorerReportOpener opener(m_host);
    EXPECT_EQ(opener.OpenMultiCollectionReport(49001, 49000, -1, false, nullptr), 0);
    ASSERT_TRUE(PumpUntil([&] { return !viewer->GetMDIClientWnd()->GetMDIChildren().empty(); }))
        << Logged().right(3000).toStdString();
    auto* child = dynamic_cast<CVantrelSQLChildWnd*>(viewer->GetMDIClientWnd()->GetMDIChildren().front());
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->GetDefinition(), nullptr);
    EXPECT_EQ(child->GetDefinition()->m_vecOfCollections,
              std::vector<CString>{m_names[0] + "(750)"});
    EXPECT_EQ(child->GetDefinition()->m_iMenuID, 49001);
    EXPECT_TRUE(opener.m_strCombinedStart.IsEmpty()) << "one collection is not combined";
}
