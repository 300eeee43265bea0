#pragma once
// The analysis chooser: the analyses of a collection's component at its release, each with
// a box to tick, and whether they run in batch and combined into one job. After OK the
// chosen routines are in m_vecChosenRoutines, in the list's order.
#include "StoredProcedureMgrLink.h"
#include "VantrelDlg.h"

#include <vector>

class CListCtrl;

class CVantrelSummaryPrompterDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSummaryPrompterDlg)
public:
    CVantrelSummaryPrompterDlg(const CString& system, const CString& library, const CString& collection,
                               const CString& release, int componentType, const CString& start, const CString& end,
                               CWnd* parent, int mode);

    // The analyses the chooser offers of a routine table: types 1 and 11 with a position
    // below 255, by position.
    static std::vector<ProcedureEntry> ChoosableAnalyses(const std::vector<ProcedureEntry>& routines);

    CListCtrl* GetAnalysesList() const;

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strRelease;
    int m_iComponentType;
    CString m_strStart;
    CString m_strEnd;
    int m_iMode;
    int m_bBatch;
    int m_bCombine;
    std::vector<ProcedureEntry> m_vecAnalyses;
    std::vector<CString> m_vecChosenRoutines;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    DECLARE_MESSAGE_MAP()
};
