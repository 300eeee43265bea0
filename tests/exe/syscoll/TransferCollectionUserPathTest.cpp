// Copying a collection into a library of another host from the list's "Transfer" command,
// by real events only: the target is prepared, the sending is tried once, the warnings show
// with their errors in red, a stop takes back only this transfer's queued steps, and going
// on queues the transfer, which the queue's worker runs.
#include "FileDialogAnswer.h"
#include "SecondHost.h"
#include "TransferDialogUserPath.h"

#include "CodeLookups.h"
#include "FTPUploadDlg.h"
#include "FTPUploadIds.h"
#include "FolderBaseLib.h"
#include "FolderBaseObject.h"
#include "FolderCollection.h"
#include "FolderSaveFile.h"
#include "FolderZYVCol.h"
#include "FolderZYVLib.h"
#include "FtpServerFixture.h"
#include "HostActions.h"
#include "HostApiWrappers.h"
#include "HostObjects.h"
#include "LinkSearch.h"
#include "ListRowMouse.h"
#include "ModalDialogRun.h"
#include "OpenedDocuments.h"
#include "Partitions.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QueuedTransfer.h"
#include "Registry.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RemoteCommandStatus.h"
#include "RestoreIds.h"
#include "SendToKVDPassword.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelCommandStatusView.h"
#include "VantrelPreferences.h"
#include "VantrelPreferencesSheet.h"
#include "VantrelRCStatusListView.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelRestoreObjectDlg.h"
#include "VantrelSelectASPDlg.h"
#include "VantrelTransferCollectionDlg.h"
#include "VantrelTransferValidationDlg.h"
#include "VirtualListCtrl.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr UINT kSendCollection = 33040;
constexpr int kActionCombo = 1273;
constexpr int kSystemCombo = 2408;
constexpr int kTargetLibEdit = 4299;
constexpr int kAspEdit = 4287;
constexpr int kCaseEdit = 4264;
constexpr int kSupportToolsBox = 2958;
constexpr int kSupportButton = 3034;
constexpr int kSelectAspButton = 2952;
constexpr int kAddressButton = 3035;
constexpr int kFtpServerEdit = 4295;
constexpr int kPortCombo = 1267;
constexpr int kPathEdit = 4297;
constexpr int kUserEdit = 4301;
constexpr int kPasswordEdit = 4300;
constexpr int kExplorerBox = 1615;
constexpr UINT kUploadFromPc = 33312;
constexpr UINT kRestoreFromSaveFile = 33044;
constexpr int kHalvosExplorerType = 11;

// The action picked from the dialog's drop-down list by clicks.
void ChooseTransferAction(CVantrelTransferCollectionDlg& dialog, int action)
{
    auto* combo = qobject_cast<QComboBox*>(dialog.GetDlgItem(kActionCombo)->GetWidget());
    ASSERT_NE(combo, nullptr);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(PumpUntil([&] { return view->isVisible(); }, 10000));
    const QModelIndex item = view->model()->index(action, 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    PumpUntil([&] { return !view->isVisible(); }, 10000);
}

// The demo host and an older host of the release, each with its own FTP server; the demo
// host's file transfers by plain FTP from its own.
template <int Release> class CollectionTransferSuite : public WithOldHost<TransferDialogUserPath, Release, true>
{
protected:
    using Base = WithOldHost<TransferDialogUserPath, Release, true>;
    using Base::AllRan;
    using Base::Control;
    using Base::EndedCollectionRow;
    using Base::HasFatalFailure;
    using Base::kOldSystem;
    using Base::kSystem;
    using Base::LaunchComponentWindow;
    using Base::ListPane;
    using Base::Logged;
    using Base::m_list;
    using Base::m_window;
    using Base::RightClickRow;
    using Base::RightClickTreeItem;
    using Base::s_host;
    using Base::s_old;
    using Base::Type;
    using Base::UseHostFtp;
    void SetUp() override
    {
        Base::SetUp();
        if (HasFatalFailure())
            return;
        // As the program's start.
        InstallHostObjects();
        InstallHostActions();
        InstallPartitions();
        UseHostFtp();
    }
    static void ChooseAction(CVantrelTransferCollectionDlg& dialog, int action) { ChooseTransferAction(dialog, action); }
    static std::vector<CommandInfo> Records()
    {
        std::vector<CommandInfo> records;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            records.push_back(CRemoteCommand::GetCommandInfoAt(i));
        return records;
    }
    // Every row of the query, its cells joined, in the order the query gives; "failed" when
    // it does not run.
    static std::vector<CString> Rows(const CString& system, const CString& sql)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(system, sql, {}, 100000, nullptr, rows))
            return {"failed"};
        std::vector<CString> joined;
        for (const auto& row : rows.rows)
        {
            CString text;
            for (const CString& cell : row)
                text += cell + "|";
            joined.push_back(text);
        }
        return joined;
    }
    // The member's rows, read through an alias of the test's own.
    static std::vector<CString> MemberRows(const CString& system, const CString& library, const CString& file,
                                           const CString& member)
    {
        const CString alias = "QGPL/XF" + file.Right(8);
        RunStatementOnDataManager(system, "DROP ALIAS " + alias, nullptr);
        if (!RunStatementOnDataManager(system, "CREATE ALIAS " + alias + " FOR " + library + "/" + file + "(" + member + ")",
                                       nullptr))
            return {"no member"};
        std::vector<CString> rows = Rows(system, "SELECT * FROM " + alias);
        RunStatementOnDataManager(system, "DROP ALIAS " + alias, nullptr);
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Each file's member of the collection on the older host against the source's, row for
    // row; the rows compared.
    static size_t ExpectMembersAlike(const std::vector<CString>& files, const CString& sourceLibrary,
                                     const CString& targetLibrary, const CString& member)
    {
        size_t compared = 0;
        for (CString file : files)
        {
            file.TrimRight("|");
            SCOPED_TRACE(file.GetString());
            const std::vector<CString> source = MemberRows(kSystem, sourceLibrary, file, member);
            EXPECT_EQ(MemberRows(kOldSystem, targetLibrary, file, member), source);
            if (source.empty() || source.front() != "no member")
                compared += source.size();
        }
        return compared;
    }
    // The remote-system name resolves to the older host, whose FTP server's port goes in the
    // dialog's port field.
    void PointTheHostTableAtTheOlderHost()
    {
        ASSERT_EQ(Control("hosttable " + std::string(kOldSystem) + " " + s_old->Address().toStdString()), "ok");
    }
    // Action 1 into the library of the older host's pool 1, sent to its own FTP server.
    static void ChooseTheOlderHostsLibrary(CVantrelTransferCollectionDlg& dialog, const char* library)
    {
        ChooseAction(dialog, 1);
        Type(dialog, kSystemCombo, kOldSystem);
        Type(dialog, kTargetLibEdit, library);
        Type(dialog, kAspEdit, "1");
        Type(dialog, kPortCombo, QString::number(s_old->FtpPort()));
    }
    static void CreateTargetLibrary(const CString& library)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kOldSystem, static_cast<CWnd*>(nullptr), error, 0);
        ASSERT_NE(session, nullptr) << error.GetString();
        session->RunCommand(kOldSystem, "DLTLIB " + library);
        ASSERT_EQ(session->RunCommand(kOldSystem, "CRTLIB " + library), 0);
    }
    // The PC's save file goes up into the library of the older host by the transfer engine
    // and its objects restore there (the library's save as QPFRDATA); every step ran.
    void UploadAndRestoreOnTheOlderHost(const CString& localFile, const CString& library, const CString& saveFile)
    {
        CVantrelPreferences::SetConnectionString(kOldSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kOldSystem, "FTPPort", CString::Formatted("%u", s_old->FtpPort()),
                                                 FALSE);
        CRemoteCommandQueue::Install().Clear();
        QueueTransfer(kOldSystem, "put", localFile, "/QSYS.LIB/" + library + ".LIB/" + saveFile + ".SAVF");
        CRemoteCommand::AddCommand(kOldSystem,
                                   "QSYS/RSTOBJ OBJ(*ALL) SAVLIB(QPFRDATA) DEV(*SAVF) MBROPT(*ALL) ALWOBJDIF(*NONE) "
                                   "SAVF(" +
                                       library + "/" + saveFile + ") RSTLIB(" + library + ") ",
                                   "Objects restored");
        CRemoteCommand::StartThread();
        ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
        for (const CommandInfo& ran : Records())
            EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
    }
    // The list's first ended collection of QPFRDATA in the launched window; -1 when none.
    int FirstEndedCollectionRow()
    {
        LaunchComponentWindow();
        return HasFatalFailure() ? -1 : EndedCollectionRow();
    }
    // The collection name of the list's row.
    CString CollectionNameAt(int row) const
    {
        return dynamic_cast<CFolderCollection*>(m_list->GetFolderArray()[static_cast<size_t>(row)])->m_strCollectionName;
    }
    // The save files in QTEMP that the queued steps made on the demo host go again: the
    // simulated host keeps them past the job, where a later transfer's name could meet them.
    static void DropQtempSaveFiles(const std::vector<CommandInfo>& queued)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, static_cast<CWnd*>(nullptr), error, 0);
        ASSERT_NE(session, nullptr) << error.GetString();
        for (const CommandInfo& entry : queued)
        {
            if (entry.m_strCommand.Find("QSYS/CRTSAVF FILE(QTEMP/") == 0)
            {
                EXPECT_EQ(session->RunCommand(kSystem, "QSYS/DLTF FILE(" +
                                                           entry.m_strCommand.Mid(18).SpanExcluding(")") + ")"),
                          0)
                    << entry.m_strCommand.GetString();
            }
        }
    }
    // The save file ("LIB/NAME") the queued library save goes into; empty when none was queued.
    static CString LibrarySaveFile(const std::vector<CommandInfo>& queued)
    {
        for (const CommandInfo& entry : queued)
            if (entry.m_strCommand.Find("QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(") == 0)
                return entry.m_strCommand.Mid(entry.m_strCommand.Find("SAVF(") + 5).SpanExcluding(")");
        return CString();
    }
    // Every step of the library's sending succeeded, but for the save file's delete (it is not
    // there before its first use) and its library's creation (it may be there already).
    static void ExpectLibraryStepsRan(const CString& savf)
    {
        const CString library = savf.SpanExcluding("/");
        for (const CommandInfo& ran : Records())
        {
            const bool libraryWasThere =
                ran.m_strCommand == "QSYS/CRTLIB " + library && ran.m_strStatus.Find("CPF2111") != -1;
            if (ran.m_strCommand.Find("QSYS/DLTF FILE(" + savf + ")") != 0 && !libraryWasThere)
            {
                EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
            }
        }
    }
    // The tree's Qpfrdata library's "Transfer library..." from its menu by a right click, and
    // the step applied to the dialog; whether the item was enabled.
    bool TransferLibraryFromTree(const std::function<void(CVantrelTransferCollectionDlg&)>& step, bool& enabled)
    {
        PopupItemStates states;
        const bool shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
            step,
            [&]
            {
                ChooseFromPopupWhenShown(kSendCollection, &states);
                RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata"});
                PumpUntil([&] { return states.enabled.count(kSendCollection) > 0; }, 60000);
            });
        enabled = states.enabled[kSendCollection];
        return shown;
    }
    // The older host's transfers by the method's text through its own FTP server.
    static void UseOlderHostFtp(const char* method)
    {
        CVantrelPreferences::SetConnectionString(kOldSystem, "FTPMethod", method, FALSE);
        CVantrelPreferences::SetConnectionString(kOldSystem, "FTPPort", CString::Formatted("%u", s_old->FtpPort()),
                                                 FALSE);
    }
    // Every queued step succeeded, and the Remote Command Status view shows each with its status.
    void ExpectEachStepShownDone()
    {
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                CVantrelRCStatusListView* view = RemoteCommandStatusView(*m_window);
                return AllRan() && view && view->GetListCtrl().GetItemCount() == CRemoteCommand::GetCommandCount();
            },
            60000));
        CListCtrl& shown = RemoteCommandStatusView(*m_window)->GetListCtrl();
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo ran = CRemoteCommand::GetCommandInfoAt(i);
            EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
            EXPECT_EQ(shown.GetItemText(i, CVantrelCommandStatusView::kStatus).SpanExcluding("\r\n"),
                      ran.m_strStatus.SpanExcluding("\r\n"));
        }
    }
    void DoubleClickListRow(int row)
    {
        CListCtrl& list = ListPane()->GetListCtrl();
        ListRowMouse::ClickRow(list, row);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, row));
    }
    // The row's Transfer dialog sending the collection to the PC's folder (action 0).
    bool DownloadToThePc(int row, const QString& folder)
    {
        return TransferFromMenu(row,
                                [&](CVantrelTransferCollectionDlg& dialog)
                                {
                                    ChooseAction(dialog, 0);
                                    Type(dialog, kPathEdit, folder + "/");
                                    ClickDialogControl(dialog, IDOK);
                                });
    }
    // The row's "Transfer" from its menu, and the step applied to the dialog.
    bool TransferFromMenu(int row, const std::function<void(CVantrelTransferCollectionDlg&)>& step)
    {
        PopupItemStates states;
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        return AnswerModalDuring<CVantrelTransferCollectionDlg>(
            step,
            [&]
            {
                ChooseFromPopupWhenShown(kSendCollection, &states);
                RightClickRow(row);
                PumpUntil([&] { return states.enabled.count(kSendCollection) > 0; }, 60000);
            });
    }
};

