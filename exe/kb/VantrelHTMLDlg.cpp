#include "VantrelHTMLDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "DocumentOpener.h"
#include "HostApi.h"
#include "HostTimestamps.h"
#include "IFSFiles.h"
#include "KBDocumentText.h"
#include "KnowledgeBaseLink.h"
#include "MessageCore.h"
#include "MessageMap.h"
#include "NotAvailable.h"
#include "RemoteCommand.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "WindowHelpers.h"
#include "WindowRouting.h"
#include "Workstation.h"
#include "ZebrunHelper.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtWebEngineWidgets/QWebEngineView>

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelHTMLDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelHTMLDlg, CVantrelDlg)
ON_BN_CLICKED(CVantrelHTMLDlg::kChooseOwner, OnChooseOwner)
ON_BN_CLICKED(CVantrelHTMLDlg::kChooseParties, OnChooseParties)
ON_BN_CLICKED(CVantrelHTMLDlg::kSignedEntry, OnSignedEntry)
ON_BN_CLICKED(CVantrelHTMLDlg::kMail, OnMailCommand)
ON_CBN_SELCHANGE(CVantrelHTMLDlg::kEditModeCombo, OnEditModeChange)
END_MESSAGE_MAP()

namespace
{
constexpr int kPasteTries = 5;
constexpr unsigned long kPasteRetryMs = 500;
constexpr qint64 kPasteShownMs = 10000;

bool IsNewMode(int mode)
{
    return mode == CVantrelHTMLDlg::kModeNew || (mode >= 11 && mode <= 13);
}

} // namespace

bool CVantrelHTMLDlg::IsCacheCurrent(const CString& localFile, const CString& changed, int offsetHours)
{
    const QFileInfo cached(localFile.Q());
    if (!cached.exists())
        return false;
    const std::time_t host = changed.IsEmpty() ? 0 : ParseTimestampText(changed) - offsetHours * 3600;
    return cached.lastModified().toSecsSinceEpoch() >= static_cast<qint64>(host);
}

CString CVantrelHTMLDlg::LocalPath(const CString& windowsPath)
{
    CString path = CVantrelPaths::MapWindowsPath(windowsPath);
    path.Replace("\\", "/");
    return path;
}

void ShowKBDialogOnItsOwn(CVantrelDlg* dialog)
{
    if (!dialog->DoModeless())
    {
        delete dialog;
        return;
    }
    dialog->SetDeleteWithWindow(true);
    dialog->ShowWindowAndNotify(SW_SHOW);
}

CVantrelHTMLDlg::CVantrelHTMLDlg(UINT templateId, const CKBDocInfo* info, int mode, CWnd* parent)
    : CVantrelDlg(templateId, info ? info->GetField(13) : CString(), parent), m_iMode(mode)
{
    m_iViewMode = CVantrelPreferences::GetInt("CVantrelHTMLDlg_ViewMode", 0);
    m_iScrollBottom = CVantrelPreferences::GetInt("CVantrelHTMLDlg_ScrollBottom", 0);
    m_iEditMode = m_iViewMode == 0 ? 1 : 0;
    if (IsNewMode(mode))
        m_strDocumentId = MakeDocumentId();
    if (!info)
        return;
    const CString id = info->GetField(1);
    if (!id.IsEmpty())
        m_strDocumentId = id;
    m_info.SetNumber(0, info->GetNumber(0));
    for (int field = 1; field < CKBDocInfo::kFieldCount; ++field)
    {
        if (field == 3 || field == 10 || field == 17 || field == 37 || field == 40 || field == 61)
            continue;
        if (CKBDocInfo::IsNumberField(field))
            m_info.SetNumber(field, info->GetNumber(field));
        else if (field != 26 || !info->GetField(26).IsEmpty())
            m_info.SetField(field, info->GetField(field));
    }
    m_info.SetField(10, info->GetField(10));
    m_info.SetField(1, m_strDocumentId);
    if (m_info.GetField(26).IsEmpty())
        m_info.SetField(26, "Active");
    m_info.SetField(57, KBDocumentText::FixedWidthList(m_info.GetField(57), 7));
    m_info.SetField(59, KBDocumentText::FixedWidthList(m_info.GetField(59), 3));
    m_info.SetField(60, KBDocumentText::FixedWidthList(m_info.GetField(60), 10));
    m_strFolder = m_info.GetField(2);
    m_strOwner = m_info.GetField(4);
    m_strParties = m_info.GetField(5);
    m_strGeneralDescription = m_info.GetField(10);
}

