#pragma once
// Host objects as the host object explorer lists them: a source member (library, file,
// member and source type) and a spooled file (file, number, job). The tree downloads
// them.
#include "Folder.h"
#include "Hook.h"

#include <utility>
#include <vector>

class CWnd;

class CFolderBaseMember : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseMember)
public:
    CFolderBaseMember(CFolder* parent, const CString& system, const CString& library, const CString& file,
                      const CString& member, const CString& sourceType);
    BOOL BuildList() override { return TRUE; }
    // The menu of the member's source type.
    static UINT MenuOfSourceType(const CString& sourceType);
    UINT GetMenuId() override { return MenuOfSourceType(m_strSourceType); }
    // Asked for the open command, the menu makes opening the member as a table its default.
    static UINT DefaultMenuCommand(UINT defaultCommand);
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override
    {
        CFolder::BuildPopupMenu(asker, fromTree, DefaultMenuCommand(defaultCommand));
    }
    bool CanDelete() override { return true; }
    bool CanRename() override { return true; }
    bool CanClear() override { return true; }
    // The three statements that empty the member, queued to run one after another in one
    // host job: an alias over the member in QTEMP (replacing one a failed clear left), the
    // delete of its rows, the alias dropped. FALSE when the names cannot go into a command.
    int Clear() override;
    static std::vector<std::pair<CString, CString>> ClearCommands(const CString& library, const CString& file,
                                                                  const CString& member);
    // Queues the member's RMVM; the list's delete has asked.
    int Delete() override;
    // The rename dialog, then RNMM at once; TRUE when the host renamed the member.
    int Rename(const CString& name) override;

    // The member's sheet over the parent window: modal (TRUE when it ended with OK), with
    // the save-at-once flag (1: the sheet saves its pages as soon as it is up), or
    // modeless in the folder's main frame (TRUE when it opened). Set by the host object
    // actions; unset, nothing opens.
    using MemberSheet = BOOL(CFolderBaseMember& member, CWnd* parent, BOOL modal, int saveAtOnce);
    static platform::Hook<MemberSheet>& SheetLink();
    // The row's source type, read once.
    CString GetSourceType();
    // The member's sheet, modal; 1 however it ended.
    int EditMember(CWnd* parent);
    // The member's sheet, modeless; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    bool HasProperties() override { return true; }
    // The CL commands of the source qualified with "QSYS/" and written back at once.
    BOOL QualifySourceToQSYS(CWnd* parent);

    CString m_strLibName;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strSourceType;
    // The statement that shows the member's rows, set by the member list.
    CString m_strMemberSQL;
    // Listed through the host's member list: a member of a logical file or view.
    bool m_bIsLogicalFile = false;
};

class CDocument;

class CFolderBaseSpoolFile : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseSpoolFile)
public:
    static constexpr int kFolderType = 766;

    // The queue: its name padded to 10 characters, then its library.
    CFolderBaseSpoolFile(CFolder* parent, const CString& system, const CString& file, const CString& number,
                         const CString& job, const CString& queue = CString());
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    // Queues the DLTSPLF of the file; the list's delete has asked. FALSE: nothing to refresh.
    int Delete() override;
    static CString DeleteCommand(const CString& file, const CString& number, const CString& job);
    // The spooled file's attributes sheet, modeless; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    // The downloads are always offered.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    // A double click copies the file to the PC and opens it.
    bool CanDisplayDefault() override { return true; }
    // "number/user/name" with the blanks after user and name removed; empty unless the job
    // is 26 characters.
    CString GetQualifiedJobName() const;
    // The job's name, user and number, trimmed and upper case.
    CString GetJobName() override;
    CString GetJobUser() const;
    CString GetJobNumber() const;
    // A new document of the spooled-file view class for this file of its job on the folder's
    // system; null without a registered document class or without the job.
    CDocument* CreateSpoolFileDefinition() const;

    CString m_strSpoolFile;
    CString m_strSpoolNumber;
    // The job that owns the file: name (10), user (10) and number (6).
    CString m_strQualifiedJob;
    CString m_strQueueName;
    CString m_strQueueLibrary;
};

// The spooled file's attributes sheet (system, job, file and number) of the host object
// actions, modeless in the folder's main frame; unset, nothing opens.
using SpoolPropertiesSheetOpener = void(CFolderBaseSpoolFile& file, IVantrelWindow* parent);
platform::Hook<SpoolPropertiesSheetOpener>& SpoolPropertiesSheetLink();
