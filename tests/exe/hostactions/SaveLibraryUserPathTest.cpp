// The save-library dialog from the real main window on the demo host, by real events: a
// library row's "Save library..." opens it with its defaults, tips and the host's target
// releases; its OK makes the save file on the host and the queued SAVLIB fills it. An
// existing save file is cleared only after Yes, and a file that is no save file is refused.
#include "HostActionsUserPath.h"

#include "CComboBox.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "ModalDialogRun.h"
#include "QueueRuns.h"
#include "SaveLibraryIds.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSaveLibDlg.h"

#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace
{
constexpr UINT kSaveLibrary = 33035;

class SaveLibraryUserPathTest : public HostActionsUserPath
{
protected:
    // "Save library..." chosen from the row's menu; the step runs on the dialog once it is
    // up, and a dialog the step left up is cancelled, not waited on.
    void SaveFromRowMenu(int listRow, const std::function<void(CVantrelSaveLibDlg&)>& step)
    {
        const auto ran = OnNextDialog<CVantrelSaveLibDlg>(
            [step](CVantrelSaveLibDlg& dialog)
            {
                step(dialog);
                if (IsUp(dialog))
                    ClickDialogControl(dialog, IDCANCEL);
            });
        ChooseFromRowMenu(listRow, kSaveLibrary);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
        ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));
    }

    static std::vector<CString> Items(CWnd& dialog, UINT id)
    {
        auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(static_cast<int>(id)));
        std::vector<CString> items(combo ? static_cast<size_t>(combo->GetCount()) : 0);
        for (size_t i = 0; i < items.size(); ++i)
            combo->GetLBText(static_cast<int>(i), items[i]);
        return items;
    }
    static void TypeSaveFile(CWnd& dialog, const QString& library, const QString& file)
    {
        Type(dialog, IDC_SAVELIB_SAVF_LIBRARY, library);
        Type(dialog, IDC_SAVELIB_SAVF, file);
    }

    int Run(const CString& command)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        return session ? session->RunCommand(kSystem, command) : -1;
    }
    // The save command and saved library the host lists for the save file.
    CString SavedBy(const CString& library, const CString& name)
    {
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_list, error, 0);
        UserSpaceList listed;
        CString padded = name;
        while (padded.GetLength() < 10)
            padded += " ";
        if (!session || !ListSaveFile_QSRLSAVF(session, listed, "SAVF0100", padded + library, "*ALL", "*ALL") ||
            listed.m_iCount <= 0)
            return "<none>";
        SaveFileEntry entry;
        const BOOL read = GetSaveFileInfo(session, listed.m_strSpace, listed.m_iStart, listed.m_iSize, entry);
        DeleteUserSpace_DLTUSRSPC(session, listed.m_strSpace);
        return read ? entry.m_strTexts[1].Trim() + " " + entry.m_strTexts[0].Trim() : CString("<unread>");
    }
    // A row marked before the queue starts shows unmarked only once the list is rebuilt.
    static constexpr const char* kStaleMark = "(stale row)";
    void MarkRow(int listRow)
    {
        if (auto* row = dynamic_cast<CFolderZYVLib*>(m_list->GetFolderArray()[static_cast<size_t>(listRow)]))
            row->SetValue(0, kStaleMark);
    }
    void WaitForListRefresh(int listRow)
    {
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                const auto& shown = m_list->GetFolderArray();
                return !m_list->IsListBusy() && static_cast<size_t>(listRow) < shown.size() &&
                       dynamic_cast<CFolderZYVLib*>(shown[static_cast<size_t>(listRow)]) &&
                       shown[static_cast<size_t>(listRow)]->GetValue(0) != kStaleMark;
            },
            30000))
            << "the Libraries list was refreshed after the queue ended";
    }
    bool ShownInMainWindow(const CString& text) const
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }
};
} // namespace

