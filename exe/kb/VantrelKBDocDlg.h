#pragma once
// One knowledge-base document of a host: its file in /QKVD/UserData/Vantrel/KB/, its row
// in QUSRSYS/QAZKMKB1 and its folder in QUSRSYS/QAZKMKBFLD. Made new, opened, duplicated
// and saved; each save queues the file and its pictures for upload and writes the row.
#include "KBDocumentText.h"
#include "VantrelHTMLDlg.h"

class CVantrelKBDocDlg : public CVantrelHTMLDlg
{
    DECLARE_DYNAMIC(CVantrelKBDocDlg)
public:
    static constexpr UINT kTemplate = 4693;
    static constexpr UINT kUrlEdit = 4076;
    static constexpr UINT kOpenUrl = 8;
    static constexpr UINT kBold = 7237;
    static constexpr UINT kItalic = 10;
    static constexpr UINT kUnderline = 11;
    static constexpr UINT kStrikethrough = 12;
    static constexpr UINT kImport = 4859;
    static constexpr const char* kHostDirectory = "/QKVD/UserData/Vantrel/KB/";
    static constexpr const char* kBlankDescription = "The description field cannot be blank";
    static constexpr const char* kNoBodyTag = "An error occurred while saving the document.  BODY tag not found in HTML";
    // The file the mail program is started with; the setting that names the program.
    static constexpr const char* kMailFileName = "SendVantrelMail.txt";
    static constexpr const char* kMailProgramKey = "MailProgram";
    static constexpr const char* kImportStart = "<DIV style=\"DIRECTION: ltr\">";
    static constexpr const char* kImportPageTitle =
        "<p style='margin:0in;font-family:\"Calibri Light\";font-size:20.0pt'>";
    static constexpr const char* kImportRefused =
        "Only OneNote created HTML files are supported with this option.  Contact Vantrel support for help.";

    CVantrelKBDocDlg(const CKBDocInfo* info, int mode, CWnd* parent, UINT templateId = kTemplate,
                     const CString& defaultStatus = "New");

    // The statement that writes the document's row: an update in mode 0, else an insert.
    virtual CString RowStatement(const CString& detail) const;
    // Saves, writes the mail file and starts the mail program with its path; closes once the
    // program started.
    void SendMail() override;
    static CString MailFilePath();

protected:
    BOOL ParseDocumentFields() override;
    BOOL WriteDocumentFields() override;
    CString GetFolderLabel() override { return "Folder:"; }
    CString GetOwnerLabel() override { return "Owner:"; }
    CString GetIFSDirectory() override { return kHostDirectory; }
    CString GetTemplateFileName() override { return "KBNewDoc.html"; }
    CString GetLocalSubDirectory() override { return "\\KB\\" + m_strSystemName; }
    BOOL Save(BOOL forMail) override;
    // The table of the rows and the title's words before the document id.
    virtual CString TableName() const { return "QUSRSYS/QAZKMKB1"; }
    virtual CString TitlePrefix() const { return "Knowledge Base Document "; }
    // The start marker of the detail description's cell.
    virtual CString DetailMarker() const { return KBDocumentText::kDetailMarker; }
    // Whether a field the save needs is blank; told to the user.
    virtual bool RefusesBlankFields();
    // The mail file's text of the saved document.
    virtual CString MailText(const KBDocumentText::MailParts& parts) const { return KBDocumentText::MailFileText(parts); }
    // Whether the dialog stays open when the mail file or program failed (the request
    // dialog closes: its save is done).
    virtual bool StaysOpenAfterFailedMail() const { return true; }
    // The formatting buttons show their pictures; a button keeps its letter without one.
    void ShowFormattingPictures();
    // The save's header cells besides folder, owner, parties and descriptions.
    virtual void WriteOwnCells() {}

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBold() { m_html.Bold(); }
    void OnItalic() { m_html.Italic(); }
    void OnUnderline() { m_html.Underline(); }
    void OnStrikethrough() { m_html.Strikethrough(); }
    void OnOpenUrl();
    // Each page of the import file a document of its own, its pictures queued for upload.
    void OnImport();
    DECLARE_MESSAGE_MAP()

    // Runs one change statement on the dialog's system; the host's error text when it failed.
    bool RunStatement(const CString& sql, CString& error);
    // Fills the folder combo; a wanted folder the table lacks is added to it first.
    void FillFolders();
    // Gives the waiting uploads their count and starts the queue; false when the queue
    // could not be had.
    // The waiting uploads numbered and the queue's worker started; without the refresh of
    // the lists when it ends for a copy, whose list reads its rows once after all copies.
    bool NumberAndStartTransfers(BYTE noRefresh = FALSE);
    // Whether the host has a row or a file of the id.
    bool IsIdTaken(const CString& id);
    // A new document's id drawn again while the host has it; the body's picture paths
    // follow.
    CString TakeUnusedId(const CString& body);

    CString m_strDefaultStatus;
    CString m_strURL;
    CWnd* m_pOpener;
};
