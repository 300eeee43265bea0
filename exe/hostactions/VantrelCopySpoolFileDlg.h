#pragma once
// Copies spooled files of a host to a text or PDF file on the PC (through a stream file on
// the host, then opened when asked), to a stream file in the product's temporary folder on
// the host, or to a new database file of a library. Everything goes on the remote-command
// queue, whose worker runs it after the dialog has closed. Modes 0 to 2 start on that
// destination; modes 3 and 4 copy to the PC at once, opening the copy or not.
#include "VantrelDlg.h"

#include <vector>

class CFolderBaseSpoolFile;

class CVantrelCopySpoolFileDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelCopySpoolFileDlg)
public:
    static constexpr const char* kHostFolder = "/QKVD/UserData/Vantrel/tmp/";
    static constexpr const char* kInvalidLibrary = "The library name specified is invalid.";

    CVantrelCopySpoolFileDlg(const CString& system, std::vector<CFolderBaseSpoolFile*> files, int mode, CWnd* parent);

    // The explorer's copy and download commands open this dialog.
    static void Install();
    // "FILE_NUMBERJOB_USER_NUMBER" and the extension, of the file's name, number and job parts.
    static CString CopyFileName(const CString& file, const CString& number, const CString& jobName,
                                const CString& user, const CString& jobNumber, BOOL pdf);

    int m_iDestination = 0;
    int m_iSaveAsPDF = 1;
    int m_iOpenFile = 1;
    CString m_strLibrary;
    CString m_strDirectory;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void SyncRadioGroups() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnToPC() { OnDestination(0); }
    void OnToStreamFile() { OnDestination(1); }
    void OnToDatabaseFile() { OnDestination(2); }
    void OnDestination(int destination);
    void OnSaveAsPDF();
    DECLARE_MESSAGE_MAP()

private:
    void Show(UINT id, bool shown);
    // The queued work of one spooled file; FALSE when its row gives no job to copy from or,
    // for a database file, the host no record length.
    BOOL QueueCopy(CVantrelRPC* session, CFolderBaseSpoolFile& file, std::vector<CString>& usedNames);

    std::vector<CFolderBaseSpoolFile*> m_files;
    const int m_iMode;
    const bool m_bAutomatic;
};
