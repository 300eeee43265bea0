#pragma once
// The fields of the plan-cache extract dialog and the statement they make: one
// CREATE TABLE ... AS (WITH ...) WITH DATA that copies the 3018 rows of a snapshot or
// monitor table and every row of the statement executions that match one filter.
#include "CString.h"

struct CPCExtractFields
{
    enum FilterKind
    {
        kQROHashes = 0,
        kJobNames,
        kJobNumbers,
        kCurrentUsers,
        kPlanIDs,
        kIndexAdviceTables,
        kStatsAdviceTables,
        kPrograms,
        kFilterKinds
    };

    // Normalises the value lists in place and leaves the selected kind's list in the form
    // it takes in the statement; run once per closing of the dialog.
    CString BuildExtractSQL();
    // The list of the kind (0 to 7).
    CString& ValueList(int kind);

    CString m_strSourceLibrary;
    CString m_strSourceFile;
    CString m_strLibrary;
    CString m_strTable;
    CString m_strVRM;
    int m_iFilterKind = kQROHashes;
    CString m_strQROHashes;
    CString m_strJobNames;
    CString m_strJobNumbers;
    CString m_strCurrentUsers;
    CString m_strPlanIDs;
    CString m_strIndexAdviceTables;
    CString m_strStatsAdviceTables;
    CString m_strPrograms;
};
