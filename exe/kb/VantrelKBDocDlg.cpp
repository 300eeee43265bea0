#include "VantrelKBDocDlg.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "DocumentOpener.h"
#include "ErrorTexts.h"
#include "HtmlToPdf.h"
#include "KBCaches.h"
#include "KBDocumentText.h"
#include "KBHtmlText.h"
#include "KBStatement.h"
#include "KnowledgeBaseLink.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "ProgramRunner.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "ResourceImages.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>

IMPLEMENT_DYNAMIC(CVantrelKBDocDlg, CVantrelHTMLDlg)

BEGIN_MESSAGE_MAP(CVantrelKBDocDlg, CVantrelHTMLDlg)
ON_BN_CLICKED(CVantrelKBDocDlg::kBold, OnBold)
ON_BN_CLICKED(CVantrelKBDocDlg::kItalic, OnItalic)
ON_BN_CLICKED(CVantrelKBDocDlg::kUnderline, OnUnderline)
ON_BN_CLICKED(CVantrelKBDocDlg::kStrikethrough, OnStrikethrough)
ON_BN_CLICKED(CVantrelKBDocDlg::kOpenUrl, OnOpenUrl)
ON_BN_CLICKED(CVantrelKBDocDlg::kImport, OnImport)
END_MESSAGE_MAP()

namespace
{
constexpr int kFolderWidth = 150;
constexpr DWORD kQueueLockMs = 25000;
constexpr int kIdAttempts = 20;
constexpr unsigned long kIdRetryMs = 10;

CString Label(const CString& label)
{
    return label + KBDocumentText::kWideCell;
}
} // namespace

CVantrelKBDocDlg::CVantrelKBDocDlg(const CKBDocInfo* info, int mode, CWnd* parent, UINT templateId,
                                   const CString& defaultStatus)
    : CVantrelHTMLDlg(templateId, info, mode, parent), m_strDefaultStatus(defaultStatus), m_pOpener(parent)
{
    m_strURL = m_info.GetField(9);
}

void CVantrelKBDocDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelHTMLDlg::DoDataExchange(pDX);
    if (GetDlgItem(kUrlEdit))
        DDX_Text(pDX, kUrlEdit, m_strURL);
}

BOOL CVantrelKBDocDlg::ParseDocumentFields()
{
    using namespace KBDocumentText;
    m_strFolder = ExtractSection(Label(GetFolderLabel()), kCellEnd);
    // A new document keeps the folder it was made for: the template names none.
    if (m_strFolder.IsEmpty() && m_iMode == kModeNew)
        m_strFolder = m_info.GetField(2);
    m_info.SetField(3, m_strFolder);
    if (m_iMode == kModeNew)
        m_info.SetField(26, m_strDefaultStatus);
    m_strOwner = ExtractSection(Label(GetOwnerLabel()), kCellEnd);
    m_strParties = ExtractSection(Label("Interested Parties"), kCellEnd);
    if (m_iMode != kModeImport)
    {
        m_strGeneralDescription = ExtractSection(kGeneralMarker, kCellEnd);
        m_strDetailDescription = ExtractSection(DetailMarker(), kCellEnd);
    }
    DecodeHTMLText(m_strGeneralDescription);
    return TRUE;
}

BOOL CVantrelKBDocDlg::WriteDocumentFields()
{
    using namespace KBDocumentText;
    ReplaceSection(Label(GetFolderLabel()), kCellEnd, m_strFolder);
    ReplaceSection(Label(GetOwnerLabel()), kCellEnd, m_strOwner);
    ReplaceSection(Label("Interested Parties"), kCellEnd, m_strParties);
    ReplaceSection("Detail Description</font><br />\n</td><td width=\"528\"><br />", kCellEnd, m_strDetailDescription);
    return TRUE;
}

void CVantrelKBDocDlg::ShowFormattingPictures()
{
    for (const auto& [button, icon] : {std::pair{kBold, 5993u}, {kItalic, 5994u}, {kUnderline, 5995u},
                                       {kStrikethrough, 5996u}})
        if (auto* control = dynamic_cast<CButton*>(GetDlgItem(button)))
            if (HANDLE picture = LoadImage(nullptr, MAKEINTRESOURCE(icon), IMAGE_ICON, 16, 16, LR_SHARED))
            {
                control->SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
                control->SetWindowText("");
            }
}

