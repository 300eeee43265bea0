// The disk wizard's browse dialogs on the demo host: each lists what the host's storage
// views give (a unit with two paths once, with its largest percent used; inactive units
// left out) and keeps its pick rule.
#include "AppHostSuite.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "PumpUntil.h"
#include "QXStrWizBrowseASPs.h"
#include "QXStrWizBrowsePools.h"
#include "QXStrWizBrowseUnits.h"
#include "QXStrWizData.h"
#include "SqlDataManagerFactory.h"
#include "UiIds.h"
#include "VantrelRPC.h"
#include "VirtualListCtrl.h"

#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
class QXStrWizBrowseHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CSqlDataManagerFactory::Install();
        m_data = std::make_unique<CQXStrWizData>(m_window.get(), kSystem, CString(), TRUE);
    }

    struct Outcome
    {
        std::vector<std::vector<CString>> rows; // the listed cells
        std::vector<CString> refusals;          // the message line after each refused OK
        INT_PTR result = IDCANCEL;
        CString selection;
    };
    // Opens the dialog, waits for its rows, then for each pick of rows (by control-clicks)
    // presses OK; a pick that is refused leaves its message.
    Outcome Run(CQXStrWizBrowseDlg& dialog, const std::vector<std::vector<int>>& picks)
    {
        Outcome outcome;
        outcome.result = RunModalWithStep<CQXStrWizBrowseDlg>(
            dialog,
            [&](CQXStrWizBrowseDlg& shown)
            {
                CVirtualListCtrl& list = shown.m_list;
                for (int row = 0; row < list.GetItemCount(); ++row)
                {
                    std::vector<CString> cells;
                    for (int column = 0; column < list.GetHeaderCtrl()->GetItemCount(); ++column)
                        cells.push_back(GetListCellText(&list, row, column).Trim());
                    outcome.rows.push_back(cells);
                }
                for (const std::vector<int>& pick : picks)
                {
                    if (!shown.GetSafeHwnd() || !shown.IsWindowVisible())
                        break;
                    list.SetItemState(-1, 0, LVIS_SELECTED);
                    for (int row : pick)
                        ListRowMouse::ClickRow(list, row, Qt::ControlModifier);
                    ClickDialogControl(shown, IDOK);
                    if (shown.GetSafeHwnd() && shown.IsWindowVisible())
                    {
                        CString text;
                        shown.GetDlgItem(ID_MESSAGE_BAR)->GetWindowText(text);
                        outcome.refusals.push_back(text);
                    }
                }
            },
            [](CQXStrWizBrowseDlg& shown) { return shown.m_list.GetItemCount() > 0 && !shown.IsSQLRunning(); });
        outcome.selection = dialog.GetSelection();
        return outcome;
    }

    std::unique_ptr<CQXStrWizData> m_data;
};
} // namespace

TEST_F(QXStrWizBrowseHostTest, TheUnitsDialogListsEachActiveUnitOnceAndTakesOneToTen)
{
    CQXStrWizBrowseUnits dialog(*m_data, m_window.get());
    dialog.SetSelection("all");
    EXPECT_EQ(dialog.GetSelection(), "ALL");
    const Outcome outcome = Run(dialog, {{}, {0, 2}});
    ASSERT_EQ(outcome.rows.size(), 6u) << "units 1 to 3, the independent pools' 4001 and 4002 and user pool 2's "
                                          "4003 are active, unit 4 is not";
    EXPECT_EQ(outcome.rows[3][0], "4001");
    EXPECT_EQ(outcome.rows[0][0], "1");
    EXPECT_EQ(outcome.rows[0][1], "YES") << "unit 1 has two paths";
    EXPECT_EQ(CString(outcome.rows[0][2]).Left(4), "43.5") << "the larger percent used of its two paths";
    EXPECT_EQ(outcome.rows[1][1], "NO");
    EXPECT_EQ(outcome.refusals, std::vector<CString>{"At least 1 disk unit must be selected."});
    EXPECT_EQ(outcome.result, IDOK);
    EXPECT_EQ(outcome.selection, "1, 3");
}

TEST_F(QXStrWizBrowseHostTest, EachDialogKeepsItsPickRule)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<CQXStrWizBrowseDlg>()> make;
        std::vector<std::vector<int>> picks;
        std::vector<CString> refusals;
        CString selection;
    };
    CWnd* parent = m_window.get();
    const std::vector<Case> cases = {
        {"pool numbers", [&] { return std::make_unique<CQXStrWizBrowseASPs>(*m_data, TRUE, parent); }, {{}, {0}},
         {"1 to 10 values must be selected."}, "1"},
        {"memory pools", [&] { return std::make_unique<CQXStrWizBrowsePools>(*m_data, parent); }, {{}, {0, 1}, {1}},
         {"A value must be selected.", "A value must be selected."}, "2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CQXStrWizBrowseDlg> dialog = c.make();
        const Outcome outcome = Run(*dialog, c.picks);
        EXPECT_FALSE(outcome.rows.empty()) << "the host's rows are listed";
        EXPECT_EQ(outcome.refusals, c.refusals);
        EXPECT_EQ(outcome.result, IDOK);
        EXPECT_EQ(outcome.selection, c.selection);
    }
}