class TransferCollectionUserPathTest : public CollectionTransferSuite<710>
{
protected:
    using Suite = CollectionTransferSuite<710>;
    // The support server: a real FTP server whose root the uploads land in.
    static void SetUpTestSuite()
    {
        Suite::SetUpTestSuite();
        s_support.Start(false);
        s_secure.Start(true);
    }
    static void TearDownTestSuite()
    {
        s_secure.Stop();
        s_support.Stop();
        Suite::TearDownTestSuite();
    }
    static inline FtpSuiteServer s_support;
    // The support site: explicit TLS on what the host reaches as its port 21.
    static inline FtpSuiteServer s_secure;
    // Action 2 to the root of the FTP server, signed on as its user.
    static void ChooseTheFtpServer(CVantrelTransferCollectionDlg& dialog)
    {
        ChooseAction(dialog, 2);
        Type(dialog, kFtpServerEdit, "127.0.0.1");
        Type(dialog, kPathEdit, "/");
        Type(dialog, kUserEdit, s_support.server->User());
        Type(dialog, kPasswordEdit, s_support.server->Password());
        Type(dialog, kPortCombo, QString::number(s_support.server->Port()));
    }
};

// A second host of a release whose component windows open (7.2 and later), with its FTP server.
class TransferRoundTripByClicksTest : public CollectionTransferSuite<720>
{
};
} // namespace

TEST_F(TransferCollectionUserPathTest, ACollectionGoesToALibraryOfTheOtherHostAfterItsWarningsAndAStopTakesBackOnlyItsOwnSteps)
{
    // The target's FTP server is reached, but the password the workbench keeps for the
    // target is not the profile's.
    PointTheHostTableAtTheOlderHost();
    CreateTargetLibrary("XFERLIB");
    const CString password = "Wr0ng$pw";
    m_window->StoreSignon(kOldSystem, CString(s_old->User()), password);
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString name = CollectionNameAt(row);

    // Another window's command waits in the queue the whole time.
    const std::uint64_t other = CRemoteCommand::AddCommand(kSystem, "CRTLIB LIB(OTHERWIN)", "Library created");
    ASSERT_NE(other, 0u);

    CString warnings;
    std::vector<std::pair<int, int>> firstRed;
    std::vector<CommandInfo> afterStop;
    bool stayedOpen = false;
    bool validationShown[2] = {false, false};
    const bool shown = TransferFromMenu(row,
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseTheOlderHostsLibrary(dialog, "xferlib");
            ASSERT_EQ(dialog.m_iAction, 1);
            // First the user stops at the warnings.
            validationShown[0] = AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation)
                {
                    validation.GetRichEditCtrl().GetWindowText(warnings);
                    CVantrelRichEditCtrl& details = validation.GetRichEditCtrl();
                    const int error = warnings.Find("ERROR: FTP validation");
                    const int logged = warnings.Find("ERROR: Transfer of /QSYS.LIB/QTEMP.LIB/");
                    if (error >= 0 && logged >= 0)
                    {
                        // The word, the line's start before the error line, and the log's own error.
                        for (const int start : {error, 0, logged})
                        {
                            details.SetSel(start, start + 5);
                            CHARFORMAT format;
                            details.GetSelectionCharFormat(format);
                            firstRed.emplace_back(format.dwMask & CFM_COLOR ? 1 : 0,
                                                  !(format.dwEffects & CFE_AUTOCOLOR) &&
                                                      format.crTextColor == RGB(255, 0, 0));
                        }
                    }
                    ClickDialogControl(validation, IDCANCEL);
                },
                [&] { ClickDialogControl(dialog, IDOK); });
            afterStop = Records();
            stayedOpen = dialog.IsWindowVisible() != FALSE;
            // Then it goes on.
            validationShown[1] = AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation) { ClickDialogControl(validation, IDOK); },
                [&] { ClickDialogControl(dialog, IDOK); });
        });
    ASSERT_TRUE(shown);
    ASSERT_TRUE(validationShown[0]) << Logged().right(3000).toStdString();
    ASSERT_TRUE(validationShown[1]);

    // The warnings: the failed sending with its command, the password masked, the host's
    // reason, and the source's FTP log with the server's refusal.
    EXPECT_NE(warnings.Find("QZKMGUI/FTPFILE RMTSYS('SIMOLD') LCLFIL('/QSYS.LIB/QTEMP.LIB/ZKMDATA"), -1)
        << warnings.GetString();
    EXPECT_NE(warnings.Find("PWD(<password>)"), -1) << warnings.GetString();
    EXPECT_EQ(warnings.Find(password), -1);
    EXPECT_NE(warnings.Find("\r\nERROR: FTP validation to the target system has failed with the following messages "
                            "returned:\r\n"),
              -1);
    const CString refusal = "Log on attempt by user " + CString(s_old->User()).MakeUpper() + " rejected.";
    const int below = warnings.Find("\r\n\r\nBelow is a log of the FTP script results:\r\n");
    ASSERT_NE(below, -1) << warnings.GetString();
    EXPECT_GT(warnings.Find("> PASS <password>\r\n< 530 " + refusal + "\r\n"), below) << warnings.GetString();
    EXPECT_EQ(firstRed, (std::vector<std::pair<int, int>>{{1, 1}, {1, 0}, {1, 1}}))
        << "red from each ERROR on, not before\n" << warnings.GetString();

    // The stop left the dialog open and only the other window's command queued.
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(afterStop.size(), 1u);
    EXPECT_EQ(afterStop[0].m_ullID, other);

    // Going on queued the save on the source, the sending, and the restore on the target.
    const std::vector<CommandInfo> queued = Records();
    ASSERT_EQ(queued.size(), 6u);
    EXPECT_EQ(queued[0].m_ullID, other);
    const CString savf = queued[1].m_strCommand.Mid(queued[1].m_strCommand.Find("QTEMP/") + 6).SpanExcluding(")");
    EXPECT_EQ(savf.Left(7), "ZKMDATA");
    EXPECT_EQ(queued[1].m_strCommand, "QSYS/CRTSAVF FILE(QTEMP/" + savf + ")");
    EXPECT_EQ(queued[2].m_strCommand, "QSYS/SAVOBJ LIB(QPFRDATA) DEV(*SAVF) OBJ( QAPM* ) OBJTYPE(*FILE) FILEMBR((*ALL ( " +
                                          name + "))) SAVF(QTEMP/" + savf + ") TGTRLS(*CURRENT) DTACPR(*MEDIUM) ");
    EXPECT_EQ(queued[3].m_strCommand,
              "QZKMGUI/FTPFILE RMTSYS('SIMOLD') LCLFIL('/QSYS.LIB/QTEMP.LIB/" + savf +
                  ".SAVF') RMTFIL('/QSYS.LIB/XFERLIB.LIB/" + savf + ".SAVF') USR('" + CString(s_old->User()) +
                  "') PWD('" + password + "') CMD1('bin') CMD2('namefmt 1') PORT(" +
                  CString::Formatted("%u", s_old->FtpPort()) + ") SECCNN(*DFT) APPID(SX_FTP_CLIENT) ");
    EXPECT_EQ(queued[3].m_strSystem.CompareNoCase(kSystem), 0);
    EXPECT_EQ(queued[4].m_strCommand, "QSYS/RSTOBJ OBJ(*ALL) SAVLIB(QPFRDATA) DEV(*SAVF) MBROPT(*NEW) ALWOBJDIF(*NONE) "
                                      "RSTASP(1) RSTASPDEV(*SAVASPDEV) SAVF(XFERLIB/" +
                                          savf + ") RSTLIB(XFERLIB) ");
    EXPECT_EQ(queued[4].m_strSystem.CompareNoCase(kOldSystem), 0);
    EXPECT_EQ(queued[5].m_strCommand, "QSYS/DLTF FILE(XFERLIB/" + savf + ")");

    // The dialog kept its settings for the next time.
    EXPECT_EQ(CVantrelPreferences::GetInt("TransferCollectionDlgActionNew", -1), 1);
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgSystem", ""), "SIMOLD");
    // Kept as the edit holds it: the operation upper-cases it after the preferences are written.
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgLib", "").CompareNoCase("XFERLIB"), 0);
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgSystemASP", ""), "1");

    // The opener started the worker: the save runs, the sending fails with the host's reason, and
    // the restore finds no save file.
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    const std::vector<CommandInfo> ran = Records();
    EXPECT_TRUE(ran[0].m_bSucceeded) << ran[0].m_strStatus.GetString();
    EXPECT_TRUE(ran[1].m_bSucceeded) << ran[1].m_strStatus.GetString();
    EXPECT_TRUE(ran[2].m_bSucceeded) << ran[2].m_strStatus.GetString();
    EXPECT_FALSE(ran[3].m_bSucceeded) << ran[3].m_strStatus.GetString();
    EXPECT_NE(ran[3].m_strErrorText.Find(refusal), -1) << ran[3].m_strErrorText.GetString();
    EXPECT_FALSE(ran[4].m_bSucceeded) << ran[4].m_strStatus.GetString();
    // The status view shows the failed sending, its password masked, and the refused restore.
    ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetRemoteCmdStatusFrame()));
    ASSERT_NE(frame, nullptr);
    auto* view = dynamic_cast<CVantrelCommandStatusView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetListCtrl().GetItemCount(), 6);
    const auto cell = [&](int line, int column) { return view->GetListCtrl().GetItemText(line, column); };
    EXPECT_EQ(cell(3, CVantrelCommandStatusView::kStatus).Left(6), "Failed") << cell(3, CVantrelCommandStatusView::kStatus).GetString();
    EXPECT_NE(cell(3, CVantrelCommandStatusView::kCommand).Find("PWD(<password>)"), -1);
    EXPECT_EQ(cell(3, CVantrelCommandStatusView::kCommand).Find(password), -1);
    EXPECT_EQ(cell(4, CVantrelCommandStatusView::kStatus).Left(6), "Failed");
    EXPECT_EQ(cell(4, CVantrelCommandStatusView::kCommand).Left(12), "QSYS/RSTOBJ ");
    EXPECT_EQ(Logged().indexOf(password.Q()), -1) << "the password is never logged";
}

