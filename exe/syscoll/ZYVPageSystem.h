#pragma once
// The System page of a system collection's properties: the configuration rows of the
// collection (description, value, QAPMCONF key) and a button that opens the host's
// documentation of QAPMCONF for the collection's release.
#include "ColPage.h"
#include "SysCollResourceIds.h"
#include "VirtualListCtrl.h"

class CZYVColInfo;

class CZYVPageSystem : public CColPage
{
    DECLARE_DYNAMIC(CZYVPageSystem)
public:
    static constexpr UINT kTemplate = IDD_ZYV_PAGE_SYSTEM;
    // The setting that holds the documentation's base address, and its default.
    static constexpr const char* kDocumentationSetting = "HostDocumentationAddress";
    static constexpr const char* kDefaultDocumentation = "https://docs.halvos.example/halvos/";
    static constexpr const char* kNoColInfo = "ERROR: CZYVPageSystem::Refresh() - GetColInfo() is NULL";

    explicit CZYVPageSystem(CVantrelQueryDefinition* pDefinition);

    UINT GetTemplateID() const override { return kTemplate; }
    // The refresh cycle's step, and the first fill when the page is initialised.
    BOOL Refresh() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnQAPMCONFDocumentation();

    // The documentation address of QAPMCONF for a three-digit release: releases above 750
    // read 7.5, a text that is not three characters long 7.4.
    static CString DocumentationAddress(const CString& release);

    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CZYVColInfo* GetColInfo() const;
    // Fills the list from the sheet's record; the message bar says so when there is none.
    void FillFromRecord();
};
