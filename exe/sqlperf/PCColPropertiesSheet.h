#pragma once
// The properties of one plan-cache snapshot or SQL monitor collection: a General page with its identity and the
// facts of the catalogue's collection query.
#include "AppPropertySheet.h"
#include "PCColPageGen.h"

class CFolderCollection;
class IVantrelWindow;

class CPCColPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CPCColPropertiesSheet)
public:
    CPCColPropertiesSheet(CWnd* parent, const CString& system, const CString& snapshotName, const CString& library,
                          const CString& table, const CString& description);
    ~CPCColPropertiesSheet() override;

    // The sheet of a snapshot or monitor folder (its library, system and description), owned
    // by the folder and shown in its main frame; FALSE when it does not open.
    static BOOL OpenForFolder(CFolderCollection& folder, IVantrelWindow* window, const CString& name, const CString& table);

    BOOL OnInitDialog() override;
    void AddPages() override;
    UINT GetHelpTopicID() const override { return 0; }
    CString DumpViewInfo();

    CString m_strSystem;
    CString m_strSnapshotName;
    CString m_strLibrary;
    CString m_strTable;
    CPCColPageGen m_pageGeneral;
};