// The older host's own FTP server takes the sending: the collection saved on the demo host
// arrives in the target library's save file and is restored there member for member, the
// source's FTP log holds the exchange without the password, and a transfer leaves no
// save-file record.
TEST_F(TransferCollectionUserPathTest, ACollectionSentToTheOtherHostsFtpServerIsRestoredThereRowForRow)
{
    PointTheHostTableAtTheOlderHost();
    CreateTargetLibrary("XFEROK");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString name = CollectionNameAt(row);
    const std::vector<CString> recordsBefore = Rows(kSystem, "SELECT COUNT(*) FROM QUSRSYS/QAZKMSF1");
    ASSERT_NE(recordsBefore.front(), "failed") << "the demo host keeps save-file records";
    bool validationShown = false;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseTheOlderHostsLibrary(dialog, "xferok");
                                     validationShown = AnswerModalDuring<CVantrelTransferValidationDlg>(
                                         [&](CVantrelTransferValidationDlg& validation)
                                         { ClickDialogControl(validation, IDOK); },
                                         [&] { ClickDialogControl(dialog, IDOK); });
                                 }));
    EXPECT_FALSE(validationShown) << "a sending that works warns of nothing";
    const std::vector<CommandInfo> queued = Records();
    ASSERT_EQ(queued.size(), 5u);
    EXPECT_NE(queued[2].m_strCommand.Find(" PORT(" + CString::Formatted("%u", s_old->FtpPort()) + ") SECCNN(*DFT) "), -1)
        << queued[2].m_strCommand.GetString();
    EXPECT_NE(queued[3].m_strCommand.Find("RSTASP(1) RSTASPDEV(*SAVASPDEV) SAVF(XFEROK/"), -1);
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    for (const CommandInfo& ran : Records())
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();

    // Each collection file's member on the older host equals the source's row for row.
    const std::vector<CString> files =
        Rows(kOldSystem, "SELECT TABLE_NAME FROM QSYS2.SYSTABLES WHERE TABLE_SCHEMA = 'XFEROK' ORDER BY 1");
    ASSERT_GE(files.size(), 3u) << files.front().GetString();
    EXPECT_GT(ExpectMembersAlike(files, "QPFRDATA", "XFEROK", name), 100u) << "the collection's rows were compared";
    EXPECT_EQ(Rows(kOldSystem, "SELECT COUNT(*) FROM QSYS2.SYSTABLES WHERE TABLE_SCHEMA = 'XFEROK' AND "
                               "TABLE_TYPE <> 'T' AND TABLE_TYPE <> 'P'"),
              std::vector<CString>{"0|"});
    EXPECT_EQ(Rows(kSystem, "SELECT COUNT(*) FROM QUSRSYS/QAZKMSF1"), recordsBefore) << "no save-file record";

    // The source's FTP log: the sign-on with the password masked, the put, its reply.
    const std::vector<CString> log = Rows(kSystem, "SELECT FTPLOG FROM QZKMGUI/FTPLOG");
    CString joined;
    for (const CString& line : log)
        joined += line + "\n";
    EXPECT_NE(joined.Find("> USER " + CString(s_old->User())), -1) << joined.GetString();
    EXPECT_NE(joined.Find("> PASS <password>"), -1);
    EXPECT_NE(joined.Find("> STOR /QSYS.LIB/XFEROK.LIB/"), -1);
    EXPECT_NE(joined.Find("< 226 "), -1);
    EXPECT_EQ(joined.Find(CString(s_old->Password())), -1);
}

// A library chosen in the tree goes whole into the other host: the user is warned that the
// target's copy is deleted and recreated, the library is saved into a save file, sent by the
// host's FTP client and restored there under its own name, every member equal row for row.
TEST_F(TransferCollectionUserPathTest, ALibraryFromTheTreeGoesWholeIntoTheOtherHostRowForRow)
{
    PointTheHostTableAtTheOlderHost();
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString name = CollectionNameAt(row);
    const std::vector<CString> files =
        Rows(kSystem, "SELECT TABLE_NAME FROM QSYS2.SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'QPFRDATA' AND "
                      "TABLE_PARTITION = '" + name + "' ORDER BY 1");
    ASSERT_GE(files.size(), 3u) << files.front().GetString();

    CString warnings;
    bool validationShown = false;
    bool libraryHidden = false;
    bool enabled = false;
    const bool shown = TransferLibraryFromTree(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseAction(dialog, 1);
            libraryHidden = !dialog.GetDlgItem(kTargetLibEdit)->IsWindowVisible();
            Type(dialog, kSystemCombo, kOldSystem);
            Type(dialog, kPortCombo, QString::number(s_old->FtpPort()));
            validationShown = AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation)
                {
                    validation.GetRichEditCtrl().GetWindowText(warnings);
                    ClickDialogControl(validation, IDOK);
                },
                [&] { ClickDialogControl(dialog, IDOK); });
        },
        enabled);
    ASSERT_TRUE(shown) << Logged().right(3000).toStdString();
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(libraryHidden) << "a library keeps its own name on the target";
    ASSERT_TRUE(validationShown) << Logged().right(3000).toStdString();
    EXPECT_NE(warnings.Find("On system SIMOLD the library(s) QPFRDATA will be DELETED and recreated."),
              -1)
        << warnings.GetString();

    const std::vector<CommandInfo> queued = Records();
    const auto has = [&](const CString& start)
    {
        return std::any_of(queued.begin(), queued.end(),
                           [&](const CommandInfo& entry) { return entry.m_strCommand.Find(start) == 0; });
    };
    EXPECT_TRUE(has("DLTLIB QPFRDATA"));
    EXPECT_TRUE(has("QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(QTEMP/ZKMDATA"));
    EXPECT_TRUE(has("QZKMGUI/FTPFILE RMTSYS('SIMOLD') LCLFIL('/QSYS.LIB/QTEMP.LIB/ZKMDATA"));
    EXPECT_TRUE(has("QSYS/RSTLIB SAVLIB(QPFRDATA) DEV(*SAVF) MBROPT(*NEW) ALWOBJDIF(*NONE) "));
    ASSERT_TRUE(PumpUntil(&AllRan, 300000)) << Logged().right(3000).toStdString();
    for (const CommandInfo& ran : Records())
    {
        // The save file is not there before its first use.
        if (ran.m_strCommand.Find("QSYS/DLTF FILE(QTEMP/") != 0)
        {
            EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
        }
    }

    EXPECT_GT(ExpectMembersAlike(files, "QPFRDATA", "QPFRDATA", name), 100u) << "the collection's rows were compared";
    // The management collection went with the library.
    EXPECT_EQ(Rows(kOldSystem, "SELECT COUNT(*) FROM QSYS2.OBJECT_STATISTICS('QPFRDATA', '*MGTCOL') X"),
              Rows(kSystem, "SELECT COUNT(*) FROM QSYS2.OBJECT_STATISTICS('QPFRDATA', '*MGTCOL') X"));
    DropQtempSaveFiles(queued);
}

