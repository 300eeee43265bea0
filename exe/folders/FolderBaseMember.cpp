#include "FolderBaseMember.h"

#include "HostRename.h"
#include "FoldersResourceIds.h"
#include "RemoteCommand.h"
#include "VantrelPreferences.h"
#include "CWnd.h"
#include "VantrelWindow.h"

IMPLEMENT_DYNAMIC(CFolderBaseMember, CFolder)

CFolderBaseMember::CFolderBaseMember(CFolder* parent, const CString& system, const CString& library,
                                     const CString& file, const CString& member, const CString& sourceType)
    : CFolder(parent, system), m_strLibName(library), m_strFileName(file), m_strMemberName(member),
      m_strSourceType(sourceType)
{
    SetValue(0, member);
}

int CFolderBaseMember::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem,
                               "RMVM FILE(" + m_strLibName + "/" + m_strFileName + ") MBR(" + m_strMemberName + ")",
                               "Removed member " + m_strMemberName + " from file " + m_strFileName);
    return TRUE;
}

int CFolderBaseMember::Rename(const CString& /*name*/)
{
    const CString newName = RenameOnHost(
        *this, m_strLibName, m_strMemberName, "*MBR",
        [this](const CString& name)
        {
            return "QSYS/RNMM FILE(" + m_strLibName + "/" + m_strFileName + ") MBR(" + m_strMemberName +
                   ") NEWMBR(" + name + ")";
        },
        "Unable to rename member");
    if (newName.IsEmpty())
        return FALSE;
    m_strMemberName = newName;
    SetValue(0, newName);
    return TRUE;
}

platform::Hook<CFolderBaseMember::MemberSheet>& CFolderBaseMember::SheetLink()
{
    static platform::Hook<MemberSheet> link;
    return link;
}

CString CFolderBaseMember::GetSourceType()
{
    if (m_strSourceType.IsEmpty())
        m_strSourceType = GetValueByName("SOURCE_TYPE").Trim();
    return m_strSourceType;
}

int CFolderBaseMember::EditMember(CWnd* parent)
{
    if (const auto sheet = SheetLink().Get())
        sheet(*this, parent, TRUE, 0);
    return 1;
}

int CFolderBaseMember::DisplayProperties(IVantrelWindow* window)
{
    if (const auto sheet = SheetLink().Get())
        sheet(*this, window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr, FALSE, 0);
    return 0;
}

BOOL CFolderBaseMember::QualifySourceToQSYS(CWnd* parent)
{
    CVantrelPreferences::SetInt("QualifyQSYS", 1, TRUE);
    if (const auto sheet = SheetLink().Get())
        sheet(*this, parent, TRUE, 1);
    return TRUE;
}

UINT CFolderBaseMember::MenuOfSourceType(const CString& sourceType)
{
    static const char* const kCompiled[] = {"RPGLE", "SQLRPGLE", "CPP", "C", "SQLCPP", "SQLC", "CMD", "PNLGRP"};
    if (sourceType == "CLP" || sourceType == "CLLE")
        return IDR_BASE_MEMBER_CL_MENU;
    for (const char* type : kCompiled)
        if (sourceType == type)
            return IDR_BASE_MEMBER_COMPILED_MENU;
    return IDR_BASE_MEMBER_MENU;
}

IMPLEMENT_DYNAMIC(CFolderBaseSpoolFile, CFolder)

CFolderBaseSpoolFile::CFolderBaseSpoolFile(CFolder* parent, const CString& system, const CString& file,
                                           const CString& number, const CString& job)
    : CFolder(parent, system), m_strSpoolFile(file), m_strSpoolNumber(number), m_strQualifiedJob(job)
{
    SetValue(0, file);
}

UINT CFolderBaseSpoolFile::GetMenuId()
{
    return IDR_SPOOLED_FILE_MENU;
}