CVantrelHTMLDlg::~CVantrelHTMLDlg() = default;

CString CVantrelHTMLDlg::MakeDocumentId()
{
    return MakeTimeBasedObjectName("D", TRUE);
}

void CVantrelHTMLDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    if (GetDlgItem(kFolderCombo))
        DDX_CBString(pDX, kFolderCombo, m_strFolder);
    if (GetDlgItem(kOwnerEdit))
    {
        DDX_Text(pDX, kOwnerEdit, m_strOwner);
        DDX_Text(pDX, kPartiesEdit, m_strParties);
    }
    if (GetDlgItem(kGeneralEdit))
        DDX_Text(pDX, kGeneralEdit, m_strGeneralDescription);
    if (GetDlgItem(kEditModeCombo))
        DDX_CBIndex(pDX, kEditModeCombo, m_iEditMode);
    if (GetDlgItem(kScrollBottomCheck))
        DDX_Check(pDX, kScrollBottomCheck, m_iScrollBottom);
    if (GetDlgItem(kViewModeCheck))
        DDX_Check(pDX, kViewModeCheck, m_iViewMode);
}

BOOL CVantrelHTMLDlg::PreTranslateMessage(MSG* message)
{
    if (m_bClosing)
        return FALSE;
    return CVantrelDlg::PreTranslateMessage(message);
}

BOOL CVantrelHTMLDlg::OnInitDialog()
{
    m_html.SetDesignMode(m_iEditMode == 1 ? TRUE : FALSE, TRUE);
    m_html.CreateFromStatic(kHtmlPlaceholder, this);
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kEditModeCombo)))
    {
        combo->ResetContent();
        combo->AddString("View");
        combo->AddString("Edit");
    }
    const BOOL result = CVantrelDlg::OnInitDialog();
    CRect rect;
    GetWindowRect(&rect);
    m_iInitialWidth = rect.Width();
    m_iInitialHeight = rect.Height();
    if (CWnd* mail = GetDlgItem(kMail))
        mail->ShowWindow(IsProcessElevated() ? SW_SHOW : SW_HIDE);
    return result;
}

void CVantrelHTMLDlg::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelDlg::InitResizeLayout(bFirstPass);
    PlaceControl(kHtmlPlaceholder, 0, 0, 1, 1, bFirstPass);
    for (const UINT button : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
        PlaceControl(static_cast<int>(button), 1, 1, 1, 1, bFirstPass);
}

CString CVantrelHTMLDlg::PictureFolder(const CString& id, bool create) const
{
    const CString folder = m_strLocalFolder + "0/" + id + "/";
    if (create)
        QDir().mkpath(folder.Q());
    return folder;
}

CString CVantrelHTMLDlg::ReadFileText(const CString& path)
{
    QFile file(path.Q());
    if (path.IsEmpty() || !file.open(QIODevice::ReadOnly))
        return CString();
    return CString(QString::fromUtf8(file.readAll()));
}

bool CVantrelHTMLDlg::WriteFileText(const CString& path, const CString& text)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = text.ToUtf8();
    return file.write(bytes) == bytes.size();
}

void CVantrelHTMLDlg::ShowRequiredFileMessage(const CString& path)
{
    MsgBox(this, "Required file " + path + " does not exist.", MB_OK | MB_ICONERROR, kCaption);
}

CString CVantrelHTMLDlg::LoadIntoControl(const CString& path)
{
    const CString text = m_html.LoadDocument(path, m_iScrollBottom ? TRUE : FALSE);
    m_html.ApplyDesignMode();
    return text;
}

