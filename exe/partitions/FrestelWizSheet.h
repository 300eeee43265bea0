#pragma once
// The Frestel collection wizard: starts nmon and Pellor advisor collections on Pellor
// partitions, hosted in a view of its own (nmon) or modal (the advisor). It owns its data,
// which remembers the options when the sheet goes.
#include "VantrelWizSheet.h"

class CFrestelWizData;
class CVantrelComponentDoc;

class CFrestelWizSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CFrestelWizSheet)
public:
    static constexpr const char* kTitle = "Frestel Collection Wizard";

    CFrestelWizSheet(CWnd* pOwner, const CString& strSystem, int iStartMode, CVantrelComponentDoc* pDoc, BOOL bModal);
    ~CFrestelWizSheet() override;

    void AddPages() override;
    CFrestelWizData* GetFrestelData() const;

    // Opens the nmon wizard in a new child window of the main frame; null when it did not.
    static CFrestelWizSheet* OpenView(CWnd* pOwner, const CString& strSystem, CVantrelComponentDoc* pDoc);
    // Runs the wizard modally, the advisor chosen with start mode 1 and nothing with 2; TRUE
    // when it ended with Finish.
    static BOOL RunModal(CWnd* pOwner, const CString& strSystem, CVantrelComponentDoc* pDoc, int iStartMode);
};