BOOL CVantrelKBDocDlg::OnInitDialog()
{
    if (!CVantrelHTMLDlg::OnInitDialog())
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    ShowFormattingPictures();
    if (m_iMode == kModeImport)
    {
        SetWindowText("Import HTML");
        SetDlgItemText(kImport, "Import");
        for (const UINT hidden : {7226u, kUrlEdit, kOpenUrl, kMail, 1u, kSignedEntry, kEditModeCombo})
            if (CWnd* control = GetDlgItem(hidden))
                control->ShowWindow(SW_HIDE);
        const CString name = CString(QFileInfo(m_strImportFile.Q()).fileName());
        m_strFolder = name.Find('.') >= 0 ? name.Left(name.Find('.')) : name;
    }
    else
    {
        SetTitleWithSystem(TitlePrefix() + m_strDocumentId);
        if (CWnd* import = GetDlgItem(kImport))
            import->ShowWindow(SW_HIDE);
    }
    if (m_iMode == kModeNew)
    {
        m_strOwner = CVantrelPreferences::GetString("KBOwner", "");
        m_strParties = CVantrelPreferences::GetString("KBParties", "");
    }
    if (GetDlgItem(kFolderCombo) && m_iMode != kModeDuplicate)
        FillFolders();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelKBDocDlg::FillFolders()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kFolderCombo));
    const CString wanted = m_iMode == kModeImport ? m_strFolder : m_info.GetField(2);
    std::vector<CString> entries;
    GetKBFolders(m_strSystemName, entries, this);
    combo->ResetContent();
    bool found = false;
    for (const CString& entry : entries)
    {
        CString name = CKBCaches::FolderName(entry).Left(kFolderWidth);
        name.Trim();
        combo->AddString(name.GetString());
        found = found || name == wanted;
    }
    if (!wanted.IsEmpty() && !found)
    {
        combo->AddString(wanted.GetString());
        CString error;
        RunStatement("INSERT INTO QUSRSYS/QAZKMKBFLD VALUES(" + SqlLiteral(wanted) + ", '')", error);
        DropKBFolderCache(m_strSystemName);
        GetKBFolders(m_strSystemName, entries, this);
    }
    m_strFolder = wanted;
}

bool CVantrelKBDocDlg::RunStatement(const CString& sql, CString& error)
{
    return RunKBStatement(m_strSystemName, this, sql, error);
}

CString CVantrelKBDocDlg::RowStatement(const CString& detail) const
{
    CString description = m_strGeneralDescription;
    ConvertHtmlEntities(description, true);
    const CString status = SqlLiteral(m_info.GetField(26));
    if (m_iMode == kModeExisting)
        return "UPDATE QUSRSYS/QAZKMKB1 SET TYPE = " + SqlLiteral(m_strFolder) + ", STATUS = " + status +
               ", COMPONENT = 'General', REQUESTOR = " + SqlLiteral(m_strOwner) +
               ", INTERESTEDPARTIES = " + SqlLiteral(m_strParties) + ", DESC = " + SqlLiteral(description) +
               ", DETAILDESC = " + SqlLiteral(detail) + ", MODIFIEDDATE = CURRENT TIMESTAMP, URL = " +
               SqlLiteral(m_strURL) + " WHERE DOCID = " + SqlLiteral(m_strDocumentId);
    return "INSERT INTO QUSRSYS/QAZKMKB1 (DOCID, TYPE, STATUS, COMPONENT, REQUESTOR, INTERESTEDPARTIES, DESC, "
           "DETAILDESC, CREATIONDATE, MODIFIEDDATE, URL) VALUES(" +
           SqlLiteral(m_strDocumentId) + ", " + SqlLiteral(m_strFolder) + ", " + status + ", 'General', " +
           SqlLiteral(m_strOwner) + ", " + SqlLiteral(m_strParties) + ", " + SqlLiteral(description) + ", " +
           SqlLiteral(detail) + ", CURRENT TIMESTAMP, CURRENT TIMESTAMP, " + SqlLiteral(m_strURL) + ")";
}