// The host's FTP client runs the script's steps in order: a step it does not have is logged
// and the script goes on, a folder with a blank is made, the file goes as text into it; a
// local file that is not there fails with its reason. Each step is a row of the log.
TEST_F(TransferCollectionUserPathTest, TheHostsFtpClientGoesOnPastARefusedStepAndLogsEachStep)
{
    PointTheHostTableAtTheOlderHost();
    ASSERT_TRUE(QDir().mkpath(s_host->IfsDirectory() + "/ftpout"));
    {
        QFile out(s_host->IfsDirectory() + "/ftpout/a b.txt");
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("first\nsecond\n");
    }
    QDir(s_old->IfsDirectory() + "/in dir").removeRecursively();
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, static_cast<CWnd*>(nullptr), error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    const CString password(s_old->Password());
    const CString head = "QZKMGUI/FTPFILE RMTSYS('SIMOLD') LCLFIL('\"/ftpout/";
    const CString tail = ".txt\"') RMTFIL('\"/in dir/a b.txt\"') USR('" + CString(s_old->User()) + "') PWD('" +
                         password + "') CMD1('ascii') CMD2('bogus step') CMD3('mkdir \"/in dir\"') CMD4('quote NOOP') "
                         "PORT(" + CString::Formatted("%u", s_old->FtpPort()) + ") SECCNN(*NONE)";
    EXPECT_EQ(session->RunCommand(kSystem, head + "a b" + tail), 0) << session->GetHostMessageText(0).GetString();
    QFile in(s_old->IfsDirectory() + "/in dir/a b.txt");
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), QByteArray("first\nsecond\n"));
    const auto log = [&]
    {
        CString joined;
        for (const CString& line : Rows(kSystem, "SELECT FTPLOG FROM QZKMGUI/FTPLOG"))
            joined += line;
        return joined;
    };
    const CString sent = log();
    const std::vector<const char*> steps{"ERROR: Subcommand bogus step is not valid; it was not run.|",
                                         "> MKD /in dir|", "< 257 ", "> NOOP|", "> TYPE A|",
                                         "> STOR /in dir/a b.txt|", "< 226 "};
    int at = 0;
    for (const char* step : steps)
    {
        const int found = sent.Find(step, at);
        EXPECT_GE(found, at) << step << " in order\n" << sent.GetString();
        at = std::max(at, found);
    }
    EXPECT_EQ(sent.Find(password), -1);

    // A local file that is not there: the command fails with its reason and its log says so.
    EXPECT_NE(session->RunCommand(kSystem, head + "none" + tail), 0);
    EXPECT_NE(session->GetHostMessageText(session->GetHostMessageCount() - 1).Find("Local file"), -1);
    EXPECT_NE(log().Find("ERROR: Transfer of /ftpout/none.txt"), -1) << log().GetString();
}

// A sending cut mid-file: the FTP command fails with the server's reason in its log, and the
// restore after it refuses the damaged save file, so nothing is restored half.
TEST_F(TransferCollectionUserPathTest, ASendingCutMidFileFailsAndTheRestoreRefusesTheDamagedSaveFile)
{
    PointTheHostTableAtTheOlderHost();
    CreateTargetLibrary("XFERCUT");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    // The empty test file passes; the collection's save file stops after 4,000 bytes.
    ASSERT_EQ(s_old->Control("ftpcut 4000"), "ok");
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseTheOlderHostsLibrary(dialog, "xfercut");
                                     ClickDialogControl(dialog, IDOK);
                                 }));
    ASSERT_EQ(Records().size(), 5u);
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    s_old->Control("ftpcut 0");
    const std::vector<CommandInfo> ran = Records();
    EXPECT_TRUE(ran[1].m_bSucceeded) << "the save on the source";
    EXPECT_FALSE(ran[2].m_bSucceeded);
    EXPECT_NE(ran[2].m_strErrorText.Find("FTP of /QSYS.LIB/QTEMP.LIB/"), -1) << ran[2].m_strErrorText.GetString();
    EXPECT_FALSE(ran[3].m_bSucceeded) << "the restore of a damaged save file";
    EXPECT_NE(ran[3].m_strErrorText.Find("CPF3743"), -1) << ran[3].m_strErrorText.GetString();
    CString log;
    for (const CString& line : Rows(kSystem, "SELECT FTPLOG FROM QZKMGUI/FTPLOG"))
        log += line;
    EXPECT_NE(log.Find("ERROR: Transfer of /QSYS.LIB/QTEMP.LIB/"), -1) << log.GetString();
    EXPECT_EQ(Rows(kOldSystem, "SELECT COUNT(*) FROM QSYS2.SYSTABLES WHERE TABLE_SCHEMA = 'XFERCUT'"),
              std::vector<CString>{"0|"})
        << "nothing restored";
}

// The support settings button opens the preferences sheet on its support-upload page; the
// case number changed there comes back into the dialog.
TEST_F(TransferCollectionUserPathTest, SupportSettingsOpenThePreferencesOnTheSupportPageAndTheirCaseNumberComesBack)
{
    CVantrelPreferencesSheet::Install();
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    bool sheetShown = false;
    int activePage = -1;
    CString caseAfter;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 3);
                                     ClickDialogControl(dialog, kSupportToolsBox);
                                     ASSERT_TRUE(dialog.GetDlgItem(kSupportButton)->IsWindowVisible());
                                     sheetShown = AnswerModalDuring<CVantrelPreferencesSheet>(
                                         [&](CVantrelPreferencesSheet& sheet)
                                         {
                                             activePage = sheet.GetActivePageNumber();
                                             CWnd* page = sheet.GetActivePage();
                                             ASSERT_NE(page, nullptr);
                                             Type(*page, kCaseEdit, "TS123456789");
                                             ClickDialogControl(sheet, IDOK);
                                         },
                                         [&] { ClickDialogControl(dialog, kSupportButton); });
                                     dialog.GetDlgItem(kCaseEdit)->GetWindowText(caseAfter);
                                 }));
    EXPECT_TRUE(sheetShown);
    EXPECT_EQ(activePage, 11);
    EXPECT_EQ(caseAfter, "TS123456789");
    EXPECT_EQ(CVantrelPreferences::GetString("SendToKVDCase", ""), "TS123456789");
}

// An independent pool by name on the target: the job's ASP group is set at once and queued,
// the sending moves the target's FTP job into the group, the restore goes into the pool, and
// a pool near its threshold is warned of.
TEST_F(TransferCollectionUserPathTest, AnIndependentPoolByNameSetsTheGroupRestoresIntoItAndWarnsOfItsSpace)
{
    ASSERT_EQ(s_old->Control("asp 33 IASP1"), "ok");
    ASSERT_EQ(s_old->Control("aspthreshold 33 1"), "ok");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    CString warnings;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 1);
                                     Type(dialog, kSystemCombo, kOldSystem);
                                     Type(dialog, kTargetLibEdit, "xferlib2");
                                     Type(dialog, kAspEdit, "iasp1");
                                     EXPECT_TRUE(AnswerModalDuring<CVantrelTransferValidationDlg>(
                                         [&](CVantrelTransferValidationDlg& validation)
                                         {
                                             validation.GetRichEditCtrl().GetWindowText(warnings);
                                             ClickDialogControl(validation, IDOK);
                                         },
                                         [&] { ClickDialogControl(dialog, IDOK); }));
                                 }));
    // The pool's used share from its disk units (the older host has no catalogue view of it),
    // with three decimals, first in the warnings.
    const QRegularExpression warned(QStringLiteral("^WARNING: On system SIMOLD the disk space used on ASP IASP1 is "
                                                   "([0-9]+\\.[0-9]{3})%\\.  The warning threshold is 1%\\.  \r\n\r\n"));
    const QRegularExpressionMatch match = warned.match(warnings.Q());
    ASSERT_TRUE(match.hasMatch()) << warnings.GetString();
    EXPECT_GT(match.captured(1).toDouble(), 0.0) << "the pool's capacity was read";
    const std::vector<CommandInfo> queued = Records();
    ASSERT_EQ(queued.size(), 6u);
    EXPECT_EQ(queued[0].m_strCommand, "QSYS/SETASPGRP ASPGRP(IASP1)");
    EXPECT_EQ(queued[0].m_strSystem.CompareNoCase(kOldSystem), 0);
    EXPECT_NE(queued[3].m_strCommand.Find(" CMD5('QUOTE RCMD SETASPGRP IASP1') "), -1) << queued[3].m_strCommand.GetString();
    EXPECT_NE(queued[4].m_strCommand.Find("RSTASP(*SAVASP) RSTASPDEV(IASP1) SAVF(XFERLIB2/"), -1)
        << queued[4].m_strCommand.GetString();
    ASSERT_TRUE(PumpUntil(&AllRan, 120000));
    EXPECT_TRUE(Records()[0].m_bSucceeded) << Records()[0].m_strStatus.GetString();
}

