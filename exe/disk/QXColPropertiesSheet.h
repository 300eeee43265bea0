#pragma once
// The properties sheet of one disk collection: General, Creation settings and System over
// the collection's run information. Opened from the collection's folder, and by class name
// from the data views and graphs with their report's definition.
#include "AppPropertySheet.h"
#include "QXColPageCreation.h"
#include "QXColPageGen.h"
#include "QXColPageSystem.h"

#include <memory>

class CQuexilDataDefinition;
class CQXStrWizData;

class CQXColPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CQXColPropertiesSheet)
public:
    static constexpr const char* kClassName = "CQXColPropertiesSheet";

    // The sheet keeps a copy of the definition.
    CQXColPropertiesSheet(CWnd* pParent, CQuexilDataDefinition* pDefinition, CODBCDataManager* pDataManager,
                          bool active);
    ~CQXColPropertiesSheet() override;

    void AddPages() override;
    BOOL OnInitDialog() override;
    // OK closes only when the General page saves.
    void ApplyAndClose() override;
    virtual CString DumpViewInfo();

    // Makes this the sheet opened under the class name.
    static void Install();

    std::unique_ptr<CQuexilDataDefinition> m_pCollectionDefinition;
    bool m_bActive;
    CQXColPageGen m_pageGen;
    CQXColPageCreation m_pageCreation;
    CQXColPageSystem m_pageSystem;

private:
    CQXStrWizData* WizData() const;
};
