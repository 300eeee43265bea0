#pragma once
// The wizard's "Transfer Options" page: how the save files travel to the hosts (FTP, FTP
// over TLS passive or active, PuTTY's or OpenSSH's secure copy) with the fields each
// method needs; Next can send the image's test save file to the first host and check it
// arrived.
#include "VantrelWizPage.h"

#include <functional>

class CInstallServerFTPParmsPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallServerFTPParmsPage)
public:
    explicit CInstallServerFTPParmsPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const CRuntimeClass* GetNextPage() override;
    void DoDataExchange(CDataExchange* dx) override;

    static CString MethodHelpText(const CString& method);
    // The port text's number is at most 65535 (as unsigned); "Default" and a text without
    // digits stand for the method's default.
    static bool IsValidPort(const CString& port);
    // The image's test save file matches its line in the image's SHA256SUMS.
    static bool IsTestFileVerified(const CString& folder, CString& reason);

    // The connection check's save-file transfer (system, local file, library, save file) ->
    // success, with the path of the transfer's output file; the sheet's test transfer
    // unless one is set here.
    using TransferTester = std::function<BOOL(const CString& system, const CString& localFile,
                                              const CString& library, const CString& saveFile, CString& outputFile)>;
    static void SetTransferTester(TransferTester tester);

    CString m_strHelp;
    int m_bCheckConnection = 1;

protected:
    void OnMethodChanged();
    void ShowMethodControls();
    BOOL TestTransfer(const CString& system);

    DECLARE_MESSAGE_MAP()
};
