// Catalogue reports and graphs from the tree's report menus on a demo collection: the
// command's range names the catalogue, the entry goes to the main window's Data Viewer
// choice as one open-report message, a missing entry says so and opens nothing. Copies,
// moves and transfers of the collection go through their dialogs.
#include "TreeHostSuite.h"

#include "CodeLookups.h"
#include "MessageCore.h"
#include "FolderCollection.h"
#include "GraphDefinitions.h"
#include "ReportDefinitionLink.h"
#include "ReportCatalog.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <memory>

namespace
{
struct TakenReport
{
    CString graphId;
    CString reportId;
    bool graphMode = false;
    int menuId = 0;
    std::vector<CString> collections;
};

// A collection that records the copies and moves asked of it.
class RecordingCollection : public TestCSCollection
{
public:
    using TestCSCollection::TestCSCollection;
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override
    {
        m_copies.push_back(library + "/" + collection + CString::Formatted(" %d %d", mode, flag));
    }
    std::vector<CString> m_copies;
};

class TreeReportsHostTest : public TreeHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        TreeHostSuite::SetUpTestSuite();
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        TreeHostSuite::SetUp();
        InstallReportDefinitions();
        CReportCatalog::Install();
        InstallGraphDefinitions();
        CFolderCollection::FreeMenuCache();
        m_window->m_reportTaker = [this](CVantrelQueryDefinition* definition)
        {
            m_taken.push_back({definition->m_ReportRecord.m_strGraphID, definition->m_ReportRecord.m_strReportID,
                               definition->m_bGraphMode, definition->m_iMenuID, definition->m_vecOfCollections});
            DisposeReportDefinition(definition);
        };
    }
    void TearDown() override
    {
        m_window->m_reportTaker = nullptr;
        CFolderCollection::FreeMenuCache();
        SetReportDefinitionLink(nullptr);
        SetGraphDefinitionLink(nullptr);
        TreeHostSuite::TearDown();
    }

    // The demo's QPFRDATA collection with run tables under "Libraries", selected as a click would.
    RecordingCollection* SelectCollection()
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem,
            "SELECT MAX(COLNAME) AS V FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND COLNAME IN (SELECT "
            "SUBSTR(TABLE_NAME, 10, 10) FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'QAZKMCSJ%')",
            {}, 1, m_tree, rows));
        CString name = rows.rows.empty() ? CString() : rows.Value(0, "V");
        name.Trim();
        EXPECT_FALSE(name.IsEmpty()) << "the demo's collection with run tables";
        return AddUnderLibraries([&](CFolder* parent) { return new RecordingCollection(parent, "QPFRDATA", name); });
    }
    void Command(UINT id) { m_tree->SendMessage(WM_COMMAND, id, 0); }

    std::vector<TakenReport> m_taken;
};
} // namespace

TEST_F(TreeReportsHostTest, SummaryGraphSevenReachesTheDataViewerAsOneReportOfThatGraphForTheCollection)
{
    CFolderCollection* collection = SelectCollection();
    ASSERT_NE(collection, nullptr);
    Command(40007);
    ASSERT_TRUE(PumpUntil([&] { return !m_taken.empty(); }, 30000)) << Logged().toStdString();
    platform::ProcessPendingEvents();
    ASSERT_EQ(m_taken.size(), 1u) << "one open-report message";
    EXPECT_EQ(m_taken[0].graphId, "7");
    EXPECT_TRUE(m_taken[0].graphMode);
    EXPECT_EQ(m_taken[0].menuId, 40007);
    EXPECT_EQ(m_taken[0].collections,
              (std::vector<CString>{"QPFRDATA/" + collection->m_strCollectionName}));
    ASSERT_EQ(m_window->m_viewerRequests.size(), 1u);
    EXPECT_EQ(m_window->m_viewerRequests[0], CString(kSystem) + ",-1,QPFRDATA," + collection->m_strCollectionName);
}

TEST_F(TreeReportsHostTest, AnEntryTheCatalogueLacksOpensNothingAndSaysSo)
{
    ASSERT_NE(SelectCollection(), nullptr);
    Command(48999);
    platform::ProcessPendingEvents();
    EXPECT_TRUE(m_taken.empty());
    EXPECT_TRUE(m_window->m_viewerRequests.empty());
    EXPECT_EQ(m_window->GetMsgBar().GetMessageText(),
              "The selected report could not be located in the reports database.");
}

TEST_F(TreeReportsHostTest, CopyMoveAndTransferGoThroughTheirDialogsAndATransferToAnFtpDisabledSystemOpensNone)
{
    RecordingCollection* collection = SelectCollection();
    ASSERT_NE(collection, nullptr);
    std::vector<CopyCollectionRequest> copies;
    INT_PTR copyAnswer = IDCANCEL;
    SetCopyCollectionDialog(
        [&](const CopyCollectionRequest& request, CopyCollectionChoice& choice)
        {
            copies.push_back(request);
            choice = {"CSHIST", request.value, 1};
            return copyAnswer;
        });
    Command(ID_TREE_COPY_COLLECTION);
    copyAnswer = IDOK;
    Command(ID_TREE_MOVE_COLLECTION);
    SetCopyCollectionDialog(nullptr);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(copies[0].move);
    EXPECT_TRUE(copies[1].move);
    EXPECT_EQ(copies[1].folders, std::vector<CFolder*>{collection});
    EXPECT_EQ(collection->m_copies, std::vector<CString>{"CSHIST/" + collection->m_strCollectionName + " 1 1"})
        << "a cancelled copy does nothing";

    std::vector<int> kinds;
    SetTransferCollectionDialog(
        [&](const CString&, const std::vector<CFolder*>& folders, CImageList*, CWnd* tree, int, int mode,
            int kind)
        {
            EXPECT_EQ(folders, std::vector<CFolder*>{collection});
            EXPECT_EQ(tree, m_tree);
            EXPECT_EQ(mode, 1);
            kinds.push_back(kind);
            return static_cast<INT_PTR>(IDCANCEL);
        });
    for (UINT id : kTreeTransferCommands)
        Command(id);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 2, 3, 4}));
    CVantrelPreferences::SetConnectionFTPMethod(kSystem, 4, FALSE);
    Command(kTreeTransferCommands[1]);
    CVantrelPreferences::SetConnectionFTPMethod(kSystem, 0, FALSE);
    SetTransferCollectionDialog(nullptr);
    EXPECT_EQ(kinds.size(), 5u) << "no dialog while FTP is disabled";
    EXPECT_EQ(m_window->GetMsgBar().GetMessageText(),
              "FTP use has been disabled to this system within Vantrel.  Edit the connection and set the Transfer "
              "Method to another in order to use this feature.");
}
