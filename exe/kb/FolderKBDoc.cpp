#include "FolderKBDoc.h"

#include "ComponentTypes.h"
#include "FolderKB.h"
#include "DocumentOpener.h"
#include "HostNames.h"
#include "KBDocumentText.h"
#include "KBFolderIds.h"
#include "KBViewInfo.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelKBDocDlg.h"
#include "VantrelKBURLDlg.h"
#include "VantrelPaths.h"
#include "VantrelVKKBDocDlg.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <utility>

IMPLEMENT_DYNAMIC(CFolderKBDoc, CFolderCollection)

// A document row holds its row values only: no collection name is made from its description.
CFolderKBDoc::CFolderKBDoc(CFolder* parent, CString name) : CFolderCollection(parent, CString(), CString())
{
    SetFolderType(KBFolderIds::kDocumentType);
    SetValue(0, std::move(name));
}

bool CFolderKBDoc::IsLink()
{
    return GetValueByName("DOCID").Trim().IsEmpty() && !GetValueByName("URL").Trim().IsEmpty();
}

bool CFolderKBDoc::IsJobWaitDocument()
{
    return !GetValueByName("COL").Trim().IsEmpty();
}

UINT CFolderKBDoc::GetMenuId()
{
    return IsLink() ? KBFolderIds::kLinkMenu : KBFolderIds::kDocumentMenu;
}

CKBDocInfo CFolderKBDoc::Record()
{
    CKBDocInfo info;
    info.SetNumber(0, KBFolderIds::kComponentType);
    info.SetField(12, m_strSystem);
    info.SetField(13, m_strSystem);
    for (const auto& [field, column] : {std::pair{1, "DOCID"}, {9, "URL"}, {2, "TYPE"}, {4, "REQUESTOR"},
                                         {5, "INTERESTEDPARTIES"}, {7, "MODIFIEDDATE"}, {8, "CREATIONDATE"},
                                         {16, "COL"}, {14, "LIB"}, {15, "LIBDESC"}})
        info.SetField(field, GetValueByName(column).Trim());
    return info;
}

std::unique_ptr<CVantrelKBDocDlg> CFolderKBDoc::MakeDocumentDialog(const CKBDocInfo& info, int mode, CWnd* owner)
{
    if (IsJobWaitDocument())
        return std::make_unique<CVantrelVKKBDocDlg>(&info, mode, owner);
    return std::make_unique<CVantrelKBDocDlg>(&info, mode, owner);
}

int CFolderKBDoc::DisplayProperties(IVantrelWindow* window)
{
    CWnd* owner = window ? CWnd::FromHandle(window->GetWindowHandle()) : nullptr;
    CKBDocInfo info = Record();
    if (IsLink())
    {
        // The link dialog shows the row's description (decoded, as listed), which its save
        // requires.
        info.SetField(10, GetValue(0).Trim());
        // On its own: the list's rows (this one too) go whenever the list refreshes, as it
        // does after any queued command.
        ShowKBDialogOnItsOwn(new CVantrelKBURLDlg(info, 0, owner));
        return 0;
    }
    ShowKBDialogOnItsOwn(MakeDocumentDialog(info, CVantrelHTMLDlg::kModeExisting, owner).release());
    return 0;
}

bool CFolderKBDoc::Duplicate()
{
    const CKBDocInfo info = Record();
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    MakeDocumentDialog(info, CVantrelHTMLDlg::kModeDuplicate, owner)->DoModal();
    return true;
}

int CFolderKBDoc::Display()
{
    if (IsLink())
        OpenURLOrFile(GetOwnerWindow(), GetValueByName("URL").Trim());
    return 0;
}

bool CFolderKBDoc::MoveToFolder(const CString& folder)
{
    const CString id = GetValueByName("DOCID").Trim();
    if (folder.IsEmpty() || id.IsEmpty())
        return false;
    CRemoteDBCommand::AddCommand(m_strSystem,
                                 "UPDATE QUSRSYS/QAZKMKB1 SET TYPE = " + SqlLiteral(folder) +
                                     " WHERE DOCID = " + SqlLiteral(id),
                                 "Document moved", 0, FALSE);
    return true;
}

int CFolderKBDoc::Delete()
{
    if (IsLink())
        return 0;
    const CString id = GetValueByName("DOCID").Trim();
    if (KBDocumentText::IsDocumentId(id))
    {
        const CString cache = CFolderKB::LocalDirectory(m_strSystem);
        for (const char* extension : {".html", "_2.html", ".pdf"})
            QFile::remove((cache + "/" + id + extension).Q());
        QDir((cache + "/0/" + id).Q()).removeRecursively();
        CRemoteCommand::AddCommand(m_strSystem,
                                   "QSH CMD('rm -r /QKVD/UserData/Vantrel/KB/" + id + ".html /QKVD/UserData/Vantrel/KB/0/" +
                                       id + "/')",
                                   "Files removed from IFS");
    }
    CRemoteDBCommand::AddCommand(m_strSystem, "DELETE FROM QUSRSYS/QAZKMKB1 WHERE DOCID = " + SqlLiteral(id),
                                 "Document deleted", 0, FALSE);
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
    return 1;
}

CString CFolderKBDoc::GetViewInfo(CString& title)
{
    return KBRowViewInfo(*this, KBFolderIds::kComponentType, KBFolderIds::kComponentCode, title);
}
