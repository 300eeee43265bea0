#pragma once
// The properties sheet of a system collection with its System page: the collection's
// situations and its configuration, the collection information record kept by the sheet.
#include "CollectionPropertiesSheet.h"
#include "ZYVColInfo.h"
#include "ZYVColInfoSheet.h"
#include "ZYVPageSystem.h"

class CZYVCollectionSheet : public CZYVPropertiesSheet, public IZYVColInfoSheet
{
    DECLARE_DYNAMIC(CZYVCollectionSheet)
public:
    CZYVCollectionSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition);
    ~CZYVCollectionSheet() override;

    void AddPages() override;
    // The record of the definition's collection, read from the host the first time.
    CZYVColInfo* GetColInfo() override;
    // Makes this the sheet opened under the class name "CZYVPropertiesSheet".
    static void Install();

    CZYVColInfo m_colInfo;
    CZYVPageSystem m_pageSystem;

private:
    bool m_bRecordRead = false;
};