// Select ASP lists the target host's pools, not the source's, and the independent pool
// chosen by its name goes into the ASP field.
TEST_F(TransferCollectionUserPathTest, SelectAspListsTheTargetHostsPoolsAndPutsTheChosenOneInTheField)
{
    CVantrelSelectASPDlg::Install();
    ASSERT_EQ(s_old->Control("asp 33 IASP1"), "ok");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    CString title;
    std::vector<CString> pools;
    CString chosen;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 1);
                                     Type(dialog, kSystemCombo, kOldSystem);
                                     EXPECT_TRUE(AnswerModalDuring<CVantrelSelectASPDlg>(
                                         [&](CVantrelSelectASPDlg& list)
                                         {
                                             list.GetWindowText(title);
                                             for (int i = 0; i < list.m_list.GetItemCount(); ++i)
                                                 pools.push_back(GetListCellText(&list.m_list, i, 0));
                                             for (int i = 0; i < list.m_list.GetItemCount(); ++i)
                                                 if (pools[static_cast<size_t>(i)] == "IASP1")
                                                     ListRowMouse::ClickRow(list.m_list, i);
                                             ClickDialogControl(list, IDOK);
                                         },
                                         [&] { ClickDialogControl(dialog, kSelectAspButton); }));
                                     dialog.GetDlgItem(kAspEdit)->GetWindowText(chosen);
                                     ClickDialogControl(dialog, IDCANCEL);
                                 }));
    EXPECT_EQ(title.CompareNoCase("Select desired ASP on " + CString(kOldSystem)), 0) << title.GetString();
    ASSERT_FALSE(pools.empty());
    EXPECT_EQ(pools.front(), "1");
    EXPECT_NE(std::find(pools.begin(), pools.end(), CString("IASP1")), pools.end());
    EXPECT_EQ(chosen, "IASP1");
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// The support tools' upload: the collection saved first, then one upload command whose type
// follows the server and whose id and password follow the support settings; the password
// never reaches the log. The host's support tools send the save file to the support server
// of the type: with the id stored on the host it lands there byte for byte, an id the server
// does not know is refused. (The settings keep no empty id: the store reads it as "*STORED".)
TEST_F(TransferCollectionUserPathTest, TheSupportToolsUploadTheSavedCollectionWithTheTypeOfTheServerAndTheStoredId)
{
    ASSERT_TRUE(s_support.Started()) << s_support.error;
    for (const char* type : {"*SFTP", "*KOLBFTP"})
        ASSERT_EQ(Control(std::string("supporttools ") + type + " 127.0.0.1 " + std::to_string(s_support.server->Port()) +
                          " none " + s_support.server->User().toStdString() + " " +
                          s_support.server->Password().toStdString()),
                  "ok");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    struct SupportCase
    {
        int action;
        const char* id;
        const char* password;
        const char* tail;
        bool lands;
    };
    const std::vector<SupportCase> cases{
        {3, "MYID", "p'w$1", "CASENBR(SF418103547) KVDID('MYID') KVDPWD('p''w$1') ", false},
        {4, "*STORED", "unused", "CASENBR(SF418103547) KVDID('*STORED') ", true},
    };
    for (const SupportCase& c : cases)
    {
        SCOPED_TRACE(c.tail);
        CRemoteCommandQueue::Install().Clear();
        CVantrelPreferences::SetString("SendToKVDCase", "SF418103547", FALSE);
        CVantrelPreferences::SetString("SendToKVDID", c.id, FALSE);
        CVantrelPreferences::SetString("SendToKVDIDPwd", ProtectSendToKVDPassword(c.password), FALSE);
        ASSERT_TRUE(TransferFromMenu(row,
                                     [&](CVantrelTransferCollectionDlg& dialog)
                                     {
                                         ChooseAction(dialog, c.action);
                                         if (!dialog.IsDlgButtonChecked(kSupportToolsBox))
                                             ClickDialogControl(dialog, kSupportToolsBox);
                                         ClickDialogControl(dialog, IDOK);
                                     }));
        const std::vector<CommandInfo> queued = Records();
        ASSERT_EQ(queued.size(), 3u);
        const CString savf = queued[0].m_strCommand.Mid(queued[0].m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
        EXPECT_EQ(queued[0].m_strCommand, "QSYS/CRTSAVF FILE(QZKMTMP/" + savf + ")");
        EXPECT_NE(queued[1].m_strCommand.Find("SAVF(QZKMTMP/" + savf + ")"), -1) << queued[1].m_strCommand.GetString();
        EXPECT_EQ(queued[2].m_strCommand, CString("QZGTOOLS/SNDSUPFIL FTPTYPE(") +
                                              (c.action == 4 ? "*KOLBFTP " : "*SFTP ") +
                                              ") INPUT(*SAVF) SAVEFILE(QZKMTMP/" + savf + ") " + c.tail);
        EXPECT_EQ(queued[2].m_strExpectedResult, "QZGTOOLS/SNDSUPFIL command completed.");
        ASSERT_TRUE(PumpUntil(&AllRan, 120000));
        const CommandInfo upload = Records()[2];
        EXPECT_EQ(upload.m_bSucceeded != 0, c.lands) << upload.m_strErrorText.GetString();
        QFile landed(s_support.RootPath("SF418103547_" + savf.Q() + ".SAVF"));
        EXPECT_EQ(landed.exists(), c.lands);
        if (c.lands)
        {
            QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF");
            ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && landed.open(QIODevice::ReadOnly));
            const QByteArray bytes = saved.readAll();
            EXPECT_GT(bytes.size(), 1000);
            EXPECT_TRUE(landed.readAll() == bytes) << "the save file arrives byte for byte";
        }
        else
        {
            EXPECT_NE(upload.m_strErrorText.Find("530"), -1) << upload.m_strErrorText.GetString();
            // The status view shows the upload with its password masked.
            ASSERT_TRUE(m_window->CreateRemoteCmdStatusView());
            auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_window->GetRemoteCmdStatusFrame()));
            auto* view = frame ? dynamic_cast<CVantrelCommandStatusView*>(frame->GetActiveView()) : nullptr;
            ASSERT_NE(view, nullptr);
            view->FillList();
            ASSERT_EQ(view->GetListCtrl().GetItemCount(), 3);
            const CString shown = view->GetListCtrl().GetItemText(2, CVantrelCommandStatusView::kCommand);
            EXPECT_NE(shown.Find("KVDPWD(<password>)"), -1) << shown.GetString();
            EXPECT_EQ(shown.Find("w$1"), -1) << shown.GetString();
            EXPECT_EQ(view->GetListCtrl().GetItemText(2, CVantrelCommandStatusView::kStatus).Left(6), "Failed");
        }
    }
    EXPECT_EQ(Logged().indexOf("p'w$1"), -1);
    EXPECT_EQ(Logged().indexOf("p''w$1"), -1);
}

// To an FTP server (action 2): the empty test file goes first while the dialog is up, then
// the queued save and sending put the collection's save file on the server byte for byte.
TEST_F(TransferCollectionUserPathTest, ACollectionSentToAnFtpServerArrivesAfterItsTestFile)
{
    ASSERT_TRUE(s_support.Started()) << s_support.error;
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    bool validationShown = false;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseTheFtpServer(dialog);
                                     validationShown = AnswerModalDuring<CVantrelTransferValidationDlg>(
                                         [&](CVantrelTransferValidationDlg& validation)
                                         { ClickDialogControl(validation, IDOK); },
                                         [&] { ClickDialogControl(dialog, IDOK); });
                                 }));
    EXPECT_FALSE(validationShown) << Logged().right(2000).toStdString();
    const QStringList tests = QDir(s_support.RootPath("")).entryList({"ZKMTEST*.savf"}, QDir::Files);
    EXPECT_EQ(tests.size(), 1) << "the test file went while the dialog was up";
    const std::vector<CommandInfo> queued = Records();
    ASSERT_EQ(queued.size(), 3u);
    const CString savf = queued[0].m_strCommand.Mid(queued[0].m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
    EXPECT_NE(queued[2].m_strCommand.Find("RMTFIL('/" + savf + ".SAVF')"), -1) << queued[2].m_strCommand.GetString();
    ASSERT_TRUE(PumpUntil(&AllRan, 120000));
    for (const CommandInfo& ran : Records())
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strErrorText.GetString();
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF");
    QFile landed(s_support.RootPath(savf.Q() + ".SAVF"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly)) << landed.fileName().toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the save file arrives byte for byte";

    // The dialog kept this mode's settings for the next time, the password nowhere.
    EXPECT_EQ(CVantrelPreferences::GetInt("TransferCollectionDlgActionNew", -1), 2);
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgFTPServer", ""), "127.0.0.1");
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgUser", ""), CString(s_support.server->User()));
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelTransferCollectionDlg_strRmtFTPServer", ""), "127.0.0.1");
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelTransferCollectionDlg_strRmtFTPUser", ""),
              CString(s_support.server->User()));
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionDlgPath", ""), "/");
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelTransferCollectionDlg_strRmtPort2", ""),
              CString::Formatted("%u", s_support.server->Port()));
    const QByteArray password = s_support.server->Password().toUtf8();
    int read = 0;
    for (const std::string& suffix : {std::string(), std::string("-wal")})
    {
        QFile store(QString::fromStdString(platform::RegistryFilePath() + suffix));
        if (store.open(QIODevice::ReadOnly))
        {
            ++read;
            EXPECT_FALSE(store.readAll().contains(password)) << store.fileName().toStdString();
        }
    }
    EXPECT_GT(read, 0) << "the settings' store was read";
}

// A library sent to an FTP server is saved whole first; its save file arrives under the
// library's name.
TEST_F(TransferCollectionUserPathTest, ALibrarySentToAnFtpServerIsSavedFirstAndItsSaveFileArrives)
{
    ASSERT_TRUE(s_support.Started()) << s_support.error;
    // What the sending leaves on the shared server goes again at the end.
    const QDir root(s_support.RootPath(""));
    const QStringList before = root.entryList(QDir::Files);
    const auto cleanUp = qScopeGuard(
        [&]
        {
            for (const QString& name : root.entryList(QDir::Files))
                if (!before.contains(name))
                    QFile::remove(root.filePath(name));
        });
    ASSERT_GE(FirstEndedCollectionRow(), 0);
    bool enabled = false;
    ASSERT_TRUE(TransferLibraryFromTree(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseTheFtpServer(dialog);
            AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation) { ClickDialogControl(validation, IDOK); },
                [&] { ClickDialogControl(dialog, IDOK); });
        },
        enabled));
    EXPECT_TRUE(enabled);
    const std::vector<CommandInfo> queued = Records();
    const CString savf = LibrarySaveFile(queued);
    ASSERT_FALSE(savf.IsEmpty()) << "the library is saved first";
    const CString library = savf.SpanExcluding("/");
    const CString name = savf.Mid(library.GetLength() + 1);
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    ExpectLibraryStepsRan(savf);
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/" + library.Q() + ".LIB/" + name.Q() + ".SAVF");
    QFile landed(s_support.RootPath("QPFRDATA.SAVF"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly)) << QDir(s_support.RootPath("")).entryList().join(",").toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 10000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the library's save file arrives byte for byte";
    DropQtempSaveFiles(queued);
}

