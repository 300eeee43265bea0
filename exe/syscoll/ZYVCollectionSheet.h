#pragma once
// The properties sheet of a system collection (or of a management collection object before
// its database files exist): the management collection, General, System, Pools and Disk
// units pages, the wait buckets of the release and the situations, the collection
// information record kept by the sheet.
#include "CollectionPropertiesSheet.h"
#include "VorskPageEnumMappings.h"
#include "ZYVColInfo.h"
#include "ZYVColInfoSheet.h"
#include "ZYVDataDefinition.h"
#include "ZYVPageDisks.h"
#include "ZYVPageGen.h"
#include "ZYVPageMgtCol.h"
#include "ZYVPagePool.h"
#include "ZYVPageSystem.h"

#include <memory>

class CZYVCollectionSheet : public CZYVPropertiesSheet, public IZYVColInfoSheet
{
    DECLARE_DYNAMIC(CZYVCollectionSheet)
public:
    // Pools come with report release 730 and later.
    static constexpr int kPoolsRelease = 730;

    CZYVCollectionSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition);
    ~CZYVCollectionSheet() override;

    BOOL OnInitDialog() override;
    void ApplyAndClose() override;
    void AddPages() override;
    CString GetBookmarkText() override;
    CString DumpViewInfo();
    // The record of the definition's collection, read from the host the first time.
    CZYVColInfo* GetColInfo() override;
    // Makes this the sheet opened under the class name "CZYVPropertiesSheet".
    static void Install();

    // A management collection object that is not the running collection.
    bool IsManagementMode() const;
    // The flags text marks the disk file present.
    bool HasDiskUnits() const;

    std::unique_ptr<CZYVDataDefinition> m_pZYVDefinition;
    CZYVColInfo m_colInfo;
    CZYVPageMgtCol m_pageMgtCol;
    CZYVPageGen m_pageGeneral;
    CZYVPageSystem m_pageSystem;
    CZYVPagePool m_pagePool;
    CZYVPageDisks m_pageDisks;
    CVorskPageEnumMappings m_pageEnumMappings;

private:
    std::vector<CAppPropertyPage*> MemberPages();

    bool m_bRecordRead = false;
};