// First in the suite: the preferences are still unset in this process.
TEST_F(SaveLibraryUserPathTest, ALibraryRowsSaveLibraryMakesTheSaveFileAndTheQueuedSaveFillsIt)
{
    int listRow = -1;
    CString library;
    OpenLibraries(listRow, library);
    ASSERT_FALSE(HasFatalFailure());

    CString fields[5];
    std::vector<CString> releases;
    std::vector<CString> compressions;
    QString libraryTip;
    CString refusedCreate;
    bool upAfterRefusal = false;
    size_t queuedAfterRefusal = 99;
    CString typedBack[2];
    CString unexpected;
    SaveFromRowMenu(listRow,
                    [&](CVantrelSaveLibDlg& dialog)
                    {
                        int i = 0;
                        for (const UINT id : {IDC_SAVELIB_LIBRARY, IDC_SAVELIB_SAVF_LIBRARY, IDC_SAVELIB_SAVF,
                                              IDC_SAVELIB_RELEASE, IDC_SAVELIB_COMPRESSION})
                            fields[i++] = Text(dialog, id);
                        releases = Items(dialog, IDC_SAVELIB_RELEASE);
                        compressions = Items(dialog, IDC_SAVELIB_COMPRESSION);
                        libraryTip =
                            dialog.GetDlgItem(static_cast<int>(IDC_SAVELIB_SAVF_LIBRARY_LABEL))->GetWidget()->toolTip();
                        // The default save file library is not on the demo host: CRTSAVF fails there.
                        unexpected += OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                        upAfterRefusal = IsUp(dialog);
                        queuedAfterRefusal = static_cast<size_t>(CRemoteCommand::GetCommandCount());
                        // Lower case with blanks around: trimmed and upper-cased before CRTSAVF.
                        TypeSaveFile(dialog, "  qgpl ", " upsave1  ");
                        unexpected += OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                        if (IsUp(dialog))
                        {
                            typedBack[0] = Text(dialog, IDC_SAVELIB_SAVF_LIBRARY);
                            typedBack[1] = MessageLine(dialog);
                        }
                        else
                            MarkRow(listRow); // the save is queued only once the dialog's loop ends
                    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(fields[0], library);
    EXPECT_EQ(fields[1], "QZKMTMP");
    EXPECT_EQ(fields[2], "A");
    EXPECT_EQ(fields[3], "*CURRENT");
    EXPECT_EQ(fields[4], "*LOW");
    EXPECT_EQ(releases, (std::vector<CString>{"*CURRENT", "V7R5M0", "V7R4M0", "V7R3M0"}));
    EXPECT_EQ(compressions.size(), 5u);
    EXPECT_TRUE(libraryTip.startsWith("The name of the library containing the save file.")) << libraryTip.toStdString();
    EXPECT_TRUE(unexpected.IsEmpty()) << unexpected.GetString();
    EXPECT_TRUE(upAfterRefusal) << "a failed CRTSAVF keeps the dialog open";
    EXPECT_EQ(queuedAfterRefusal, 0u);
    EXPECT_TRUE(ShownInMainWindow("Unable to create save file A in library QZKMTMP."))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(typedBack[0].IsEmpty()) << "still open: " << typedBack[0].GetString() << " "
                                        << typedBack[1].GetString();

    const std::vector<CString> expected{"QSYS/SAVLIB LIB(" + library +
                                        ") DEV(*SAVF) SAVF(QGPL/UPSAVE1) TGTRLS(*CURRENT) DTACPR(*LOW)"};
    EXPECT_EQ(Queued(), expected);
    ExpectQueueRan<CRemoteCommand>();
    CString saved = library;
    saved.MakeUpper();
    EXPECT_EQ(SavedBy("QGPL", "UPSAVE1"), "SAVLIB " + saved);
    EXPECT_EQ(CVantrelPreferences::GetString("SaveLib", CString()), "QGPL");
    EXPECT_EQ(CVantrelPreferences::GetString("SaveFile", CString()), "UPSAVE1");
    EXPECT_EQ(CVantrelPreferences::GetString("TGTRLS", CString()), "*CURRENT");
    EXPECT_EQ(CVantrelPreferences::GetString("DTACPR", CString()), "*LOW");

    // The queue's end refreshes the Libraries list: the next row menu waits for the new rows,
    // or the refresh could take the row's selection from under its menu.
    WaitForListRefresh(listRow);
    ASSERT_FALSE(HasFatalFailure());

    // The next save proposes the stored names, and the save file made then holds data now.
    CString proposed[2];
    CString question;
    SaveFromRowMenu(listRow,
                    [&](CVantrelSaveLibDlg& dialog)
                    {
                        proposed[0] = Text(dialog, IDC_SAVELIB_SAVF_LIBRARY);
                        proposed[1] = Text(dialog, IDC_SAVELIB_SAVF);
                        question = OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                    });
    EXPECT_EQ(proposed[0], "QGPL");
    EXPECT_EQ(proposed[1], "UPSAVE1");
    EXPECT_EQ(question, "The save file has data.  Clear it?");
    EXPECT_EQ(Queued(), expected);
}

TEST_F(SaveLibraryUserPathTest, AnExistingSaveFileIsClearedOnlyAfterYesAndOtherNamesAreRefusedWithoutAHostCall)
{
    for (const char* command :
         {"QSYS/CRTLIB LIB(UPSAVES)", "QSYS/CRTLIB LIB(UPOLD)", "QSYS/CRTDTAARA DTAARA(UPOLD/DA1) TYPE(*CHAR) LEN(10)",
          "QSYS/CRTSAVF FILE(UPSAVES/FULL)", "QSYS/SAVLIB LIB(UPOLD) DEV(*SAVF) SAVF(UPSAVES/FULL)",
          "QSYS/CRTPF FILE(UPSAVES/NOTSAVF) RCDLEN(10)"})
        ASSERT_EQ(Run(command), 0) << command;
    int listRow = -1;
    CString library;
    OpenLibraries(listRow, library);
    ASSERT_FALSE(HasFatalFailure());

    struct Refusal
    {
        const char* library;
        const char* file;
        const char* message;
        CString shown;
        bool up = false;
    };
    Refusal refusals[] = {
        {"UPSAVES", "   ", "The save file specified is not correct.", CString(), false},
        {"", "FULL", "The save file specified is not correct.", CString(), false},
        {"UPSAVES", "FULL) CLEAR(*ALL", "The save file specified is not correct.", CString(), false},
        {"UPSAVES", "NOTSAVF", "The file specified is not a save file.", CString(), false},
    };
    CString question;
    bool upAfterNo = false;
    CString savedAfterNo;
    size_t queuedAfterNo = 99;
    SaveFromRowMenu(listRow,
                    [&](CVantrelSaveLibDlg& dialog)
                    {
                        for (Refusal& refusal : refusals)
                        {
                            TypeSaveFile(dialog, refusal.library, refusal.file);
                            const CString asked = OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                            refusal.shown = asked.IsEmpty() ? MessageLine(dialog) : "asked: " + asked;
                            refusal.up = IsUp(dialog);
                        }
                        TypeSaveFile(dialog, "upsaves", "full");
                        question = OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                        upAfterNo = IsUp(dialog);
                        queuedAfterNo = static_cast<size_t>(CRemoteCommand::GetCommandCount());
                        savedAfterNo = SavedBy("UPSAVES", "FULL");
                        OkAnswering(dialog, ID_MESSAGE_BAR_YES);
                    });
    ASSERT_FALSE(HasFatalFailure());
    for (const Refusal& refusal : refusals)
    {
        EXPECT_EQ(refusal.shown, refusal.message) << refusal.library << "/" << refusal.file;
        EXPECT_TRUE(refusal.up) << refusal.file;
    }
    EXPECT_EQ(Run("QSYS/CHKOBJ OBJ(UPSAVES/NOTSAVF) OBJTYPE(*FILE)"), 0) << "the physical file is left alone";
    EXPECT_EQ(question, "The save file has data.  Clear it?");
    EXPECT_TRUE(upAfterNo);
    EXPECT_EQ(queuedAfterNo, 0u);
    EXPECT_EQ(savedAfterNo, "SAVLIB UPOLD") << "No leaves the save file as it was";

    // Yes cleared it: the queued save, refused by a save file that holds data, goes in.
    const std::vector<CString> expected{"QSYS/SAVLIB LIB(" + library +
                                        ") DEV(*SAVF) SAVF(UPSAVES/FULL) TGTRLS(*CURRENT) DTACPR(*LOW)"};
    EXPECT_EQ(Queued(), expected);
    ExpectQueueRan<CRemoteCommand>();
    CString saved = library;
    saved.MakeUpper();
    EXPECT_EQ(SavedBy("UPSAVES", "FULL"), "SAVLIB " + saved);
    EXPECT_EQ(CVantrelPreferences::GetString("SaveLib", CString()), "UPSAVES");
    EXPECT_EQ(CVantrelPreferences::GetString("SaveFile", CString()), "FULL");
}

TEST_F(SaveLibraryUserPathTest, ALibrarysSaveLibraryInTheTreeOpensTheSameDialogAndQueuesItsSave)
{
    LaunchComponentWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Zyvanth"});
    Open({"Zyvanth", "Libraries"});
    ASSERT_TRUE(PumpUntil([&] { return Find({"Zyvanth", "Libraries", "Qpfrdata"}) != nullptr; }, 60000));

    CString library;
    const auto ran = OnNextDialog<CVantrelSaveLibDlg>(
        [&](CVantrelSaveLibDlg& dialog)
        {
            library = Text(dialog, IDC_SAVELIB_LIBRARY);
            TypeSaveFile(dialog, "QGPL", "UPTREE");
            OkAnswering(dialog, ID_MESSAGE_BAR_NO);
            if (IsUp(dialog))
                ClickDialogControl(dialog, IDCANCEL);
        });
    PopupItemStates states;
    ChooseFromPopupWhenShown(kSaveLibrary, &states);
    RightClickTreeItem({"Zyvanth", "Libraries", "Qpfrdata"});
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kSaveLibrary) > 0; }, 60000))
        << "the library's menu opened";
    EXPECT_TRUE(states.enabled[kSaveLibrary]);
    ASSERT_TRUE(PumpUntil([&] { return *ran; }, 30000)) << "the dialog opened";
    ASSERT_TRUE(PumpUntil([] { return QApplication::activeModalWidget() == nullptr; }, 30000));

    EXPECT_EQ(library.CompareNoCase("QPFRDATA"), 0) << library.GetString();
    const std::vector<CString> expected{"QSYS/SAVLIB LIB(" + library +
                                        ") DEV(*SAVF) SAVF(QGPL/UPTREE) TGTRLS(*CURRENT) DTACPR(*LOW)"};
    EXPECT_EQ(Queued(), expected);
    ExpectQueueRan<CRemoteCommand>();
    EXPECT_EQ(SavedBy("QGPL", "UPTREE"), "SAVLIB QPFRDATA");
}

