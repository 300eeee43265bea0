// The link of the demo snapshot to a job-wait collection of its period (seed 1), by real
// clicks: the collections that overlap the snapshot, the common hashes, the browse of
// their use, the link written and replaced, and the refusals that leave the host as it was.
#include "PlanCacheHostSuite.h"

#include "CodeLookups.h"
#include "LinkBrowseDlg.h"
#include "LinkVorskerCollectionDlg.h"
#include "VantrelPCExtractDlg.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "SqlPerf.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace
{
class LinkVorskerHostTest : public PlanCacheHostSuite
{
protected:
    // The library of the collection the tests link.
    CString m_strLibrary;
    // The job-wait collections of the collections database.
    std::vector<CString> Collections()
    {
        const LookupRows rows = Query("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' ORDER BY STARTTOD DESC");
        std::vector<CString> names;
        for (size_t i = 0; i < rows.rows.size(); ++i)
            names.push_back(CString(rows.Value(i, "COLNAME")).Trim());
        return names;
    }
    // The newest ended job-wait collection of the collections database: the snapshot's period.
    void NewestEnded(CString& library, CString& collection)
    {
        const LookupRows rows = Query("SELECT LIBNAME, COLNAME FROM QUSRSYS/QAZKMCOLS WHERE COLTYPE = 'VK' AND ENDTOD "
                                      "IS NOT NULL ORDER BY STARTTOD DESC");
        library = CString(rows.Value(0, "LIBNAME")).Trim();
        collection = CString(rows.Value(0, "COLNAME")).Trim();
    }
    // The hashes of the snapshot that the collection's threads ran, ascending.
    CString CommonHashes(const CString& collection)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        definition.SetOwnerWnd(m_window.get());
        definition.SetSQL("SELECT DISTINCT TRIM(L ' ' FROM QQC83) AS QRO FROM SQLPERF/PCSNAP1 WHERE QQRID = 3014 AND "
                          "TRIM(L ' ' FROM QQC83) IN (SELECT TRIM(L '0' FROM CHAR(HEX(TRESERVE13))) FROM "
                          "QTEMP/QAPYVKTDE_" +
                          m_strLibrary + "_" + collection + " WHERE TRESERVE13 <> 0) ORDER BY 1");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr,
                                 TRUE);
        manager.m_vecPreSQLStatements = {CString("CREATE OR REPLACE ALIAS QTEMP/QAPYVKTDE_") + m_strLibrary + "_" +
                                         collection + " FOR " + m_strLibrary + "/QAPYVKTDE(" + collection + ")"};
        EXPECT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString();
        CString joined;
        for (const auto& [row, cached] : manager.m_mapRowCache)
            joined += (joined.IsEmpty() ? "" : ", ") + CString(cached.Cells().front()).Trim();
        return joined;
    }
    static std::vector<CString> ListColumn(CListCtrl& list, int column)
    {
        std::vector<CString> values;
        for (int row = 0; row < list.GetItemCount(); ++row)
            values.push_back(GetListCellText(&list, row, column).Trim());
        return values;
    }
    // The list has its rows, or long enough has passed for the step to say it has none.
    template <class Dialog> static std::function<bool(Dialog&)> ListFilled()
    {
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        return [started](Dialog& dialog)
        { return (dialog.m_list.GetSafeHwnd() && dialog.m_list.GetItemCount() > 0) || started->elapsed() > 30000; };
    }
    // Opens the link dialog on the demo snapshot, selects the collection's row and applies the step.
    INT_PTR Link(const CString& collection, const std::function<void(CLinkVorskerCollectionDlg&)>& step)
    {
        CLinkVorskerCollectionDlg dialog(kSystem, "simhost", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                         m_window.get());
        return RunModalWithStep<CLinkVorskerCollectionDlg>(
            dialog,
            [&](CLinkVorskerCollectionDlg& shown)
            {
                const std::vector<CString> names = ListColumn(shown.m_list, 1);
                const auto found = std::find(names.begin(), names.end(), collection);
                ASSERT_NE(found, names.end());
                ListRowMouse::ClickRow(shown.m_list, static_cast<int>(found - names.begin()));
                EXPECT_EQ(shown.m_strVKCollection, collection);
                EXPECT_EQ(shown.m_strVKLibrary, m_strLibrary);
                step(shown);
            },
            ListFilled<CLinkVorskerCollectionDlg>());
    }
};
} // namespace

