#pragma once
// The details page of an ILE module, program or service program: a box of information
// kinds and one list that shows the selected kind, description/value rows from the host's
// retrieve API or one row per entry from its list API. Read-only.
#include "CComboBox.h"
#include "IleInformationFormats.h"
#include "VantrelObjectPage.h"

#include <vector>

class CVantrelRPC;
struct UserSpaceList;

class CVantrelObjectPageIle : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageIle)
public:
    // The module lists' one piece of list data.
    static constexpr int kModulePiece = 500000;

    struct Kind
    {
        const char* label;
        const char* format;
    };
    using RetrieveCall = BOOL (*)(CVantrelRPC*, const CString&, const CString&, BYTE**, BYTE**);
    using ListCall = BOOL (*)(CVantrelRPC*, UserSpaceList&, const CString&, const CString&, BOOL);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The selected kind's rows or entries added to the list.
    void FillKind(int index);
    // The page's kinds in the box's order.
    const std::vector<Kind>& Kinds() const { return m_kinds; }

    CComboBox m_comboKinds;

protected:
    CVantrelObjectPageIle(const CString& system, const CString& library, const CString& object, const CString& type,
                          UINT templateId, const char* className, const char* sourceFile, std::vector<Kind> kinds,
                          RetrieveCall retrieve, ListCall list, bool checkConnection);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelectionChanged();
    DECLARE_MESSAGE_MAP()

private:
    void FillRows(CVantrelRPC* session, const ileinfo::InfoFormat& format);
    void FillEntries(CVantrelRPC* session, const ileinfo::ListFormat& format);
    void AddEntry(const std::vector<CString>& texts);

    const char* m_pszClassName;
    const char* m_pszSourceFile;
    std::vector<Kind> m_kinds;
    RetrieveCall m_retrieve;
    ListCall m_listCall;
    bool m_bCheckConnection;
};

class CVantrelObjectPageModule : public CVantrelObjectPageIle
{
    DECLARE_DYNAMIC(CVantrelObjectPageModule)
public:
    CVantrelObjectPageModule(const CString& system, const CString& library, const CString& object);
};

class CVantrelObjectPageProgram : public CVantrelObjectPageIle
{
    DECLARE_DYNAMIC(CVantrelObjectPageProgram)
public:
    CVantrelObjectPageProgram(const CString& system, const CString& library, const CString& object);
};

class CVantrelObjectPageServiceProgram : public CVantrelObjectPageIle
{
    DECLARE_DYNAMIC(CVantrelObjectPageServiceProgram)
public:
    CVantrelObjectPageServiceProgram(const CString& system, const CString& library, const CString& object);
};