// A stored target release this host does not offer (the host refuses it) starts the box at
// *CURRENT, and the queued save goes with it.
TEST_F(SaveLibraryUserPathTest, AStoredTargetReleaseTheHostLacksGoesAsCurrent)
{
    ASSERT_EQ(Run("QSYS/CRTSAVF FILE(QGPL/UPOLDREL)"), 0);
    EXPECT_NE(Run("QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(QGPL/UPOLDREL) TGTRLS(V5R4M0)"), 0);
    EXPECT_NE(Run("QSYS/SAVLIB LIB(QPFRDATA) DEV(*SAVF) SAVF(QGPL/UPOLDREL) TGTRLS(V7R2M0)"), 0)
        << "three releases back";
    ASSERT_EQ(Run("QSYS/DLTF FILE(QGPL/UPOLDREL)"), 0);
    CVantrelPreferences::SetString("TGTRLS", "V5R4M0", TRUE);
    int listRow = -1;
    CString library;
    OpenLibraries(listRow, library);
    ASSERT_FALSE(HasFatalFailure());
    CString shown;
    SaveFromRowMenu(listRow,
                    [&](CVantrelSaveLibDlg& dialog)
                    {
                        auto* releases = dynamic_cast<CComboBox*>(dialog.GetDlgItem(IDC_SAVELIB_RELEASE));
                        if (releases && releases->GetCurSel() >= 0)
                            releases->GetLBText(releases->GetCurSel(), shown);
                        TypeSaveFile(dialog, "QGPL", "UPOLDREL");
                        OkAnswering(dialog, ID_MESSAGE_BAR_NO);
                    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(shown, "*CURRENT");
    EXPECT_EQ(Queued(), std::vector<CString>({"QSYS/SAVLIB LIB(" + library +
                                              ") DEV(*SAVF) SAVF(QGPL/UPOLDREL) TGTRLS(*CURRENT) DTACPR(*LOW)"}));
    ExpectQueueRan<CRemoteCommand>();
    CString saved = library;
    saved.MakeUpper();
    EXPECT_EQ(SavedBy("QGPL", "UPOLDREL"), "SAVLIB " + saved);
    EXPECT_EQ(CVantrelPreferences::GetString("TGTRLS", CString()), "*CURRENT");
}
