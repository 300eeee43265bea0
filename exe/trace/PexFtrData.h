#pragma once
// A stored trace filter: the criteria of a member of QUSRSYS/QAPEXFTR, the ADDPEXFTR
// command that would create it and a readable description block.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class IVantrelWindow;

class CFilterData
{
public:
    CString m_strType;
    CString m_strOperator;
    CString m_strValue;

    bool operator==(const CFilterData&) const = default;
};

class CPexFtrData
{
public:
    static constexpr const char* kLibrary = "QUSRSYS";
    static constexpr const char* kFile = "QAPEXFTR";

    CPexFtrData() = default;

    // Appends one criterion per row of the member; TRUE when read. The owner window (the
    // main window when null) gets the message of a missing member.
    BOOL ReadFilter(const CString& system, const CString& name, IVantrelWindow* owner = nullptr);
    CString GetAddFilterCommand() const;
    CString GetDescription() const;

    // One row of the member as its columns give it, by column name; no criterion for the
    // header row and unknown kinds.
    using ColumnValue = CString (*)(const void* row, const char* column);
    void AddRow(const void* row, ColumnValue value);

    std::vector<CFilterData> m_arrCriteria;
    CString m_strSystemName;
    CString m_strFilterName;
    CString m_strText = "Gavrex generated filter";
};
