#pragma once
// The Creation settings page of a disk collection's properties: the start command and,
// when the collection was started from a new definition, the definition command, as the
// collection's run-information member keeps them.
#include "ColPage.h"

class CQuexilDataDefinition;

class CQXColPageCreation : public CColPage
{
    DECLARE_DYNAMIC(CQXColPageCreation)
public:
    static constexpr const char* kStatement = "SELECT * FROM QTEMP/QAPYQXRUNI_<<LIBNAME>>_<<MBRNAME>>";

    explicit CQXColPageCreation(CQuexilDataDefinition* pDefinition);
    ~CQXColPageCreation() override;

    UINT GetTemplateID() const override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    static CString ComposeText(const CString& startCommand, const CString& definitionCommand);

    CString m_strText;
    CString m_strStartCommand;
    CString m_strDefinitionCommand;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
