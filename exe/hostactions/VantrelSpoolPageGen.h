#pragma once
// The General page of the spooled-file attributes sheet: the file's name, number and job,
// and its attributes as the host's SPLA0200 gives them, read once as the page opens.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

#include <utility>
#include <vector>

class CVantrelSpoolPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelSpoolPageGen)
public:
    CVantrelSpoolPageGen(const CString& system, const CString& qualifiedJob, const CString& fileName,
                         const CString& fileNumber);

    // The rows the list shows of a receiver of that many bytes returned: labels and values,
    // empty values left out and -1 read as *NOMAX, the spacers and heads kept.
    static std::vector<std::pair<CString, CString>> AttributeRows(const BYTE* text, const BYTE* raw, int returned);
    // The page range's rows: the ending page as read (-1 reads 0), the starting page as stored.
    static CString EndingPageText(int ending);
    static CString StartingPageText(int starting, const CString& ending);
    // "name/user/number" of a 26-character qualified job, else empty.
    static CString JobText(const CString& qualifiedJob);

    CString m_strQualifiedJob;
    CString m_strJob;
    CString m_strFileName;
    CString m_strFileNumber;
    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void InitResizeLayout(BOOL bFirstPass) override;

private:
    BOOL FillAttributes();
};
