#pragma once
// The records of the pictures that saved reports and the session history keep, as the
// folders of saved reports and sessions build them. The thumbnail sheet reads the
// folder, the file name and the captions.
#include "CString.h"

struct ReportImageRecord
{
    CString strTexts[10];
    int nValues[2] = {0, 0};
    CString strMore[2];
    int nValue3 = 0;
    CString strText13;
    int nValue4 = 0;
    CString strText14;

    const CString& GetFolder() const { return strTexts[0]; }
    const CString& GetCaption() const { return strTexts[2]; }
    const CString& GetFileName() const { return strTexts[4]; }
};

struct SessionImageRecord
{
    CString strTexts[4];
    int nValues[2] = {0, 0};
    CString strMore[2];
    int nCounts[3] = {0, 0, 0};
    CString strText9;
    int nValue4 = 0;
    CString strText10;

    const CString& GetFolder() const { return strTexts[0]; }
    const CString& GetFileName() const { return strTexts[1]; }
    const CString& GetSheetTitle() const { return strTexts[2]; }
    const CString& GetPageTitle() const { return strTexts[3]; }
};