// To the support site (action 3) over TLS on port 21, the site's name and port 21 as the
// host's network reaches them: the collection arrives under the case's folder and name.
TEST_F(TransferCollectionUserPathTest, ACollectionSentToTheSupportSiteGoesOverTlsToItsPort21)
{
    ASSERT_TRUE(s_secure.Started()) << s_secure.error;
    ASSERT_EQ(Control("hosttable supportsite 127.0.0.1 " + std::to_string(s_secure.server->Port())), "ok");
    ASSERT_EQ(Control("ftptrust " + s_secure.server->CertificateFile().toStdString()), "ok");
    CVantrelPreferences::SetString(kPrefSupportFTPSServer, "supportsite", TRUE);
    ASSERT_TRUE(QDir().mkpath(s_secure.RootPath("tokvd/halvos")));
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    CString path;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 3);
                                     Type(dialog, kPasswordEdit, s_secure.server->Password());
                                     path = dialog.m_strPath;
                                     AnswerModalDuring<CVantrelTransferValidationDlg>(
                                         [&](CVantrelTransferValidationDlg& validation)
                                         { ClickDialogControl(validation, IDOK); },
                                         [&] { ClickDialogControl(dialog, IDOK); });
                                 }));
    ASSERT_EQ(path.Left(14), CString("/tokvd/halvos/")) << path.GetString();
    // The support site's path is kept under its own key, not the FTP server's.
    EXPECT_EQ(CVantrelPreferences::GetInt("TransferCollectionDlgActionNew", -1), 3);
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionToSXPath", ""), path);
    EXPECT_NE(CVantrelPreferences::GetString("TransferCollectionDlgPath", ""), path);
    const std::vector<CommandInfo> queued = Records();
    ASSERT_GE(queued.size(), 3u);
    const CString savf = queued[0].m_strCommand.Mid(queued[0].m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
    const CString& send = queued.back().m_strCommand;
    EXPECT_NE(send.Find("RMTSYS('supportsite')"), -1) << send.GetString();
    EXPECT_NE(send.Find("PORT(21) SECCNN(*SSL)"), -1) << send.GetString();
    ASSERT_TRUE(PumpUntil(&AllRan, 120000));
    for (const CommandInfo& ran : Records())
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strErrorText.GetString();
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF");
    QFile landed(s_secure.RootPath(path.Mid(1).Q()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly))
        << QDir(s_secure.RootPath("tokvd/halvos")).entryList().join(",").toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the save file arrives byte for byte";
    EXPECT_EQ(Control("hosttable supportsite 127.0.0.1"), "ok");
}

// A library to the support site (action 3) from the tree's "Transfer library...": saved
// first into the save file, which arrives over TLS under the case's folder byte for byte.
TEST_F(TransferCollectionUserPathTest, ALibrarySentToTheSupportSiteIsSavedFirstAndArrivesOverTls)
{
    ASSERT_TRUE(s_secure.Started()) << s_secure.error;
    ASSERT_EQ(Control("hosttable supportsite 127.0.0.1 " + std::to_string(s_secure.server->Port())), "ok");
    ASSERT_EQ(Control("ftptrust " + s_secure.server->CertificateFile().toStdString()), "ok");
    const auto restore = qScopeGuard([this] { Control("hosttable supportsite 127.0.0.1"); });
    CVantrelPreferences::SetString(kPrefSupportFTPSServer, "supportsite", TRUE);
    ASSERT_TRUE(QDir().mkpath(s_secure.RootPath("tokvd/halvos")));
    ASSERT_GE(FirstEndedCollectionRow(), 0);
    CString path;
    bool enabled = false;
    ASSERT_TRUE(TransferLibraryFromTree(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseAction(dialog, 3);
            Type(dialog, kPasswordEdit, s_secure.server->Password());
            path = dialog.m_strPath;
            AnswerModalDuring<CVantrelTransferValidationDlg>(
                [&](CVantrelTransferValidationDlg& validation) { ClickDialogControl(validation, IDOK); },
                [&] { ClickDialogControl(dialog, IDOK); });
        },
        enabled));
    EXPECT_TRUE(enabled);
    ASSERT_EQ(path.Left(14), CString("/tokvd/halvos/")) << path.GetString();
    const std::vector<CommandInfo> queued = Records();
    const CString savf = LibrarySaveFile(queued);
    ASSERT_FALSE(savf.IsEmpty()) << "the library is saved first";
    const CString library = savf.SpanExcluding("/");
    const CString name = savf.Mid(library.GetLength() + 1);
    ASSERT_FALSE(queued.empty());
    const CString& send = queued.back().m_strCommand;
    EXPECT_NE(send.Find("RMTSYS('supportsite')"), -1) << send.GetString();
    EXPECT_NE(send.Find("PORT(21) SECCNN(*SSL)"), -1) << send.GetString();
    EXPECT_NE(send.Find("LCLFIL('/QSYS.LIB/" + library + ".LIB/" + name + ".SAVF')"), -1) << send.GetString();
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    ExpectLibraryStepsRan(savf);
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/" + library.Q() + ".LIB/" + name.Q() + ".SAVF");
    QFile landed(s_secure.RootPath(path.Mid(1).Q()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << saved.fileName().toStdString();
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly))
        << QDir(s_secure.RootPath("tokvd/halvos")).entryList().join(",").toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 10000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the library's save file arrives byte for byte";
    QFile::remove(landed.fileName());
    DropQtempSaveFiles(queued);
}

// To the PC (action 0) by plain FTP from the host's own server: the collection saved on the
// host comes down under its own name, byte for byte the host's save file.
TEST_F(TransferCollectionUserPathTest, ACollectionDownloadedToThePcIsTheHostsSaveFileUnderItsName)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString name = CollectionNameAt(row);
    ASSERT_TRUE(DownloadToThePc(row, local.path()));
    EXPECT_EQ(CVantrelPreferences::GetInt("TransferCollectionDlgActionNew", -1), 0);
    EXPECT_EQ(CVantrelPreferences::GetString("TransferCollectionToPCPath", "").Q(), local.path() + "/");
    std::vector<CommandInfo> queued = Records();
    ASSERT_GE(queued.size(), 2u);
    const CString savf = queued[0].m_strCommand.Mid(queued[0].m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
    QFile landed(local.filePath(name.Q() + ".SAVF"));
    ASSERT_TRUE(PumpUntil([&] { return AllRan() && landed.exists(); }, 120000)) << Logged().right(3000).toStdString();
    for (const CommandInfo& ran : Records())
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strErrorText.GetString();
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly)) << QDir(local.path()).entryList().join(",").toStdString();
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the save file comes down byte for byte";
}

