#pragma once
// The base of the dialogs that show and edit one HTML document kept on a host: the
// document's cached copy on the PC (used while it is not older than the host's), its
// header cells in the dialog's controls and its body in the editor, its pictures, the
// signed entry, the people pickers and the view/edit switch. The derived dialogs say where
// the documents live and how they are saved. User-interface thread only.
#include "KBDocumentLink.h"
#include "VantrelDlg.h"
#include "VantrelHtmlEditCtrl.h"

#include <memory>
#include <vector>

class CZebrunHelper;

// Shows a modeless dialog that lives on its own and is deleted with its window; a dialog
// that could not be made is deleted at once.
void ShowKBDialogOnItsOwn(CVantrelDlg* dialog);

class CVantrelHTMLDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelHTMLDlg)
public:
    // How the dialog is opened.
    static constexpr int kModeExisting = 0;
    static constexpr int kModeDuplicate = 1;
    static constexpr int kModeNew = 2;
    static constexpr int kModeImport = 3;

    static constexpr UINT kHtmlPlaceholder = 3679;
    static constexpr UINT kFolderCombo = 1318;
    static constexpr UINT kOwnerEdit = 1778;
    static constexpr UINT kPartiesEdit = 1779;
    static constexpr UINT kGeneralEdit = 4073;
    static constexpr UINT kEditModeCombo = 7234;
    static constexpr UINT kScrollBottomCheck = 7235;
    static constexpr UINT kViewModeCheck = 7236;
    static constexpr UINT kChooseOwner = 3;
    static constexpr UINT kChooseParties = 1301;
    static constexpr UINT kChooseThird = 8;
    static constexpr UINT kSignedEntry = 1480;
    static constexpr UINT kMail = 4858;
    // Posted to the opener after a save.
    static constexpr UINT kSavedMessage = 1128;
    static constexpr const char* kCaption = "KVD Vantrel for Halvos";

    CVantrelHTMLDlg(UINT templateId, const CKBDocInfo* info, int mode, CWnd* parent);
    ~CVantrelHTMLDlg() override;

    // A program folder's Windows path as the local one, joined with "/".
    static CString LocalPath(const CString& windowsPath);
    // Whether the local copy is as new as the host's document, changed at the host timestamp
    // text (none: any copy is), offsetHours the host's hours ahead of the PC; false without a copy.
    static bool IsCacheCurrent(const CString& localFile, const CString& changed, int offsetHours);
    // The document text between the first start marker and the end marker after it.
    void ReplaceSection(const CString& start, const CString& end, const CString& value);
    CString ExtractSection(const CString& start, const CString& end) const;
    // The pictures of a save's body: copied into this document's picture folder and queued
    // for upload to the host's; TRUE.
    BOOL TransferImages(const CString& body);
    // The clipboard pasted as the body, after any loading still waiting.
    void PasteClipboardAsDocument();

    int GetMode() const { return m_iMode; }
    const CString& GetDocumentId() const { return m_strDocumentId; }
    const CString& GetLocalFile() const { return m_strLocalFile; }
    const CString& GetDocumentText() const { return m_strDocumentText; }
    CVantrelHtmlEditCtrl& HtmlControl() { return m_html; }
    const CKBDocInfo& Record() const { return m_info; }

    CString m_strFolder;
    CString m_strOwner;
    CString m_strParties;
    CString m_strGeneralDescription;
    CString m_strDetailDescription;
    CString m_strImportFile;
    CString m_strImportBody;
    CString m_strMailBody;
    // Collection Services, Quexil, Vorsker, PEX, Plan Cache, General.
    int m_iComponentFlags[6] = {};
    BOOL m_bPDFMade = FALSE;

protected:
    virtual BOOL ParseDocumentFields() { return TRUE; }
    virtual BOOL WriteDocumentFields() { return TRUE; }
    virtual CString GetFolderLabel() { return CString(); }
    virtual CString GetOwnerLabel() { return CString(); }
    virtual CString GetIFSDirectory() { return CString(); }
    virtual CString GetTemplateFileName() { return CString(); }
    virtual CString GetLocalSubDirectory() { return CString(); }
    // Stores the two view settings; the derived dialogs call it first.
    virtual BOOL Save(BOOL forMail);
    // Mailing documents is not built: the command says so.
    virtual void SendMail();

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    void OnChooseOwner() { ChoosePeople(kOwnerEdit, false); }
    void OnChooseParties() { ChoosePeople(kPartiesEdit, true); }
    void OnSignedEntry();
    void OnEditModeChange();
    void OnMailCommand() { SendMail(); }
    void ChoosePeople(UINT control, bool several);
    // The user picker on the field; the controls refreshed after.
    void ChoosePeopleInto(CString& field, bool several);
    void OnLinkNavigated(const CString& url);
    DECLARE_MESSAGE_MAP()

    // The transfer object of the dialog's system; null when none can be made.
    CZebrunHelper* Transfer();
    // Queues the upload of the local file to the host directory with the next counter.
    bool QueueUpload(const CString& localPath, const CString& remoteDirectory);
    // The cached picture folder of the document, created when asked.
    CString PictureFolder(const CString& id, bool create) const;
    // The HTML text of a file, "" when it cannot be read.
    static CString ReadFileText(const CString& path);
    static bool WriteFileText(const CString& path, const CString& text);
    // A new time-based document id.
    static CString MakeDocumentId();
    void ShowRequiredFileMessage(const CString& path);

    int m_iMode;
    CKBDocInfo m_info;
    CString m_strDocumentId;
    CString m_strLocalFile;
    CString m_strBodyFile;
    CString m_strLocalFolder;
    CString m_strDocumentText;
    CVantrelHtmlEditCtrl m_html;
    int m_iViewMode = 0;
    int m_iScrollBottom = 0;
    int m_iEditMode = 1;
    BOOL m_bRepaired = FALSE;
    int m_iTransferCounter = 0;
    int m_iInitialWidth = 0;
    int m_iInitialHeight = 0;
    BOOL m_bClosing = FALSE;
    std::unique_ptr<CZebrunHelper> m_pTransfer;

    // The file's text, loaded into the editor.
    CString LoadIntoControl(const CString& path);

private:
    void RepairPictures();
};
