#pragma once
// The properties of a captured console configuration: General (the console, its vital
// product data and version), Network (its addresses and six adapters) and Remote (its
// remote access settings), each read once from its table of the capture.
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "CListCtrl.h"

#include <map>
#include <vector>

// What every page of the sheet keeps and reads: the first row of its table.
class CTovkPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CTovkPage)
public:
    CTovkPage(UINT templateId, const char* prefix, const CString& system, const CString& library,
              const CString& collection, int analysisKind);

    // The page's statement: its table, qualified by the library on a host.
    CString Statement() const;
    BOOL OnInitDialog() override;
    BOOL SaveChanges() override { return TRUE; }

protected:
    // The columns the page reads.
    virtual std::vector<CString> Columns() const = 0;
    // Shows the row read; an empty row when the table is missing or empty.
    virtual void Show(const std::map<CString, CString>& row) = 0;

    CString m_strLibrary;
    CString m_strCollection;
    int m_iAnalysisKind = 0;
    const char* m_pPrefix;
    CListCtrl m_list;
};

class CTovkPageGen : public CTovkPage
{
    DECLARE_DYNAMIC(CTovkPageGen)
public:
    CTovkPageGen(const CString& system, const CString& library, const CString& collection, int analysisKind);

protected:
    std::vector<CString> Columns() const override;
    void Show(const std::map<CString, CString>& row) override;
};

class CTovkPageNetwork : public CTovkPage
{
    DECLARE_DYNAMIC(CTovkPageNetwork)
public:
    CTovkPageNetwork(const CString& system, const CString& library, const CString& collection, int analysisKind);

protected:
    std::vector<CString> Columns() const override;
    void Show(const std::map<CString, CString>& row) override;
};

class CTovkPageRemote : public CTovkPage
{
    DECLARE_DYNAMIC(CTovkPageRemote)
public:
    CTovkPageRemote(const CString& system, const CString& library, const CString& collection, int analysisKind);

protected:
    std::vector<CString> Columns() const override;
    void Show(const std::map<CString, CString>& row) override;
};

class CTovkSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CTovkSheet)
public:
    CTovkSheet(CWnd* parent, const CString& system, const CString& library, const CString& collection, int analysisKind,
               int startPage);
    ~CTovkSheet() override;

    void AddPages() override;

    CTovkPageGen m_pageGen;
    CTovkPageNetwork m_pageNetwork;
    CTovkPageRemote m_pageRemote;
};
