#pragma once
// The wizard's "Welcome" page: the client builds installed and in the image, the source
// of the server images (the download site, the image's folder, a folder of the user's,
// nowhere, or the internal site in internal mode) and the images that source offers. An
// auto-install system list beside the installer starts the install from here.
#include "VantrelWizPage.h"

#include <array>

class CInstallWizardSheet;

// One line of the auto-install send options, by its fixed columns.
struct AutoInstallSendOptions
{
    CString text1;
    CString user;
    CString password;
    CString text2;
    int number1 = 0;
    int number2 = 0;
    CString sourceFile;
    CString text3;
    int number3 = 0;
};

class CInstallWelcomePage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallWelcomePage)
public:
    explicit CInstallWelcomePage(CVantrelWizData* data);

    static constexpr UINT_PTR kInternalModeTimer = 5786;
    static constexpr int kMaxInternalModePolls = 60;
    static const std::array<const char*, 5>& SourceNames();

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL DoInit() override;
    BOOL Refresh() override;
    LRESULT OnWizardNext() override;
    BOOL IsFirstPage() override { return TRUE; }
    // The texts DoInit put there stay.
    BOOL KeepMessageBar() override { return TRUE; }
    const CRuntimeClass* GetNextPage() override;
    void OnLeavingPage() override { SaveToWizData(); }
    void DoDataExchange(CDataExchange* dx) override;

    void SaveToWizData();
    // With setupOnly the builds and setup.inf only; else also the images and the
    // auto-install files. True when the system list names a system (setupOnly: always).
    BOOL LoadBuildInfo(BOOL setupOnly);
    void ReadSetupInf();
    // The send options beside the installer; a file that is not the user's own with mode
    // 0600 is refused, since its password would be open to others. Always TRUE.
    BOOL ReadAutoInstallSendOptions(const CString& path);
    // The file's last options line; false when there is none or the file is not the user's
    // own with mode 0600 (then, unless quiet, with its notice).
    bool ReadSendOptionsFile(const CString& path, AutoInstallSendOptions& options, bool quiet);
    static bool ParseSendOptionsLine(const CString& line, AutoInstallSendOptions& options);

    BOOL IsPollingInternalMode() const { return m_bPolling; }
    int GetInternalModePolls() const { return m_nPolls; }

    CString m_strText1;
    CString m_strText2;
    CString m_strInstalledBuild;
    CString m_strImageBuild;
    CString m_strSetupText;
    AutoInstallSendOptions m_sendOptions;

    // The fetch workers: the sheet's window, the address, the support-tools flag and the
    // caches, all copied on the user-interface thread.
    static UINT FetchPublicBuildListThread(LPVOID parameter);
    static UINT FetchInternalBuildListThread(LPVOID parameter);

protected:
    LRESULT OnPublicBuildList(WPARAM wParam, LPARAM lParam) { return OnBuildList(wParam, lParam); }
    LRESULT OnInternalBuildList(WPARAM wParam, LPARAM lParam) { return OnBuildList(wParam, lParam); }
    LRESULT OnBuildList(WPARAM tools, LPARAM main);
    void OnSourceChanged();
    void OnSupportToolsClicked();
    void OnTimer(UINT_PTR id);
    void StartFetch(bool internal, const CString& address);
    void ListCatalogue();
    void Notice(const CString& text, const CString& caption);

    int m_nPolls = 0;
    BOOL m_bPolling = FALSE;

    DECLARE_MESSAGE_MAP()
};
