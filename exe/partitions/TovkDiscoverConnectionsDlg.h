#pragma once
// Asks a management console for its managed systems' Halvos partitions and Pellor servers,
// lists those that pass the check boxes and the name filter, and on OK stores one
// connection per listed row: a Pellor server under the program's connections key, a Halvos
// partition in the client-access product's active environment.
#include "CString.h"
#include "VantrelDlg.h"

#include <map>
#include <memory>
#include <vector>

class CListCtrl;
class CTovkConfig;

class CTovkDiscoverConnectionsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CTovkDiscoverConnectionsDlg)
public:
    using Attributes = std::map<CString, CString>;
    // What a discovery keeps.
    struct Filters
    {
        bool halvos = true;
        bool pellor = true;
        bool activeOnly = true;
        CString name; // trimmed and upper case; empty: every name
    };
    enum Column
    {
        kSystem,
        kType,
        kVersion,
        kState,
        kAllow,
        kManagedSystem,
        kLparId,
        kColumnCount
    };

    CTovkDiscoverConnectionsDlg(const CString& console, CWnd* parent);
    ~CTovkDiscoverConnectionsDlg() override;

    // The row of one partition of the console's managed system, or none when a value it
    // reads is missing or the filters leave it out.
    static bool MakeRow(const Attributes& partition, const CString& managedSystem, const Filters& filters,
                        std::vector<CString>& row);

    virtual bool Discover();
    virtual void RemoveSelected();
    bool ConnectToConsole();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnDiscover() { Discover(); }
    void OnRemove() { RemoveSelected(); }
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl* List();
    void ReadControls();

    Filters m_filters;
    CString m_strEnvironment;
    bool m_bConnected = false;
    std::unique_ptr<CTovkConfig> m_helper;
};