BOOL CVantrelKBDocDlg::Save(BOOL forMail)
{
    using namespace KBDocumentText;
    if (!CVantrelHTMLDlg::Save(forMail))
        return FALSE;
    if (!m_iComponentFlags[0] && !m_iComponentFlags[1] && !m_iComponentFlags[2] && !m_iComponentFlags[3] &&
        !m_iComponentFlags[4])
        m_iComponentFlags[5] = 1;
    m_strOwner = PeopleField(m_strOwner);
    m_strParties = PeopleField(m_strParties);
    m_strGeneralDescription.Trim();
    if (RefusesBlankFields())
        return FALSE;
    WriteOwnCells();
    ReplaceSection(Label(GetFolderLabel()), kCellEnd, m_strFolder);
    ReplaceSection(Label(GetOwnerLabel()), kCellEnd, m_strOwner);
    ReplaceSection(Label("Interested Parties"), kCellEnd, m_strParties);
    CString encoded = m_strGeneralDescription;
    ConvertHtmlEntities(encoded, true);
    ReplaceSection(kGeneralMarker, kCellEnd, encoded);
    CString body;
    if (m_iMode == kModeImport)
        body = m_strDetailDescription;
    else
    {
        CString html;
        m_html.GetDocumentHTML(html);
        if (!BodyOf(html, body))
        {
            MsgBox(this, kNoBodyTag, MB_OK | MB_ICONERROR, kCaption);
            return FALSE;
        }
    }
    if (m_iMode != kModeExisting)
        body = TakeUnusedId(body);
    ReplaceSection(DetailMarker(), kCellEnd, body);
    const CString detail = DetailForTable(body);
    if (m_iMode != kModeImport || body.Find("<img") < 0)
        TransferImages(body);
    if (!WriteFileText(m_strLocalFile, m_strDocumentText))
    {
        MsgBox(this, "Unable to update text file " + m_strLocalFile + ".  " + GetLastErrorText(), MB_OK | MB_ICONERROR,
               kCaption);
        return FALSE;
    }
    QueueUpload(m_strLocalFile, GetIFSDirectory());
    CString error;
    if (!RunStatement(RowStatement(detail), error))
    {
        MsgBox(this, "Unable to update " + TableName() + " table. " + error, MB_OK | MB_ICONERROR, kCaption);
        return FALSE;
    }
    // An import starts its uploads once its last page is saved. A copy starts its own: left
    // waiting, its row is on the host without its file until some other command runs.
    if (m_iMode == kModeImport)
        return TRUE;
    if (m_iMode == kModeDuplicate)
        return NumberAndStartTransfers(TRUE) ? TRUE : FALSE;
    CString added = body;
    if (m_iMode != kModeNew)
    {
        int anchor = body.Find("name=bottom");
        if (anchor < 0)
            anchor = body.Find("name=\"bottom\"");
        added = anchor >= 0 ? body.Mid(anchor) : CString();
    }
    added.Replace("\r\n", " ");
    added.Replace("\n", " ");
    m_strMailBody = "<BODY>" + added + "</BODY>";
    m_bPDFMade = FALSE;
    if (forMail && CVantrelPreferences::GetInt("KBIncludePDF", 1))
        m_bPDFMade = ConvertHTMLToPDF(m_strLocalFile);
    return NumberAndStartTransfers() ? TRUE : FALSE;
}

bool CVantrelKBDocDlg::RefusesBlankFields()
{
    if (m_iMode == kModeImport || !m_strGeneralDescription.IsEmpty())
        return false;
    MsgBox(this, kBlankDescription, MB_OK | MB_ICONINFORMATION, kCaption);
    return true;
}

CString CVantrelKBDocDlg::MailFilePath()
{
    return GetTempDir() + "/" + kMailFileName;
}

