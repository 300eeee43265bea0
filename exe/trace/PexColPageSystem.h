#pragma once
// The System page of a trace collection's properties: the partition the collection ran on,
// from the record and from the collection's run-information row, coded columns in words and
// newer columns only for collections of newer releases.
#include "ColPage.h"
#include "PexColData.h"
#include "VirtualListCtrl.h"

#include <functional>

class CPexDataDefinition;

class CPexColPageSystem : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageSystem)
public:
    static constexpr const char* kStatement = "SELECT * FROM QTEMP/QAYPERUNI_<<LIBNAME>>_<<MBRNAME>>";

    CPexColPageSystem(const CPexColData& record, CPexDataDefinition* pDefinition);
    ~CPexColPageSystem() override;

    UINT GetTemplateID() const override;
    BOOL HasDataManager() override { return FALSE; }
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    struct Row
    {
        CString name;
        CString value;
        bool keepEmpty = false;
    };
    // The rows of the record, then (when the run row was read) those of its columns.
    using ColumnValue = std::function<CString(const char* column)>;
    static std::vector<Row> RecordRows(const CPexColData& record);
    static std::vector<Row> RunRows(const CString& release, const ColumnValue& value);

    CPexColData m_record;
    CVirtualListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
