#pragma once
// The properties sheet of one host library: "Library <name> Properties", with the
// General page, the component's Cross check and the library's Authorities (the object
// QSYS/<name> *LIB).
#include "AppPropertySheet.h"
#include "SheetFactories.h"
#include "VantrelLibPageCrossCheck.h"
#include "VantrelLibPageGen.h"
#include "VantrelObjectPageAuthority.h"

class CVantrelLibPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelLibPropertiesSheet)
public:
    CVantrelLibPropertiesSheet(const CString& strSystemName, const CString& strLibraryName,
                               const CString& strDescription, CWnd* pParent, CODBCDataManager* pDataManager,
                               int nStartPage, int nComponentType);
    ~CVantrelLibPropertiesSheet() override;

    // The library folders open their library's properties through this sheet.
    static void Install();
    void AddPages() override;
    // OK: every page saves its changes; a page that refuses keeps the sheet open.
    void ApplyAndClose() override;
    CString DumpViewInfo();
    // "vantrel:///viewinfo1[type=CVantrelLibPropertiesSheet,sys=..,lib=..,comp=..,page=..]";
    // empty on a report page that the base appended.
    CString GetBookmarkText() override;
    // The typed factory of a bookmark: the request's system, its definition's library.
    static CAppPropertySheet* FromRequest(CWnd* owner, const SheetRequest& request);

    CString m_strLibraryName;
    int m_nComponentType;
    CVantrelLibPageGen m_pageGeneral;
    CVantrelLibPageCrossCheck m_pageCrossCheck;
    CVantrelObjectPageAuthority m_pageAuthority;

private:
    // The sheet's own pages; the base's report pages come after them.
    int m_nOwnPages = 0;
};