// The round trip through the PC by clicks: the collection saved and downloaded from its row's
// Transfer dialog; on the older host's Halvos Explorer, a directory row's "Upload from PC..."
// sends the save file into a library, refused with its text while that host's transfers are
// switched off, and the save file's row restores it there; every file's member equals the
// source row for row, and the Remote Command Status view shows each step.
TEST_F(TransferRoundTripByClicksTest, ACollectionDownloadedByItsDialogGoesUpToTheOtherHostAndRestoresRowForRow)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    UseOlderHostFtp("WININET (unsecure)");
    CreateTargetLibrary("XFERPC");
    ASSERT_TRUE(QDir().mkpath(s_old->IfsDirectory() + "/home/uploads"));
    CVantrelPreferences::SetString(LinkSearchKeys::kPath, "/home/", TRUE);
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString name = CollectionNameAt(row);
    ASSERT_TRUE(DownloadToThePc(row, local.path()));
    const CString downloaded = CString(local.filePath(name.Q() + ".SAVF"));
    ASSERT_TRUE(PumpUntil([&] { return AllRan() && QFileInfo::exists(downloaded.Q()); }, 120000))
        << Logged().right(3000).toStdString();
    ExpectEachStepShownDone();

    CString refusal;
    CVantrelSplitterChildWnd* explorer = LaunchWindowOf(kOldSystem, kHalvosExplorerType, &refusal);
    ASSERT_NE(explorer, nullptr) << refusal.GetString() << "\n"
                                 << m_window->GetErrorText().GetString() << "\n"
                                 << Logged().right(3000).toStdString();
    LayOut(*explorer);
    ASSERT_FALSE(HasFatalFailure());
    OtherPanes panes(*this, *explorer);
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    Open({root});
    Open({root, "IFS"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const int directory = ListRowWhere([](CFolder& folder) { return folder.GetValue(0) == "uploads"; });
    ASSERT_GE(directory, 0) << ListedNames().join(" | ").toStdString();

    FileDialogAnswer answer(std::vector<CString>{downloaded});
    CVantrelPreferences::SetInt("FTPUploadDlg_SaveList", 0, TRUE);
    CVantrelPreferences::SetInt("DQBinary", 1, TRUE);
    CString member = name;
    member.MakeUpper();
    const QString uploaded = s_old->IfsDirectory() + "/QSYS.LIB/XFERPC.LIB/" + member.Q() + ".SAVF";
    struct Method
    {
        const char* method;
        bool carried;
    };
    for (const Method& method : {Method{"DISABLED", false}, Method{"WININET (unsecure)", true}})
    {
        SCOPED_TRACE(method.method);
        UseOlderHostFtp(method.method);
        CRemoteCommandQueue::Install().Clear();
        m_window->ClearMessageBarTexts();
        // The command runs while its menu's click is handled: a refusal opens no dialog.
        CListCtrl& rows = ListPane()->GetListCtrl();
        ListRowMouse::ClickRow(rows, directory);
        bool opened = false;
        AnswerModalDuring<CFTPUploadDlg>(
            [&](CFTPUploadDlg& dialog)
            {
                opened = true;
                ClickDialogControl(dialog, FTPUploadIds::kAdd);
                Type(dialog, FTPUploadIds::kTarget, "XFERPC");
                ClickDialogControl(dialog, IDOK);
            },
            [&] { ListRowMouse::ChooseOnRow(rows, directory, kUploadFromPc); });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(opened, method.carried);
        if (!method.carried)
        {
            const CString refusal = "FTP use has been disabled to this system within Vantrel.  Edit the connection "
                                    "and set the Transfer Method to another in order to use this feature.";
            EXPECT_TRUE(PumpUntil(
                [&]
                {
                    const std::vector<CString> said = m_window->GetMessageBarTexts();
                    return std::find(said.begin(), said.end(), refusal) != said.end();
                },
                15000));
            EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "nothing is queued";
            EXPECT_FALSE(QFileInfo::exists(uploaded));
            continue;
        }
        ASSERT_TRUE(PumpUntil([&] { return AllRan() && QFileInfo::exists(uploaded); }, 120000))
            << Logged().right(3000).toStdString();
        ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
                  "put " + downloaded + " /QSYS.LIB/XFERPC.LIB/" + member + ".SAVF");
        ExpectEachStepShownDone();
        QFile arrived(uploaded);
        QFile source(downloaded.Q());
        ASSERT_TRUE(arrived.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        EXPECT_TRUE(arrived.readAll() == source.readAll()) << "the save file goes up byte for byte";
    }
    ASSERT_FALSE(HasFatalFailure());

    // The save file's row in the library's objects, restored into that library.
    CRemoteCommandQueue::Install().Clear();
    Open({root, "Libraries"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const auto named = [](const CString& wanted)
    { return [wanted](CFolder& folder) { return folder.GetValue(0).CompareNoCase(wanted) == 0; }; };
    const int library = ListRowWhere([&](CFolder& folder)
                                     { return dynamic_cast<CFolderBaseLib*>(&folder) && named("XFERPC")(folder); });
    ASSERT_GE(library, 0) << ListedNames().join(" | ").toStdString();
    DoubleClickListRow(library);
    const int saveFile =
        ListRowWhere([&](CFolder& folder) { return dynamic_cast<CFolderBaseObject*>(&folder) && named(name)(folder); });
    ASSERT_GE(saveFile, 0) << ListedNames().join(" | ").toStdString();
    CString savedLibrary;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelRestoreObjectDlg>(
        saveFile, kRestoreFromSaveFile,
        [&](CVantrelRestoreObjectDlg& dialog)
        {
            dialog.GetDlgItem(IDC_RESTORE_SAVED_LIBRARY)->GetWindowText(savedLibrary);
            Type(dialog, IDC_RESTORE_TO_OBJECTS_LIBRARY, "XFERPC");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(savedLibrary, "Qpfrdata");
    ASSERT_TRUE(PumpUntil(&AllRan, 120000)) << Logged().right(3000).toStdString();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Left(13), "QSYS/RSTOBJ O");
    ExpectEachStepShownDone();

    const std::vector<CString> files =
        Rows(kOldSystem, "SELECT TABLE_NAME FROM QSYS2.SYSTABLES WHERE TABLE_SCHEMA = 'XFERPC' ORDER BY 1");
    ASSERT_GE(files.size(), 3u) << files.front().GetString();
    EXPECT_GT(ExpectMembersAlike(files, "QPFRDATA", "XFERPC", name), 100u) << "the collection's rows were compared";
}

// A library downloaded to the PC: saved whole into a save file on the host, which comes down
// byte for byte under the library's name.
TEST_F(TransferCollectionUserPathTest, ALibraryDownloadedToThePcIsItsSaveFileUnderItsName)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    ASSERT_GE(FirstEndedCollectionRow(), 0);
    bool enabled = false;
    ASSERT_TRUE(TransferLibraryFromTree(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseAction(dialog, 0);
            Type(dialog, kPathEdit, local.path() + "/");
            ClickDialogControl(dialog, IDOK);
        },
        enabled));
    EXPECT_TRUE(enabled);
    const std::vector<CommandInfo> queued = Records();
    const auto save = std::find_if(queued.begin(), queued.end(), [](const CommandInfo& entry)
                                   { return entry.m_strCommand.Find("QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(QZKMTMP/") == 0; });
    ASSERT_NE(save, queued.end()) << "the library is saved first";
    const CString savf = save->m_strCommand.Mid(save->m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
    EXPECT_NE(queued.back().m_strCommand.Find("get /QSYS.LIB/QZKMTMP.LIB/" + savf + ".SAVF "), -1)
        << queued.back().m_strCommand.GetString();
    QFile landed(local.filePath("QPFRDATA.SAVF"));
    ASSERT_TRUE(PumpUntil([&] { return AllRan() && landed.exists(); }, 120000)) << Logged().right(3000).toStdString();
    for (const CommandInfo& ran : Records())
    {
        // The save file is not there before its first use; the save library may be there
        // from an earlier transfer.
        const bool libraryWasThere =
            ran.m_strCommand == "QSYS/CRTLIB QZKMTMP" && ran.m_strStatus.Find("CPF2111") != -1;
        if (ran.m_strCommand.Find("QSYS/DLTF FILE(QZKMTMP/") != 0 && !libraryWasThere)
        {
            EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
        }
    }
    QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/QZKMTMP.LIB/" + savf.Q() + ".SAVF");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(landed.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_GT(bytes.size(), 10000);
    EXPECT_TRUE(landed.readAll() == bytes) << "the library's save file comes down byte for byte";
}

// The checks of a transfer into another host's library, each refusal in the dialog's own line
// with the dialog left open and nothing queued.
TEST_F(TransferCollectionUserPathTest, ATargetThatCannotTakeTheTransferIsRefusedInTheDialog)
{
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    struct Refusal
    {
        const char* target;
        const char* asp;
        CString message;
    };
    const std::vector<Refusal> refusals{
        {"", "1", "Provide a target system name by adding a connection from the connections view."},
        {kSystem, "1", "The target system cannot be the same as the current system.  Please pick a different system "
                       "to send the selected collection to."},
        {kOldSystem, "", "The target system's remote ASP value cannot be blank."},
        {kOldSystem, "X)CMD(", "The target system's remote ASP 'X)CMD(' is not a valid ASP name or number."},
    };
    std::vector<CString> shown;
    bool open = false;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 1);
                                     Type(dialog, kTargetLibEdit, "xferlib3");
                                     for (const Refusal& refusal : refusals)
                                     {
                                         Type(dialog, kSystemCombo, QString(refusal.target).toLower());
                                         Type(dialog, kAspEdit, refusal.asp);
                                         ClickDialogControl(dialog, IDOK);
                                         CString line;
                                         if (CWnd* bar = dialog.GetMessageBar())
                                             bar->GetWindowText(line);
                                         shown.push_back(line);
                                     }
                                     open = dialog.IsWindowVisible() != FALSE;
                                 }));
    ASSERT_EQ(shown.size(), refusals.size());
    for (size_t i = 0; i < refusals.size(); ++i)
        EXPECT_EQ(shown[i], refusals[i].message) << i;
    EXPECT_TRUE(open);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// The target pool's space: a warning once its used share plus 5 reaches the threshold, none
// below; with the sending working, no warning means no validation window at all.
TEST_F(TransferCollectionUserPathTest, ThePoolsSpaceIsWarnedOfFromFivePointsBelowItsThreshold)
{
    PointTheHostTableAtTheOlderHost();
    CreateTargetLibrary("XFERASP");
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    // One transfer up to the warnings, stopped there: the warnings shown, empty when none showed.
    const auto warningsAt = [&](int threshold)
    {
        EXPECT_EQ(s_old->Control("aspthreshold 1 " + std::to_string(threshold)), "ok");
        CRemoteCommandQueue::Install().Clear();
        CString warnings;
        EXPECT_TRUE(TransferFromMenu(row,
                                     [&](CVantrelTransferCollectionDlg& dialog)
                                     {
                                         ChooseTheOlderHostsLibrary(dialog, "xferasp");
                                         AnswerModalDuring<CVantrelTransferValidationDlg>(
                                             [&](CVantrelTransferValidationDlg& validation)
                                             {
                                                 validation.GetRichEditCtrl().GetWindowText(warnings);
                                                 ClickDialogControl(validation, IDCANCEL);
                                             },
                                             [&] { ClickDialogControl(dialog, IDOK); });
                                         ClickDialogControl(dialog, IDCANCEL);
                                     }));
        return warnings;
    };
    const QRegularExpression warned(QStringLiteral("^WARNING: On system SIMOLD the disk space used on ASP 1 is "
                                                   "([0-9]+\\.[0-9]{3})%\\.  The warning threshold is ([0-9]+)%\\."));
    const QRegularExpressionMatch first = warned.match(warningsAt(1).Q());
    ASSERT_TRUE(first.hasMatch());
    const double used = first.captured(1).toDouble();
    ASSERT_LT(used, 90.0);
    // The smallest whole threshold the used share plus 5 reaches, and the next.
    const int edge = static_cast<int>(std::floor(used + 5));
    const QRegularExpressionMatch atEdge = warned.match(warningsAt(edge).Q());
    ASSERT_TRUE(atEdge.hasMatch()) << edge;
    EXPECT_EQ(atEdge.captured(2).toInt(), edge);
    EXPECT_EQ(warningsAt(edge + 1), "") << "below the edge nothing is warned of";
    EXPECT_EQ(s_old->Control("aspthreshold 1 90"), "ok");
}

// Which controls each action shows, with and without the support tools, as the user picks
// the action and ticks the box.
TEST_F(TransferCollectionUserPathTest, EachActionShowsItsOwnControls)
{
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    struct Layout
    {
        int action;
        bool tools;
    };
    const std::vector<Layout> layouts{{0, false}, {1, false}, {2, false}, {3, false}, {3, true}, {4, true}, {4, false}};
    // Each control and when it shows.
    const std::vector<std::pair<std::vector<int>, std::function<bool(int, bool)>>> rules{
        {{1300}, [](int a, bool) { return a == 0; }},
        {{2408}, [](int a, bool) { return a == 1; }},
        {{4299, 4287, 3739, 2956, 2952}, [](int a, bool) { return a == 1; }},
        {{2523}, [](int a, bool) { return a >= 1; }},
        {{4295}, [](int a, bool) { return a >= 2; }},
        {{4264, 7143, 3034}, [](int a, bool s) { return s && a >= 3; }},
        {{4301, 4300, 3750, 3749, 3035}, [](int a, bool s) { return a >= 2 && !s; }},
        {{1267, 1191, 3090, 3091}, [](int a, bool s) { return a >= 1 && !s; }},
        {{4297}, [](int a, bool s) { return !s && a != 1; }},
        {{2957}, [](int a, bool s) { return (a == 2 || a == 3) && !s; }},
        {{2958}, [](int a, bool) { return a >= 3; }},
        {{1318, 1268, 3889, 3751}, [](int, bool) { return false; }},
    };
    std::vector<std::string> wrong;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     for (const Layout& layout : layouts)
                                     {
                                         ChooseAction(dialog, layout.action);
                                         if ((dialog.IsDlgButtonChecked(kSupportToolsBox) != 0) != layout.tools)
                                             ClickDialogControl(dialog, kSupportToolsBox);
                                         for (const auto& [ids, shows] : rules)
                                             for (const int id : ids)
                                                 if ((dialog.GetDlgItem(id)->IsWindowVisible() != FALSE) !=
                                                     shows(layout.action, layout.tools))
                                                     wrong.push_back(std::to_string(layout.action) +
                                                                     (layout.tools ? "S " : " ") + std::to_string(id));
                                     }
                                 }));
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// Address puts the address the FTP server's name answers on in place of the name.
TEST_F(TransferCollectionUserPathTest, AddressPutsTheFtpServersAddressInPlaceOfItsName)
{
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    CString shownServer;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     ChooseAction(dialog, 2);
                                     Type(dialog, kFtpServerEdit, "localhost");
                                     ClickDialogControl(dialog, kAddressButton);
                                     dialog.GetDlgItem(kFtpServerEdit)->GetWindowText(shownServer);
                                 }));
    EXPECT_EQ(shownServer, "127.0.0.1");
}