TEST_F(LinkVorskerHostTest, TheDialogListsOnlyOverlappingCollectionsAndLinksByTheCommonHashes)
{
    // The newest ended collection was taken in the snapshot's period.
    CString library;
    CString overlapping;
    NewestEnded(library, overlapping);
    ASSERT_FALSE(overlapping.IsEmpty());
    m_strLibrary = library;
    const std::vector<CString> collections = Collections();
    const CString expected = CommonHashes(overlapping);
    ASSERT_FALSE(expected.IsEmpty());

    const INT_PTR result = Link(overlapping,
                                [&](CLinkVorskerCollectionDlg& shown)
                                {
                                    // The times came from the snapshot's own rows.
                                    EXPECT_FALSE(shown.m_strStartTime.IsEmpty());
                                    EXPECT_FALSE(shown.m_strEndTime.IsEmpty());
                                    // Only it: the others of the library lie outside the period.
                                    EXPECT_EQ(ListColumn(shown.m_list, 1), std::vector<CString>{overlapping});
                                    EXPECT_GE(collections.size(), 1u);
                                    ClickDialogControl(shown, IDC_PCL_MATCH);
                                    EXPECT_EQ(shown.m_strQROHashes, expected);
                                    ClickDialogControl(shown, IDOK);
                                });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Value("SELECT LONG_COMMENT AS C FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'SQLPERF' AND TABLE_NAME = "
                    "'PCSNAP1'",
                    "C"),
              "VK: " + library + "/" + overlapping);
    LookupRows linked = Query("SELECT TBL, SNAPSHOT, QROHASH FROM " + library + "/QAZKMVKPC_" + overlapping);
    ASSERT_EQ(linked.rows.size(), 1u);
    EXPECT_EQ(CString(linked.Value(0, "TBL")).Trim(), "SQLPERF/PCSNAP1");
    EXPECT_EQ(CString(linked.Value(0, "SNAPSHOT")).Trim(), "Demo plan cache");
    EXPECT_EQ(CString(linked.Value(0, "QROHASH")).Trim(), expected);

    // A second link replaces the table; a list over 2500 characters leaves everything as it was.
    EXPECT_EQ(Link(overlapping,
                   [&](CLinkVorskerCollectionDlg& shown)
                   {
                       shown.SetDlgItemText(IDC_PCL_HASHES, "5A17C0DE");
                       ClickDialogControl(shown, IDOK);
                   }),
              IDOK);
    linked = Query("SELECT QROHASH FROM " + library + "/QAZKMVKPC_" + overlapping);
    ASSERT_EQ(linked.rows.size(), 1u);
    EXPECT_EQ(CString(linked.Value(0, "QROHASH")).Trim(), "5A17C0DE");
    EXPECT_EQ(Link(overlapping,
                   [&](CLinkVorskerCollectionDlg& shown)
                   {
                       shown.SetDlgItemText(IDC_PCL_HASHES, CString('A', 2501));
                       ClickDialogControl(shown, IDOK);
                       EXPECT_EQ(shown.m_strLastError, "The QRO hash list exceeds 2500 characters.");
                   }),
              IDCANCEL);
    EXPECT_EQ(Value("SELECT QROHASH FROM " + library + "/QAZKMVKPC_" + overlapping, "QROHASH"), "5A17C0DE");
}

TEST_F(LinkVorskerHostTest, BrowseListsTheCommonHashesByProcessorTime)
{
    CString library;
    CString collection;
    NewestEnded(library, collection);
    ASSERT_FALSE(collection.IsEmpty());
    m_strLibrary = library;
    CLinkBrowseDlg dialog(kSystem, library, collection, "SQLPERF", "PCSNAP1", m_window.get());
    std::vector<CString> listed;
    const INT_PTR result = RunModalWithStep<CLinkBrowseDlg>(
        dialog,
        [&](CLinkBrowseDlg& shown)
        {
            listed = ListColumn(shown.m_list, 0);
            ASSERT_FALSE(listed.empty());
            // The list shows numbers with thousands separators.
            auto number = [](CString text)
            {
                text.Replace(",", "");
                return text;
            };
            const std::vector<CString> cpu = ListColumn(shown.m_list, 1);
            for (size_t i = 1; i < cpu.size(); ++i)
                EXPECT_GE(TextToInt64(number(cpu[i - 1])), TextToInt64(number(cpu[i]))) << "by processor time, most first";
            // The third column holds the reads.
            for (const CString& reads : ListColumn(shown.m_list, 2))
                EXPECT_TRUE(IsNumericText(number(reads)) && !reads.IsEmpty()) << reads.GetString();
            ClickDialogControl(shown, IDOK);
            EXPECT_EQ(shown.m_strLastError, "Please select at least one QRO hash before closing this window.");
            ClickDialogControl(shown, IDC_PCL_SELECT_ALL);
            ClickDialogControl(shown, IDOK);
        },
        ListFilled<CLinkBrowseDlg>());
    EXPECT_EQ(result, IDOK);
    std::vector<CString> sorted = listed;
    std::sort(sorted.begin(), sorted.end());
    CString common;
    for (const CString& hash : sorted)
        common += (common.IsEmpty() ? "" : ", ") + hash;
    EXPECT_EQ(common, CommonHashes(collection));
    CString joined;
    for (const CString& hash : listed)
        joined += (joined.IsEmpty() ? "" : ", ") + hash;
    EXPECT_EQ(dialog.m_strSelectedQROHashes, joined);
}

