#pragma once
// The CPU totals page of a trace collection's properties: the catalogue's CPU report of the
// collection's kind.
#include "PexColReportPage.h"

class CPexColPageTraceCPU : public CPexColReportPage
{
    DECLARE_DYNAMIC(CPexColPageTraceCPU)
public:
    CPexColPageTraceCPU(const CPexColData& record, CPexDataDefinition* pDefinition);
    // "3" for a trace (kind 0), "4" for a profile (1), else "5".
    static CString ReportFor(const CString& kind);
    CString ReportName() const override { return ReportFor(m_record.m_strType); }
    bool LocksRedraw() const override { return true; }
};
