#pragma once
// The wizard's "License Agreements" page: the agreements of four product parts, each
// opened in the chosen language from the image's license folder; Next goes on only once
// every one is accepted.
#include "VantrelWizPage.h"

#include <array>

class CInstallLicenseAgreementPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallLicenseAgreementPage)
public:
    explicit CInstallLicenseAgreementPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const CRuntimeClass* GetNextPage() override;
    void DoDataExchange(CDataExchange* dx) override;

    // The code between the entry's first "[" and its last character, "" without "[".
    static CString LanguageCode(const CString& entry);
    // The installer's folder + "license/<folder>/<code>.html".
    static CString AgreementPath(int row, const CString& languageEntry);
    static const std::array<const char*, 18>& Languages();

    CString m_strLanguage;
    std::array<int, 4> m_accepted{};

protected:
    void OnAcceptAll();
    void OnViewVorsker() { OpenAgreement(0); }
    void OnViewGavrex() { OpenAgreement(1); }
    void OnViewTools() { OpenAgreement(2); }
    void OnViewExplorer() { OpenAgreement(3); }
    void OpenAgreement(int row);
    // A notice of the page: logged by the installer's message box and shown in the
    // message line.
    void Notice(const CString& text, const CString& caption);

    DECLARE_MESSAGE_MAP()
};