void CVantrelKBDocDlg::SendMail()
{
    UpdateData(TRUE);
    const bool created = m_iMode == kModeNew;
    if (!Save(TRUE))
        return;
    KBDocumentText::MailParts parts;
    parts.owner = m_strOwner;
    parts.parties = m_strParties;
    parts.description = m_strGeneralDescription;
    parts.created = created;
    parts.system = m_strSystemName;
    parts.documentId = m_strDocumentId;
    parts.url = m_strURL;
    parts.documentText = m_strDocumentText;
    parts.mailBody = m_strMailBody;
    parts.pictureFolder = m_strLocalFolder;
    parts.attachment = m_bPDFMade && CVantrelPreferences::GetInt("KBIncludePDF", 1) ? MakePdfPathForHtml(m_strLocalFile)
                                                                                    : m_strLocalFile;
    parts.labelColor = CVantrelPreferences::GetString("KBLabelColor", "#000080");
    parts.labelSize = CVantrelPreferences::GetString("KBLabelSize", "4");
    parts.textColor = CVantrelPreferences::GetString("KBTextColor", "#000000");
    parts.textSize = CVantrelPreferences::GetString("KBTextSize", "3");
    const CString path = MailFilePath();
    QFile::remove(path.Q());
    // A dialog that stays open tells the user in its own bar; one that closes, in the main
    // window's, where the text is still there to be read.
    const auto failed = [this](const CString& text)
    {
        if (StaysOpenAfterFailedMail())
            MsgBox(this, text, MB_OK | MB_ICONERROR, kCaption);
        else
            MsgBoxAppWnd(text, MB_OK | MB_ICONERROR, kCaption);
        return StaysOpenAfterFailedMail();
    };
    if (!WriteFileText(path, MailText(parts)))
    {
        if (failed("Unable to send email\r\nThe mail file " + path + " could not be written.  " + GetLastErrorText()))
            return;
    }
    // The mail program is the user's own setting, started with the file as its one argument.
    else if (const CString program = CVantrelPreferences::GetString(kMailProgramKey, "").Trim();
             program.IsEmpty() || !RunProcess(program, {path}, CString(), SW_SHOWNORMAL, nullptr))
    {
        const CString error = program.IsEmpty() ? CString("the setting ") + kMailProgramKey + " names no mail program"
                                                : GetLastErrorText();
        if (failed("Unable to send email\r\nstart " + (program.IsEmpty() ? CString(kMailProgramKey) : program) + " " +
                   path + " failed with error " + error + "\r\n"))
            return;
    }
    if (m_pOpener && ::IsWindow(m_pOpener->GetSafeHwnd()))
        m_pOpener->PostMessage(kSavedMessage, 0, 0);
    CVantrelDlg::OnOK();
}

bool CVantrelKBDocDlg::IsIdTaken(const CString& id)
{
    LookupRows rows;
    if (RunLookupQuery(m_strSystemName, "SELECT DOCID FROM " + TableName() + " WHERE DOCID = ?", {id}, 1, this, rows) &&
        !rows.rows.empty())
        return true;
    CUtil util(m_strSystemName, 19, this);
    return util.IFSPathExists(m_strSystemName, GetIFSDirectory() + id + ".html") != FALSE;
}

CString CVantrelKBDocDlg::TakeUnusedId(const CString& body)
{
    // Time-based ids repeat (the day of the month, unpadded parts): a taken one would
    // overwrite another document's file before its row failed.
    const CString first = m_strDocumentId;
    CString id = first;
    for (int attempt = 0; attempt < kIdAttempts && IsIdTaken(id); ++attempt)
    {
        QThread::msleep(kIdRetryMs);
        id = MakeDocumentId();
    }
    if (id == first)
        return body;
    const auto moved = [&](CString path)
    {
        path.Replace(first, id);
        return path;
    };
    QFile::rename(m_strLocalFile.Q(), moved(m_strLocalFile).Q());
    QFile::rename(m_strBodyFile.Q(), moved(m_strBodyFile).Q());
    QDir().rename(PictureFolder(first, false).Q(), PictureFolder(id, false).Q());
    m_strLocalFile = moved(m_strLocalFile);
    m_strBodyFile = moved(m_strBodyFile);
    m_strDocumentId = id;
    m_info.SetField(1, id);
    SetTitleWithSystem(TitlePrefix() + id);
    CString renamed = body;
    renamed.Replace("\\0\\" + first + "\\", "\\0\\" + id + "\\");
    renamed.Replace("0/" + first + "/", "0/" + id + "/");
    return renamed;
}

bool CVantrelKBDocDlg::NumberAndStartTransfers(BYTE noRefresh)
{
    if (!CRemoteCommand::NumberWaitingTransfers(m_iTransferCounter, kQueueLockMs))
        return false;
    CRemoteCommand::StartThread(noRefresh);
    return true;
}

void CVantrelKBDocDlg::OnOK()
{
    UpdateData(TRUE);
    if (!Save(FALSE))
        return;
    if (m_pOpener && ::IsWindow(m_pOpener->GetSafeHwnd()))
        m_pOpener->PostMessage(kSavedMessage, 0, 0);
    CVantrelDlg::OnOK();
}

