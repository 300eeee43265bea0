#pragma once
// Host objects as the host object explorer lists them: a source member (library, file,
// member and source type) and a spooled file (file, number, job). The tree downloads
// them.
#include "Folder.h"
#include "Hook.h"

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
    bool CanDelete() override { return true; }
    bool CanRename() override { return true; }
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

class CFolderBaseSpoolFile : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseSpoolFile)
public:
    CFolderBaseSpoolFile(CFolder* parent, const CString& system, const CString& file, const CString& number,
                         const CString& job);
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override;

    CString m_strSpoolFile;
    CString m_strSpoolNumber;
    // The job that owns the file: name (10), user (10) and number (6).
    CString m_strQualifiedJob;
};