BOOL CVantrelHTMLDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    const CString id = m_strDocumentId;
    if (!id.IsEmpty() && !KBDocumentText::IsDocumentId(id))
    {
        // The id names a host file and a path: only the program's own form is used.
        SetError("The document id " + id + " is not valid; the document cannot be opened.", 0, 0, 0, FALSE, TRUE);
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(FALSE);
        ClearLoadingMessage();
        return TRUE;
    }
    m_strLocalFolder = LocalPath(GetKnowledgeBasePath() + GetLocalSubDirectory());
    if (!m_strLocalFolder.IsEmpty() && m_strLocalFolder.Right(1) != "/")
        m_strLocalFolder += "/";
    if (m_iMode != kModeImport)
        CreateDirectoryPath(m_strLocalFolder);
    const CString hostFile = GetIFSDirectory() + id + ".html";
    if (m_iMode == kModeImport)
        m_strLocalFile = m_strImportFile;
    else if (!id.IsEmpty())
    {
        m_strLocalFile = m_strLocalFolder + id + ".html";
        const int offset = CVantrelPreferences::GetString(m_strSystemName + "_UTCOFFSET", "0").Q().toInt();
        const bool useCache = IsCacheCurrent(m_strLocalFile, m_info.GetField(7), offset);
        if (!useCache && !IsNewMode(m_iMode))
        {
            const CString text = ReadHostFileViaSQL(this, m_strSystemName, hostFile);
            if (!text.IsEmpty())
                WriteFileText(m_strLocalFile, text);
        }
    }
    else
        m_strLocalFile = m_info.GetField(9);

    if (!IsNewMode(m_iMode))
        m_strDocumentText = LoadIntoControl(m_strLocalFile);
    const CString templatePath = GetExeDir() + "/" + GetTemplateFileName();
    // An imported file is read as it is: its pages become documents on the template later.
    if (m_iMode != kModeImport && (m_strDocumentText.GetLength() < 9 || m_strDocumentText.Left(9) != "<!DOCTYPE"))
    {
        m_strDocumentText = ReadFileText(templatePath);
        if (m_strDocumentText.IsEmpty())
        {
            ShowRequiredFileMessage(templatePath);
            ClearLoadingMessage();
            return TRUE;
        }
    }
    if (m_iMode != kModeImport)
        m_strLocalFolder = CString(QFileInfo(m_strLocalFile.Q()).absolutePath() + "/");
    if ((m_iMode == kModeExisting || m_iMode == kModeDuplicate) && !m_strDocumentText.IsEmpty())
        RepairPictures();
    if (m_bRepaired && WriteFileText(m_strLocalFile, m_strDocumentText))
        LoadIntoControl(m_strLocalFile);

    if (IsNewMode(m_iMode))
    {
        if (!m_strDetailDescription.IsEmpty())
            KBDocumentText::ReplaceSection(m_strDocumentText, KBDocumentText::kDetailMarker, KBDocumentText::kCellEnd,
                                           m_strDetailDescription);
        WriteFileText(m_strLocalFile, m_strDocumentText);
        PictureFolder(id, true);
    }
    else if (m_iMode == kModeImport)
    {
        const int body = m_strDocumentText.Find("<BODY");
        if (body >= 0)
        {
            const int div = m_strDocumentText.Find("<DIV", body);
            m_strImportBody = div >= 0 ? m_strDocumentText.Mid(div) : CString();
            m_strImportBody.Replace("</BODY></HTML>", "");
            m_strDetailDescription = m_strImportBody;
        }
    }

    if (m_iMode != kModeImport)
    {
        ParseDocumentFields();
        m_strBodyFile = m_strLocalFile.Left(m_strLocalFile.GetLength() - 5) + "_2.html";
        if (WriteFileText(m_strBodyFile, KBDocumentText::BodyFileText(m_strDetailDescription)))
            LoadIntoControl(m_strBodyFile);
    }
    UpdateData(FALSE);
    if (m_iMode == kModeDuplicate)
    {
        const CString newId = MakeDocumentId();
        m_strLocalFile.Replace(id, newId);
        m_strBodyFile.Replace(id, newId);
        m_strDocumentId = newId;
        m_info.SetField(1, newId);
        PictureFolder(newId, true);
        OnOK();
        return TRUE;
    }
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelHTMLDlg::RepairPictures()
{
    const CString id = m_strDocumentId;
    const std::vector<CString> sources = KBDocumentText::ImageSources(m_strDocumentText);
    if (sources.empty())
        return;
    const CString folder = PictureFolder(id, true);
    std::vector<CString> listed;
    for (const CString& source : sources)
    {
        const CString name = KBDocumentText::FileNameOf(source);
        const CString own = ".\\0\\" + id + "\\" + name;
        if (source.Left(4) == ".\\0\\" && source.Find(".\\0\\" + id) < 0)
        {
            // Another document's picture: copied into this one's folder.
            CString other = source.Mid(4);
            other.Replace("\\", "/");
            QFile::copy((m_strLocalFolder + "0/" + other).Q(), (folder + name).Q());
            m_strDocumentText.Replace(source, own);
            m_bRepaired = TRUE;
        }
        else if (source.Find("0/" + id + "/") >= 0)
        {
            m_strDocumentText.Replace(source, own);
            m_bRepaired = TRUE;
        }
        listed.push_back(name);
    }
    CUtil util(m_strSystemName, 19, this);
    for (const CString& name : listed)
        if (!QFileInfo::exists((folder + name).Q()))
            util.CopyIFSFileToPC(m_strSystemName, GetIFSDirectory() + "0/" + id + "/" + name, folder + name);
}