void CVantrelKBDocDlg::OnOpenUrl()
{
    UpdateData(TRUE);
    if (!m_strURL.IsEmpty())
        OpenURLOrFile(this, m_strURL);
}

namespace
{
// A picture source of an imported page as a file beside the import file.
CString ImportedPicturePath(const CString& source, const CString& importFolder)
{
    QString path = source.Q();
    if (path.startsWith(QLatin1String("file:///")))
        path = path.mid(7);
    path.replace(QLatin1String("%20"), QLatin1String(" "));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return CString(QDir::isAbsolutePath(path) ? path : importFolder.Q() + "/" + path);
}
} // namespace

void CVantrelKBDocDlg::OnImport()
{
    using namespace KBDocumentText;
    CWaitCursorOnUIThread wait(this);
    UpdateData(TRUE);
    m_iTransferCounter = 0;
    const int start = m_strImportBody.Find(kImportStart);
    if (start < 0)
    {
        MsgBox(this, kImportRefused, MB_OK | MB_ICONINFORMATION, kCaption);
        return;
    }
    if (m_strOwner.Trim().IsEmpty())
        m_strOwner = CVantrelPreferences::GetString("KBOwner", "");
    if (m_strParties.Trim().IsEmpty())
        m_strParties = CVantrelPreferences::GetString("KBParties", "");
    if (m_strGeneralDescription.Trim().IsEmpty())
        m_strGeneralDescription = "Imported by Vantrel";
    CString rest = m_strImportBody.Mid(start);
    const CString importFolder = CString(QFileInfo(m_strImportFile.Q()).absolutePath());
    const CString templatePath = GetExeDir() + "/" + GetTemplateFileName();
    while (!rest.IsEmpty())
    {
        const int next = rest.Find(kImportPageTitle, 1);
        CString page = next >= 0 ? rest.Left(next) : rest;
        rest = next >= 0 ? rest.Mid(next) : CString();

        m_strDocumentId = MakeDocumentId();
        while (IsIdTaken(m_strDocumentId))
            m_strDocumentId = MakeDocumentId();
        m_info.SetField(1, m_strDocumentId);
        // The page's first paragraph is its title, the document's description.
        const QString upper = page.Q().toUpper();
        const int paragraph = static_cast<int>(upper.indexOf(QLatin1String("<P")));
        const int open = paragraph >= 0 ? page.Find('>', paragraph) : -1;
        const int close = open >= 0 ? static_cast<int>(upper.indexOf(QLatin1String("</P>"), open)) : -1;
        if (close > open)
        {
            CString title = page.Mid(open + 1, close - open - 1);
            DecodeHTMLText(title);
            title.Trim();
            if (!title.IsEmpty())
                m_strGeneralDescription = title;
        }
        m_strLocalFile = m_strLocalFolder + m_strDocumentId + ".html";
        m_strDocumentText = ReadFileText(templatePath);
        if (m_strDocumentText.IsEmpty())
        {
            ShowRequiredFileMessage(templatePath);
            return;
        }
        CreateDirectoryPath(m_strLocalFolder);
        WriteFileText(m_strLocalFile, m_strDocumentText);

        bool firstPicture = true;
        for (const CString& source : ImageSources(page))
        {
            const CString from = ImportedPicturePath(source, importFolder);
            const CString name = FileNameOf(from);
            const CString folder = PictureFolder(m_strDocumentId, true);
            QFile::remove((folder + name).Q());
            if (!QFile::copy(from.Q(), (folder + name).Q()))
                continue;
            const CString hostFolder = CString(kHostDirectory) + "0/" + m_strDocumentId + "/";
            if (firstPicture)
                CRemoteCommand::AddCommand(m_strSystemName, "QSH CMD('mkdir -p " + hostFolder + "')",
                                           "Directory created");
            firstPicture = false;
            QueueUpload(folder + name, hostFolder);
            page.Replace(source, "0\\" + m_strDocumentId + "\\" + name);
        }
        m_strBodyFile = m_strLocalFile.Left(m_strLocalFile.GetLength() - 5) + "_2.html";
        if (WriteFileText(m_strBodyFile, BodyFileText(page)))
            LoadIntoControl(m_strBodyFile);
        m_strDetailDescription = page;
        if (!Save(FALSE))
            return;
    }
    if (!NumberAndStartTransfers())
        return;
    ClearLoadingMessage();
    CVantrelDlg::OnOK();
}
