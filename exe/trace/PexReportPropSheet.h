#pragma once
// The properties of a row of a trace report: the quick view pages, the call stack of the
// row's event when the collection holds call stacks, and the standard SQL pages.
#include "AppPropertySheet.h"
#include "PexReportPageCallStack.h"

#include <vector>

class CPexDataDefinition;

class CPexReportPropSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CPexReportPropSheet)
public:
    static constexpr const char* kCaption = "PEX Report Properties";
    // Character 40 of the collection's flag text: the collection holds call stacks.
    static constexpr int kCallStackFlag = 39;

    CPexReportPropSheet(CWnd* parent, CODBCDataManager* manager, int startPage, const std::vector<int>* selectedRows,
                        const CString& system, const CString& startPageTitle = CString(), HWND mainFrame = nullptr);
    ~CPexReportPropSheet() override;

    void AddPages() override;
    // The sheet's title before the base puts its system after it.
    static CString MakeTitle(const CString& system, const CString& library, const CString& collection,
                             const CString& description, bool excludeSystemNames);
    // The event's record number of a row: IAD_QRECN when the row has one, else QRECN; empty
    // when neither is a number above 0.
    static CString EventOfRow(const CString& iadRecord, const CString& record);
    // Registers the sheet as the trace reports' properties sheet.
    static void Install();

    CPexReportPageCallStack m_pageCallStack;
    CPexDataDefinition* m_pDefinition = nullptr;
    CString m_strDefinitionSystem;
    CString m_strCollectionName;
    CString m_strLibraryName;
    CString m_strQRECN;
    bool m_bHasEvent = false;
    bool m_bCallStackPage = false;

private:
    // The collection's flag text from the host's collection list.
    CString ReadCollectionFlags() const;
};