void CVantrelHTMLDlg::ReplaceSection(const CString& start, const CString& end, const CString& value)
{
    KBDocumentText::ReplaceSection(m_strDocumentText, start, end, value);
}

CString CVantrelHTMLDlg::ExtractSection(const CString& start, const CString& end) const
{
    return KBDocumentText::ExtractSection(m_strDocumentText, start, end);
}

CZebrunHelper* CVantrelHTMLDlg::Transfer()
{
    if (!m_pTransfer)
        m_pTransfer = CreateZebrunHelper(GetSafeHwnd(), m_strSystemName);
    return m_pTransfer.get();
}

bool CVantrelHTMLDlg::QueueUpload(const CString& localPath, const CString& remoteDirectory)
{
    CZebrunHelper* transfer = Transfer();
    if (!transfer)
        return false;
    const QFileInfo info(localPath.Q());
    const CString directory = CString(info.absolutePath() + "/");
    const CString file = CString(info.fileName());
    const double sizeKB = static_cast<double>(info.size()) / 1024.0;
    return transfer->UploadFile(file, directory, remoteDirectory, -1, 0, m_iTransferCounter++, -1, 0, -1, sizeKB);
}

BOOL CVantrelHTMLDlg::TransferImages(const CString& body)
{
    m_html.ExecCommand(CHtmlEditCtrl::kRefresh);
    const CString id = m_strDocumentId;
    const CString hostFolder = GetIFSDirectory() + "0/" + id + "/";
    const std::vector<CString> sources = KBDocumentText::ImageSources(body);
    CUtil util(m_strSystemName, 19, this);
    bool exists = false;
    bool all = true;
    if (!sources.empty())
    {
        exists = util.IFSPathExists(m_strSystemName, hostFolder) != FALSE;
        all = m_iMode == kModeDuplicate || !exists || util.CountIFSDirectoryEntries(m_strSystemName, hostFolder) < 2;
    }
    const CString folder = PictureFolder(id, false);
    std::vector<CString> listed;
    for (const CString& source : sources)
    {
        const CString name = KBDocumentText::FileNameOf(source);
        if (source.Left(4) == ".\\0\\")
        {
            if (source.Find(id) >= 0)
            {
                if (all)
                    listed.push_back(source);
                continue;
            }
            CString other = source.Mid(4);
            other.Replace("\\", "/");
            PictureFolder(id, true);
            QFile::copy((m_strLocalFolder + "0/" + other).Q(), (folder + name).Q());
            continue;
        }
        CString path = source;
        const bool fileUrl = path.Left(7).CompareNoCase("file://") == 0;
        if (fileUrl)
            path = path.Mid(7);
        if (path.Left(1) == "/" && path.Mid(1, 1) == "/")
            path = path.Mid(1);
        if (source.Find(id) >= 0)
        {
            listed.push_back(path);
            continue;
        }
        // Only pictures this session pasted or inserted leave the PC: a loaded document
        // may name any local file.
        const std::vector<CString>& own = m_html.SessionPictures();
        if (fileUrl && std::find(own.begin(), own.end(), path) != own.end())
        {
            PictureFolder(id, true);
            QFile::copy(path.Q(), (folder + name).Q());
            m_strDocumentText.Replace(source, folder + name);
            listed.push_back(folder + name);
        }
    }
    if (listed.empty())
        return TRUE;
    if (!exists)
        CRemoteCommand::AddCommand(m_strSystemName, "QSH CMD('mkdir -p " + hostFolder + "')", "Directory created");
    for (const CString& entry : listed)
    {
        const CString name = KBDocumentText::FileNameOf(entry);
        if (entry.Left(3) != ".\\0")
        {
            QueueUpload(entry, hostFolder);
            m_strDocumentText.Replace(entry, ".\\0\\" + id + "\\" + name);
        }
        else if (all && m_iMode != kModeImport)
            QueueUpload(folder + name, hostFolder);
    }
    return TRUE;
}