TEST_F(LinkVorskerHostTest, ASnapshotWithoutRowsClosesTheDialogWithItsLogLine)
{
    ASSERT_TRUE(Execute("CREATE TABLE SQLPERF/PCEMPTY (QQTIME TIMESTAMP, QQRID DECIMAL(15, 0))"));
    CLinkVorskerCollectionDlg dialog(kSystem, "simhost", "Empty", "SQLPERF", "PCEMPTY", "", "", m_window.get());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(Logged().contains("Unable to determine the start and end times for plan Cache snapshot table "
                                  "SQLPERF/PCEMPTY"));
}


TEST_F(LinkVorskerHostTest, TheExtractDialogsLinkTakesTheLinkedHashesAndCancelKeepsThem)
{
    CString library;
    CString collection;
    NewestEnded(library, collection);
    ASSERT_FALSE(collection.IsEmpty());
    m_strLibrary = library;
    const CString expected = CommonHashes(collection);
    // Answers the link dialog once it has its rows: the collection's row, Match and OK, or Cancel.
    auto answerLink = [&](bool confirm, bool& answered)
    {
        auto* watch = new QTimer;
        watch->setInterval(20);
        QObject::connect(watch, &QTimer::timeout,
                         [=, &answered, this]
                         {
                             auto* link =
                                 dynamic_cast<CLinkVorskerCollectionDlg*>(CWnd::FromWidget(QApplication::activeModalWidget()));
                             if (!link || !link->m_bInitDone || link->m_list.GetItemCount() == 0)
                                 return;
                             watch->stop();
                             watch->deleteLater();
                             answered = true;
                             if (!confirm)
                             {
                                 ClickDialogControl(*link, IDCANCEL);
                                 return;
                             }
                             const std::vector<CString> names = ListColumn(link->m_list, 1);
                             const auto found = std::find(names.begin(), names.end(), collection);
                             ASSERT_NE(found, names.end());
                             ListRowMouse::ClickRow(link->m_list, static_cast<int>(found - names.begin()));
                             ClickDialogControl(*link, IDC_PCL_MATCH);
                             ClickDialogControl(*link, IDOK);
                         });
        watch->start();
    };
    CVantrelPCExtractDlg dialog(m_window.get(), kSystem, "simhost", "Demo plan cache", "SQLPERF", "PCSNAP1", "", "",
                                nullptr, nullptr, FALSE);
    RunModalWithStep<CVantrelPCExtractDlg>(
        dialog,
        [&](CVantrelPCExtractDlg& shown)
        {
            ASSERT_TRUE(shown.GetDlgItem(IDC_PCX_LINK)->IsWindowVisible());
            bool linked = false;
            answerLink(true, linked);
            ClickDialogControl(shown, IDC_PCX_LINK);
            EXPECT_TRUE(linked);
            EXPECT_EQ(shown.m_strQROHashes, expected);
            EXPECT_EQ(shown.m_strLinkText, "Vorsker collection link: " + library + "/" + collection);
            bool cancelled = false;
            answerLink(false, cancelled);
            ClickDialogControl(shown, IDC_PCX_LINK);
            EXPECT_TRUE(cancelled);
            EXPECT_EQ(shown.m_strLinkText, "");
            EXPECT_EQ(shown.m_strLinkCollection, "");
            EXPECT_EQ(shown.m_strQROHashes, expected);
        });
}
