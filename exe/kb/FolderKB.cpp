#include "FolderKB.h"

#include "FolderKBUsers.h"
#include "FolderKBView.h"
#include "HostApiWrappers.h"
#include "ApiFormats.h"
#include "HostReceivers.h"
#include "KBCaches.h"
#include "KBFolderIds.h"
#include "KnowledgeBaseLink.h"
#include "VantrelPreferences.h"
#include "VantrelKBDocDlg.h"
#include "VantrelRPC.h"
#include "AppLog.h"

#include <QtCore/QDateTime>

IMPLEMENT_DYNAMIC(CFolderKB, CFolderRoot)

CFolderKB::CFolderKB(CFolder* parent, const CString& name) : CFolderRoot(parent, name, KBFolderIds::kComponentType)
{
    SetFolderType(KBFolderIds::kRootType);
}

UINT CFolderKB::GetMenuId()
{
    return KBFolderIds::kRootMenu;
}

bool CFolderKB::OffsetHours(const CString& hostOffset, int pcOffsetSeconds, int& hours)
{
    const QString text = hostOffset.Q().trimmed();
    if (text.size() < 3 || (text.at(0) != '+' && text.at(0) != '-') || !text.at(1).isDigit() || !text.at(2).isDigit())
        return false;
    const int host = text.mid(1, 2).toInt() * (text.at(0) == '-' ? -1 : 1);
    hours = host - pcOffsetSeconds / 3600;
    return true;
}

void CFolderKB::StoreTimeOffset()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!CVantrelRPC::IsValid(session))
        return;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveSystemValue_QWCRSVAL(session, "QUTCOFFSET", &text, &raw) ||
        ReadBinary4(raw, static_cast<int>(hostfmt::SystemValues::Count.offset)) != 1)
        return;
    const int offset = ReadBinary4(raw, static_cast<int>(hostfmt::SystemValues::kOffsetsStart));
    const int length = ReadBinary4(raw, offset + static_cast<int>(hostfmt::SystemValues::Length.offset));
    const CString value =
        length > 0 ? ReadFixedText(text, offset + static_cast<int>(hostfmt::SystemValues::kDataStart), length) : CString();
    int hours = 0;
    if (OffsetHours(value, QDateTime::currentDateTime().offsetFromUtc(), hours))
        CVantrelPreferences::SetString(m_strSystem + "_UTCOFFSET", CString(QString::number(hours)), TRUE);
}

BOOL CFolderKB::BuildList()
{
    StoreTimeOffset();
    // A search of the knowledge base opens the component with the text in the library field.
    if (!m_doc.m_strLibraryFilter.IsEmpty())
        CVantrelPreferences::SetString("CFolderKBView_Filter", m_doc.m_strLibraryFilter, TRUE);
    AddChild(new CFolderKBView(this, CFolderKBView::kAllDocuments, "All Documents", CString()), -1);
    std::vector<CString> folders;
    GetKBFolders(m_strSystem, folders, nullptr);
    for (const CString& entry : folders)
    {
        CString name = CKBCaches::FolderName(entry);
        name.Trim();
        AddChild(new CFolderKBView(this, CFolderKBView::kOneFolder, name, CKBCaches::FolderDescription(entry).Trim()),
                 -1);
    }
    AddChild(new CFolderKBUsers(this), -1);
    return AddStandardChildren();
}

void CFolderKB::OpenNewDocument(CFolder& on, const CString& folder, const char* logName)
{
    CKBDocInfo info;
    info.SetNumber(0, KBFolderIds::kComponentType);
    info.SetField(12, on.m_strSystem);
    info.SetField(13, on.m_strSystem);
    if (!folder.IsEmpty())
        info.SetField(2, folder);
    VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, logName);
    CWnd* owner = on.GetOwnerWindow() ? CWnd::FromHandle(on.GetOwnerWindow()->GetWindowHandle()) : nullptr;
    on.RegisterModelessDialog(new CVantrelKBDocDlg(&info, CVantrelHTMLDlg::kModeNew, owner), TRUE);
}

void CFolderKB::CreateDoc()
{
    OpenNewDocument(*this, CString(), "CFolderKB::CreateDoc");
}
