#pragma once
// The disk-collection wizard: in definition mode it builds a collector definition and
// saves it on the host; in start mode it starts a collection from a saved definition,
// at once or scheduled. It owns the wizard record its pages share.
#include "VantrelWizSheet.h"

class CQXStrWizData;

class CQXStrWizSheet : public CVantrelWizSheet
{
    DECLARE_DYNAMIC(CQXStrWizSheet)
public:
    static constexpr const char* kDefinitionTitle = "Add Quexil Definition Wizard";
    static constexpr const char* kStartTitle = "Start Quexil Wizard";

    CQXStrWizSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary, const CString& strDefinition,
                   BOOL bDefinitionMode, BOOL bModal);
    // The definition wizard for selected disk pools (pool numbers) or disk units.
    CQXStrWizSheet(CWnd* pParent, const CString& strSystem, CString strValues, BOOL bPoolNumbers, BOOL bModal);
    ~CQXStrWizSheet() override;

    // A new wizard in a child window of the main window; null when it could not open.
    static CQXStrWizSheet* Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                const CString& strDefinition, BOOL bDefinitionMode);
    // The definition wizard for the pools or units ("1, 2, ") in a child window of the main window.
    static CQXStrWizSheet* OpenForStorage(CWnd* pParent, const CString& strSystem, const CString& strValues,
                                          BOOL bPoolNumbers);

    void AddPages() override;
    CQXStrWizData* GetQXData() const;

    BOOL m_bDefinitionMode;
};