void CVantrelHTMLDlg::PasteClipboardAsDocument()
{
    // The engine pastes into the view that has the keyboard: the dialog's editor takes it first.
    if (QWidget* view = m_html.View())
    {
        view->window()->activateWindow();
        view->setFocus(Qt::OtherFocusReason);
    }
    m_html.ExecCommand(CHtmlEditCtrl::kClearSelection);
    m_html.ScrollToBottom();
    PeekAndPump();
    // The engine pastes at the caret: the copy goes after the loaded body.
    m_html.PlaceCaretAtEnd();
    for (int attempt = 0; attempt < kPasteTries; ++attempt)
    {
        if (attempt > 0)
            QThread::msleep(kPasteRetryMs);
        CString before;
        m_html.GetDocumentHTML(before);
        if (m_html.PasteFromClipboard())
            return;
        if (m_html.Paste() != 0)
            continue;
        // The engine pastes in its own time, and a busy engine can drop it: the paste counts
        // once the document shows it, else it is tried again.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kPasteShownMs)
        {
            platform::PumpEvents(nullptr, 50);
            CString after;
            if (m_html.GetDocumentHTML(after) == 0 && after != before)
                return;
        }
    }
}

void CVantrelHTMLDlg::OnSignedEntry()
{
    UpdateData(TRUE);
    CString html;
    m_html.GetDocumentHTML(html);
    const QDateTime now = QDateTime::currentDateTime();
    CString stamp;
    stamp.Format("%04d-%02d-%02d-%02d.%02d.%02d.%03d", now.date().year(), now.date().month(), now.date().day(),
                 now.time().hour(), now.time().minute(), now.time().second(), now.time().msec());
    const CString path = m_strBodyFile.IsEmpty() ? m_strLocalFile : m_strBodyFile;
    if (WriteFileText(path, KBDocumentText::SignedText(html, GetWindowsUserName(), stamp)))
        LoadIntoControl(path);
}

void CVantrelHTMLDlg::ChoosePeople(UINT control, bool several)
{
    ChoosePeopleInto(control == kPartiesEdit ? m_strParties : m_strOwner, several);
}

void CVantrelHTMLDlg::ChoosePeopleInto(CString& field, bool several)
{
    UpdateData(TRUE);
    const KnowledgeBaseUserPicker* picker = GetKnowledgeBaseUserPicker();
    if (!picker || !*picker)
        return;
    if (const std::optional<CString> chosen = (*picker)(m_strSystemName, several, field, this))
        field = *chosen;
    UpdateData(FALSE);
}

void CVantrelHTMLDlg::OnEditModeChange()
{
    UpdateData(TRUE);
    m_html.SetDesignMode(m_iEditMode == 1 ? TRUE : FALSE);
}

void CVantrelHTMLDlg::OnLinkNavigated(const CString& url)
{
    const int hash = url.Find('#');
    if (hash >= 0)
        OpenURLOrFile(this, url.Mid(hash + 1));
}

void CVantrelHTMLDlg::SendMail()
{
    MsgBox(this, NotAvailableText("Mailing a document"), MB_OK | MB_ICONINFORMATION, kCaption);
}

BOOL CVantrelHTMLDlg::Save(BOOL)
{
    CVantrelPreferences::SetInt("CVantrelHTMLDlg_ViewMode", m_iViewMode, TRUE);
    CVantrelPreferences::SetInt("CVantrelHTMLDlg_ScrollBottom", m_iScrollBottom, TRUE);
    return TRUE;
}

void CVantrelHTMLDlg::OnOK()
{
    UpdateData(TRUE);
    CVantrelDlg::OnOK();
}

void CVantrelHTMLDlg::OnCancel()
{
    m_bClosing = TRUE;
    UpdateData(TRUE);
    CVantrelDlg::OnCancel();
}