// A query the host refuses: the list stays empty and shows the manager's report of the host's
// error, and OK keeps to the dialog's pick rule.
TEST_F(QXStrWizBrowseHostTest, AFailingQueryLeavesTheListEmptyAndOKRefusesThePick)
{
    class RefusedUnits : public CQXStrWizBrowseUnits
    {
    public:
        RefusedUnits(const CQXStrWizData& data, CWnd* parent) : CQXStrWizBrowseUnits(data, parent)
        {
            m_strSQL = "SELECT UNIT_NUMBER FROM QSYS2/NO_SUCH_VIEW";
        }
    };
    RefusedUnits dialog(*m_data, m_window.get());
    auto messageLine = [](CQXStrWizBrowseDlg& shown)
    {
        CString text;
        if (CWnd* bar = shown.GetDlgItem(ID_MESSAGE_BAR))
            bar->GetWindowText(text);
        return text;
    };
    QElapsedTimer waited;
    CString reported;
    int listed = -1;
    CString refusal;
    bool stayed = false;
    const INT_PTR result = RunModalWithStep<CQXStrWizBrowseDlg>(
        dialog,
        [&](CQXStrWizBrowseDlg& shown)
        {
            reported = shown.m_list.GetLastStatusMessage();
            listed = shown.m_list.GetItemCount();
            ClickDialogControl(shown, IDOK);
            stayed = shown.GetSafeHwnd() && shown.IsWindowVisible();
            refusal = messageLine(shown);
            ClickDialogControl(shown, IDCANCEL);
        },
        [&](CQXStrWizBrowseDlg& shown)
        {
            // The report, or a bounded wait that the expectations below then fail on.
            if (!waited.isValid())
                waited.start();
            return !shown.IsSQLRunning() &&
                   (shown.m_list.GetLastStatusMessage().Find("NO_SUCH_VIEW") >= 0 || waited.elapsed() > 20000);
        });
    EXPECT_EQ(listed, 0);
    EXPECT_NE(reported.Find("NO_SUCH_VIEW"), -1) << reported.ToStdString();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(refusal, "At least 1 disk unit must be selected.");
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(dialog.GetSelection().IsEmpty());
}

TEST_F(QXStrWizBrowseHostTest, TheDeviceDialogListsTheIndependentPoolsOfTheConfiguration)
{
    ASSERT_EQ(Control("asp 70 IASPTEST"), "ok");
    CQXStrWizBrowseASPs pools(*m_data, TRUE, m_window.get());
    const Outcome numbers = Run(pools, {});
    for (const auto& row : numbers.rows)
        EXPECT_NE(row[0], "70") << "an independent pool is no pool number";
    CQXStrWizBrowseASPs devices(*m_data, FALSE, m_window.get());
    const Outcome outcome = Run(devices, {{}, {2}});
    // The demo's two pools and the one just configured, by device name.
    ASSERT_EQ(outcome.rows.size(), 3u);
    const std::vector<std::vector<CString>> expected = {
        {"IASP1", "AVAILABLE", "33"}, {"IASP2", "VARIED OFF", "34"}, {"IASPTEST", "AVAILABLE", "70"}};
    EXPECT_EQ(outcome.rows, expected);
    EXPECT_EQ(outcome.refusals, std::vector<CString>{"A value must be selected."});
    EXPECT_EQ(outcome.selection, "IASPTEST");
}

// The device description and configuration status of the pools' devices, as the pool-device
// check reads them: the status at offset 8, its text at 25.
TEST_F(QXStrWizBrowseHostTest, ThePoolDevicesDescriptionAndStatusComeFromTheConfiguration)
{
    CVantrelRPC* session = Session();
    ASSERT_NE(session, nullptr);
    struct Case
    {
        const char* device;
        int status; // -1: no such device
        const char* text;
    };
    const Case cases[] = {{"IASP1", 30, "AVAILABLE"}, {"IASP2", 0, "VARIED OFF"}, {"NOSUCH", -1, ""},
                          // The system pool has no device description.
                          {"*SYSBAS", -1, ""}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.device);
        session->m_strPendingError.Empty();
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        const BOOL described = RetrieveDeviceDescription_QDCRDEVD(session, "DEVD1900", c.device, &text, &raw);
        EXPECT_EQ(described, c.status >= 0);
        if (described)
        {
            EXPECT_EQ(ReadFixedText(text, 21, 10), c.device);
            EXPECT_EQ(ReadFixedText(text, 31, 10), "*ASP");
            EXPECT_EQ(ReadFixedText(text, 114, 18), c.device) << "the pool's database";
            EXPECT_EQ(ReadBinary4(raw, 144), c.status == 30 ? 33 : 34);
        }
        const BOOL status = RetrieveConfigurationStatus_QDCRCFGS(session, "CFGS0100", "*DEVD", c.device, &text, &raw);
        EXPECT_EQ(status, c.status >= 0);
        if (status)
        {
            EXPECT_EQ(ReadBinary4(raw, 8), c.status);
            EXPECT_EQ(ReadFixedText(text, 25, 20), c.text);
        }
        else
        {
            EXPECT_GE(session->m_strPendingError.Find("Retrieve Configuration Status API failed"), 0);
            EXPECT_GE(session->m_strPendingError.Find(CString("Object ") + c.device + " in library QSYS not found."), 0)
                << session->m_strPendingError.ToStdString();
        }
    }
    // A format or object type the call does not have.
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    EXPECT_FALSE(RetrieveDeviceDescription_QDCRDEVD(session, "DEVD0400", "IASP1", &text, &raw));
    EXPECT_GE(session->m_strPendingError.Find("Message ID:  CPF3C21"), 0) << session->m_strPendingError.ToStdString();
    EXPECT_FALSE(RetrieveConfigurationStatus_QDCRCFGS(session, "CFGS0100", "*FILE", "IASP1", &text, &raw));
    EXPECT_GE(session->m_strPendingError.Find("Message ID:  CPF3C31"), 0) << session->m_strPendingError.ToStdString();
}
