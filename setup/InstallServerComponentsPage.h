#pragma once
// The wizard's "Advanced Options" page: the images the source offers, one checked row per
// release and component, and the server-side options (the QVANTREL profile, libraries
// above QSYS, the monitors' ASP limit). Beside it, the two job-queue option pages that no
// route leads to.
#include "VantrelWizPage.h"
#include "VirtualCheckBoxListCtrl.h"

class CInstallServerComponentsPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallServerComponentsPage)
public:
    explicit CInstallServerComponentsPage(CVantrelWizData* data);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL DoInit() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    const CRuntimeClass* GetNextPage() override;
    void DoDataExchange(CDataExchange* dx) override;
    void SaveToWizData();

    CString m_strLabel;

protected:
    void OnCheckAll() { CheckAll(TRUE); }
    void OnUncheckAll() { CheckAll(FALSE); }
    void CheckAll(BOOL check);

    // The images, a checked row each.
    CVirtualCheckBoxListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};

// The job queue and subsystem of the install's batch jobs (template 140).
class CInstallServerParmsPage : public CVantrelWizPage
{
    DECLARE_DYNAMIC(CInstallServerParmsPage)
public:
    CInstallServerParmsPage(CVantrelWizData* data, const CString& title);

    BOOL OnInitDialog() override;
    void InitResizeLayout() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* dx) override;

    DECLARE_MESSAGE_MAP()
};

class CInstallServerParmsGVPage : public CInstallServerParmsPage
{
    DECLARE_DYNAMIC(CInstallServerParmsGVPage)
public:
    explicit CInstallServerParmsGVPage(CVantrelWizData* data) : CInstallServerParmsPage(data, "Gavrex Install Options") {}
};

class CInstallServerParmsVKPage : public CInstallServerParmsPage
{
    DECLARE_DYNAMIC(CInstallServerParmsVKPage)
public:
    explicit CInstallServerParmsVKPage(CVantrelWizData* data) : CInstallServerParmsPage(data, "Vorsker Install Options") {}
};