namespace
{
// A target at 7.2, whose pools the dialog looks up before it goes on.
class TransferToAPoolOfANewerHostTest : public WithOldHost<TransferDialogUserPath, 720>
{
};
} // namespace

// A pool a newer target lacks, by name or by number, is refused in the dialog's own line with
// nothing queued; one it has, by number or by its device name, passes the check.
TEST_F(TransferToAPoolOfANewerHostTest, APoolTheTargetLacksIsRefusedInTheDialog)
{
    ASSERT_EQ(s_old->Control("asp 33 IASP1"), "ok");
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    const int row = EndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString missing = "' does not exist.  Please press the Select ASP button to select an ASP on the remote system.";
    const std::vector<const char*> pools{"IASP9", "40"};
    // The refusals come from the target's own pool list, which answers.
    LookupRows listed;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kOldSystem, "SELECT ASP_NUMBER FROM QSYS2/ASP_INFO", {}, 100, nullptr, listed));
    ASSERT_FALSE(listed.rows.empty());
    std::vector<CString> shown;
    PopupItemStates states;
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseTransferAction(dialog, 1);
            ASSERT_EQ(dialog.m_iAction, 1);
            Type(dialog, kSystemCombo, kOldSystem);
            Type(dialog, kTargetLibEdit, "xferpool");
            for (const char* pool : pools)
            {
                Type(dialog, kAspEdit, pool);
                ClickDialogControl(dialog, IDOK);
                CString line;
                if (CWnd* bar = dialog.GetMessageBar())
                    bar->GetWindowText(line);
                shown.push_back(line);
            }
            for (const char* pool : {"33", "iasp1"})
            {
                Type(dialog, kAspEdit, pool);
                dialog.UpdateData(TRUE);
                EXPECT_TRUE(dialog.CheckRemoteASPExists()) << pool;
            }
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&]
        {
            ChooseFromPopupWhenShown(kSendCollection, &states);
            RightClickRow(row);
            PumpUntil([&] { return states.enabled.count(kSendCollection) > 0; }, 60000);
        }));
    EXPECT_EQ(shown, (std::vector<CString>{"The target system's remote ASP 'IASP9" + missing,
                                           "The target system's remote ASP '40" + missing}));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// An FTP server or the support site without a user is refused in the dialog's own line; an
// empty password alone is not (it becomes the contact address).
TEST_F(TransferCollectionUserPathTest, AnUploadWithoutAUserIsRefusedInTheDialog)
{
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString message = "In order to perform the transfer a user and password must be entered.  If using "
                            "anonymous for the ID, enter your email address as the password.";
    std::vector<CString> shown;
    bool open = false;
    ASSERT_TRUE(TransferFromMenu(row,
                                 [&](CVantrelTransferCollectionDlg& dialog)
                                 {
                                     for (const int action : {2, 3})
                                     {
                                         ChooseAction(dialog, action);
                                         if (action == 2)
                                             Type(dialog, kFtpServerEdit, "127.0.0.1");
                                         if (dialog.IsDlgButtonChecked(kSupportToolsBox) != 0)
                                             ClickDialogControl(dialog, kSupportToolsBox);
                                         Type(dialog, kUserEdit, "");
                                         Type(dialog, kPasswordEdit, "secret");
                                         ClickDialogControl(dialog, IDOK);
                                         CString line;
                                         if (CWnd* bar = dialog.GetMessageBar())
                                             bar->GetWindowText(line);
                                         shown.push_back(line);
                                     }
                                     open = dialog.IsWindowVisible() != FALSE;
                                 }));
    EXPECT_EQ(shown, std::vector<CString>({message, message}));
    EXPECT_TRUE(open);
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// To the PC (action 0) for two save files of the product's records and a save-file object of
// the object list: the dialog opened as the list opens it for the selected rows, the folder
// typed and OK clicked; each comes down under its own name, byte for byte the host's file.
TEST_F(TransferCollectionUserPathTest, TwoSaveFilesAndASaveFileObjectComeDownUnderTheirNamesByteForByte)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    const int row = FirstEndedCollectionRow();
    ASSERT_GE(row, 0);
    const CString collection = CollectionNameAt(row);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    session->RunCommand(kSystem, "QSYS/CRTLIB XFERSF");
    session->RunCommand(kSystem, "QSYS/CRTLIB XFERSMALL");
    for (const char* name : {"SFONE", "SFTWO", "SFTHR"})
    {
        session->RunCommand(kSystem, CString("QSYS/DLTF FILE(XFERSF/") + name + ")");
        ASSERT_EQ(session->RunCommand(kSystem, CString("QSYS/CRTSAVF FILE(XFERSF/") + name + ")"), 0) << name;
    }
    ASSERT_EQ(session->RunCommand(kSystem, "QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(XFERSF/SFONE)"), 0);
    ASSERT_EQ(session->RunCommand(kSystem, "QSYS/SAVLIB LIB(XFERSMALL) DEV(*SAVF) SAVF(XFERSF/SFTWO)"), 0);
    ASSERT_EQ(session->RunCommand(kSystem, "QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(XFERSF/SFTHR)"), 0);

    CFolder* root = m_tree->GetRootFolder();
    CFolderSaveFile one(root, "XFERSF", "SFONE", "QPFRDATA", CString());
    CFolderSaveFile two(root, "XFERSF", "SFTWO", "XFERSMALL", CString());
    CFolderBaseObject object(root, "XFERSF", "SFTHR", "*SAVF", CString(), CString(), CString(), CString(), CString());
    const std::vector<CFolder*> folders{&one, &two, &object};
    CVantrelPreferences::SetInt("CVantrelTransferCollectionDlg_iExplorer", 0, TRUE);
    OpenedDocuments opened;
    const bool shown = AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseAction(dialog, 0);
            Type(dialog, kPathEdit, local.path() + "/");
            // File Explorer shows the folder once the files are down.
            ClickDialogControl(dialog, kExplorerBox);
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            GetTransferCollectionDialog()(kSystem, folders, m_list->GetImageList(), &m_list->GetListCtrl(),
                                          static_cast<int>(root->GetDocument().m_iComponentType), 1, 0);
        });
    ASSERT_TRUE(shown);
    const QStringList names{"SFONE", "SFTWO", "SFTHR"};
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return AllRan() &&
                   std::all_of(names.begin(), names.end(),
                               [&](const QString& name) { return QFileInfo::exists(local.filePath(name + ".SAVF")); });
        },
        120000))
        << QDir(local.path()).entryList().join(",").toStdString() << Logged().right(3000).toStdString();
    for (const CommandInfo& ran : Records())
        EXPECT_TRUE(ran.m_bSucceeded) << ran.m_strCommand.GetString() << ": " << ran.m_strStatus.GetString();
    for (const QString& name : names)
    {
        SCOPED_TRACE(name.toStdString());
        QFile saved(s_host->IfsDirectory() + "/QSYS.LIB/XFERSF.LIB/" + name + ".SAVF");
        QFile landed(local.filePath(name + ".SAVF"));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && landed.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        EXPECT_GT(bytes.size(), 0);
        EXPECT_TRUE(landed.readAll() == bytes) << "the save file comes down byte for byte";
    }
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(opened.m_vecOpened, std::vector<CString>{CString(local.path() + "/")});

    // The save file and the object each go up from the PC into a library of the older host and
    // restore there, the collection's members equal to the source row for row.
    for (const char* name : {"SFONE", "SFTHR"})
    {
        SCOPED_TRACE(name);
        const CString target = CString("XR") + name;
        CreateTargetLibrary(target);
        UploadAndRestoreOnTheOlderHost(CString(local.filePath(QString(name) + ".SAVF")), target, name);
        ASSERT_FALSE(HasFatalFailure());
        const std::vector<CString> files =
            Rows(kOldSystem, "SELECT TABLE_NAME FROM QSYS2.SYSTABLES WHERE TABLE_SCHEMA = '" + target + "' ORDER BY 1");
        ASSERT_GE(files.size(), 3u);
        EXPECT_GT(ExpectMembersAlike(files, "QPFRDATA", target, collection), 100u) << "the rows were compared";
    }
}

// One collection whose name is longer than a host name can be (ABCDEFGHIJK, eleven
// characters) comes down under the save file's name, not its own.
TEST_F(TransferCollectionUserPathTest, ACollectionWithAnElevenCharacterNameComesDownUnderTheSaveFilesName)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    CFolderZYVCol collection(m_tree->GetRootFolder(), "QPFRDATA", "ABCDEFGHIJK", kSystem, false);
    const std::vector<CFolder*> folders{&collection};
    ASSERT_TRUE(AnswerModalDuring<CVantrelTransferCollectionDlg>(
        [&](CVantrelTransferCollectionDlg& dialog)
        {
            ChooseAction(dialog, 0);
            Type(dialog, kPathEdit, local.path() + "/");
            ClickDialogControl(dialog, IDOK);
        },
        [&]
        {
            GetTransferCollectionDialog()(kSystem, folders, m_list->GetImageList(), &m_list->GetListCtrl(),
                                          static_cast<int>(m_tree->GetRootFolder()->GetDocument().m_iComponentType), 1,
                                          0);
        }));
    const std::vector<CommandInfo> queued = Records();
    const auto made = std::find_if(queued.begin(), queued.end(),
                                   [](const CommandInfo& entry)
                                   { return entry.m_strCommand.Find("QSYS/CRTSAVF FILE(QZKMTMP/") == 0; });
    ASSERT_NE(made, queued.end());
    const CString savf = made->m_strCommand.Mid(made->m_strCommand.Find("QZKMTMP/") + 8).SpanExcluding(")");
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().m_strCommand,
              "get /QSYS.LIB/QZKMTMP.LIB/" + savf + ".SAVF " + CString(local.path()) + "/" + savf + ".SAVF");
    EXPECT_EQ(queued.back().m_strCommand.Find("ABCDEFGHIJK"), -1);
    PumpUntil(&AllRan, 120000);
}
