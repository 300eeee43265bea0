#pragma once
// The System page of a disk collection's properties: the host the collection ran on, from
// its run-information member, each row named by the field's text in the host's file.
#include "ColPage.h"
#include "VirtualListCtrl.h"

class CQuexilDataDefinition;

class CQXColPageSystem : public CColPage
{
    DECLARE_DYNAMIC(CQXColPageSystem)
public:
    static constexpr const char* kStatement =
        "SELECT RISYSNAME, RIOSVRM, RISYSSRL, RISYSTYPE, RISYSMODEL, RINUMPPROC, RINUMVPROC FROM "
        "QTEMP/QAPYQXRUNI_<<LIBNAME>>_<<MBRNAME>>";

    explicit CQXColPageSystem(CQuexilDataDefinition* pDefinition);
    ~CQXColPageSystem() override;

    UINT GetTemplateID() const override;
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;
};
