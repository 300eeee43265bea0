#pragma once
// The File page of a database file: its description (QDBRTVFD, FILD0100) as labelled
// values, with the physical or the logical block and, for a keyed file, its keyed access
// path. Read-only.
#include "VantrelObjectPage.h"

#include <vector>

class CVantrelObjectPageFile : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageFile)
public:
    CVantrelObjectPageFile(const CString& system, const CString& library, const CString& file);

    // The rows of a FILD0100 receiver of that many bytes, label and value; values of value
    // rows may be empty (they are left out), section and blank rows are marked.
    struct Row
    {
        CString label;
        CString value;
        bool always = false;
    };
    static std::vector<Row> DescriptionRows(const CString& library, const CString& file, const BYTE* text,
                                            const BYTE* raw, int length);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

protected:
    BOOL OnInitDialog() override;
};
