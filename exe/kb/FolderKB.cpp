#include "FolderKB.h"

#include "HostApi.h"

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
#include "Quoting.h"
#include "CFileDialogEx.h"
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include "CoreMessages.h"
#include "Workstation.h"
#include "KnowledgeBaseLink.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "VantrelKBAddFoldersDlg.h"
#include "VantrelRequestUserDlg.h"
#include "WindowRouting.h"
#include <QtCore/QDir>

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
    if (!m_doc->m_strLibraryFilter.IsEmpty())
        CVantrelPreferences::SetString("CFolderKBView_Filter", m_doc->m_strLibraryFilter, TRUE);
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
    // On its own, as a document's dialog: a list refresh after a queued command must not end it.
    ShowKBDialogOnItsOwn(new CVantrelKBDocDlg(&info, CVantrelHTMLDlg::kModeNew, owner));
}

void CFolderKB::CreateDoc()
{
    OpenNewDocument(*this, CString(), "CFolderKB::CreateDoc");
}

bool CFolderKB::CreateFolder()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderKB::CreateFolder");
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    CVantrelKBAddFoldersDlg dialog(m_strSystem, CString(), CString(), CVantrelKBAddFoldersDlg::kModeAdd, owner);
    return dialog.DoModal() == IDOK;
}

CString CFolderKB::LocalDirectory(const CString& system)
{
    return CVantrelHTMLDlg::LocalPath(GetKnowledgeBasePath() + "\\KB\\" + system);
}

void CFolderKB::WipeKnowledgeBase()
{
    if (MsgBox(GetOwnerWindow(),
               "All data in the Knowledge Base on system " + m_strSystem +
                   " will be removed.  All KB data on your PC from this system will also be removed.  The existing "
                   "folder names and user list will remain.  Continue?",
               MB_YESNO | MB_ICONQUESTION, "Wipe Knowledge Base?") != ID_MESSAGE_BAR_YES)
        return;
    // The folder stays; what is inside it goes.
    QDir cache(LocalDirectory(m_strSystem).Q());
    if (cache.exists())
        for (const QFileInfo& entry : cache.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        {
            if (entry.isDir() && !entry.isSymLink())
                QDir(entry.filePath()).removeRecursively();
            else
                QFile::remove(entry.filePath());
        }
    CRemoteCommand::AddCommand(m_strSystem, "QSH CMD('rm -r /QKVD/UserData/Vantrel/KB/*')", "Files removed from IFS");
    CRemoteDBCommand::AddCommand(m_strSystem, "DELETE FROM QUSRSYS/QAZKMKB1", "All KB data removed", 0, FALSE);
    CRemoteCommand::StartThread();
    CRemoteDBCommand::StartThread();
}

void CFolderKB::WipeFolders()
{
    if (MsgBox(GetOwnerWindow(),
               "All folders in the Knowledge Base (except All Documents and Users) on system " + m_strSystem +
                   " will be removed.  Any existing documents are not removed and will appear under All Documents.  "
                   "Continue?",
               MB_YESNO | MB_ICONQUESTION, "Wipe Knowledge Base Folders?") != ID_MESSAGE_BAR_YES)
        return;
    CRemoteDBCommand::AddCommand(m_strSystem, "DELETE FROM QUSRSYS/QAZKMKBFLD", "All KB folders removed", 0, FALSE);
    DropKBFolderCache(m_strSystem);
    CRemoteDBCommand::StartThread();
}

void CFolderKB::ShowNotImplemented()
{
    MsgBox(GetOwnerWindow(), "This function not yet implemented.", MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
}

void CFolderKB::ImportFolders()
{
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    CFileDialogEx dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                         "Text files (*.txt)|*.txt;|All files (*.*)|*.*||", owner);
    dialog.m_strTitle = "Specify text file containing folder names (1 per line)";
    dialog.m_strInitialDir = GetAppDataDir();
    if (dialog.DoModal() != IDOK)
        return;
    QFile file(dialog.GetPathName().Q());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // A file that is not UTF-8 is read as Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    for (const CString& name : CVantrelKBAddFoldersDlg::FolderNames(CString(text)))
        CRemoteDBCommand::AddCommand(m_strSystem, "INSERT INTO QUSRSYS/QAZKMKBFLD VALUES(" + SqlLiteral(name) + ", '')",
                                     "Folder created", 0, FALSE);
    DropKBFolderCache(m_strSystem);
    CRemoteDBCommand::StartThread();
}

void CFolderKB::OpenFile()
{
    CWnd* owner = GetOwnerWindow() ? CWnd::FromHandle(GetOwnerWindow()->GetWindowHandle()) : nullptr;
    CFileDialogEx chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                          "HTML files (*.html;*.htm)|*.html;*.htm|All files (*.*)|*.*||", owner);
    chooser.m_strTitle = "Specify file to open";
    chooser.m_strInitialDir = GetAppDataDir();
    if (chooser.DoModal() != IDOK)
        return;
    CKBDocInfo info;
    info.SetNumber(0, KBFolderIds::kComponentType);
    info.SetField(1, MakeTimeBasedObjectName("D", TRUE));
    info.SetField(12, m_strSystem);
    info.SetField(13, m_strSystem);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderKB::OpenFile");
    CVantrelKBDocDlg dialog(&info, CVantrelHTMLDlg::kModeImport, owner, CVantrelKBDocDlg::kTemplate, "New");
    CString path = chooser.GetPathName();
    dialog.m_strImportFile = path.TrimRight();
    dialog.DoModal();
}

bool CFolderKB::CreateUser()
{
    return CVantrelRequestUserDlg::RunFor(*this, CString(), CVantrelRequestUserDlg::kModeAdd, "CFolderKB::CreateUser");
}
