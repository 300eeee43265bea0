#pragma once
// The properties sheets of a job-wait and of a system collection, as far as this program
// has their pages: the collection's situations. Each owns a copy of the collection's
// definition that its pages read.
#include "AppPropertySheet.h"
#include "VantrelPageSituations.h"

#include <memory>

class CCollectionPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CCollectionPropertiesSheet)
public:
    // The definition is copied; the component type is the sheet's.
    CCollectionPropertiesSheet(const CString& caption, CWnd* pParent, CVantrelQueryDefinition* pDefinition,
                               int componentType);
    ~CCollectionPropertiesSheet() override;

    void AddPages() override;
    // Registers the two sheets' makers under their class names.
    static void Install();

    std::unique_ptr<CVantrelQueryDefinition> m_pDefinition;
    CVantrelPageSituations m_pageSituations;
};

class CVorskPropertiesSheet : public CCollectionPropertiesSheet
{
    DECLARE_DYNAMIC(CVorskPropertiesSheet)
public:
    CVorskPropertiesSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition);
};

class CZYVPropertiesSheet : public CCollectionPropertiesSheet
{
    DECLARE_DYNAMIC(CZYVPropertiesSheet)
public:
    CZYVPropertiesSheet(CWnd* pParent, CVantrelQueryDefinition* pDefinition);
};
