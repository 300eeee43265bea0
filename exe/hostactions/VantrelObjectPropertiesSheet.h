#pragma once
// "Object Properties": the properties window of one host object, named by system, library,
// object, type and attribute: General, the details page of its type (an ILE object's among them), a database file's
// File and Fields, Authorities, and the Source of an object made from source.
#include "AppPropertySheet.h"
#include "SheetFactories.h"
#include "VantrelObjectPageAuthority.h"
#include "VantrelObjectPageDetails.h"
#include "VantrelObjectPageFields.h"
#include "VantrelObjectPageFile.h"
#include "VantrelObjectPageGen.h"
#include "VantrelObjectPageIle.h"
#include "VantrelObjectPageSource.h"

class CVantrelObjectPropertiesSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelObjectPropertiesSheet)
public:
    CVantrelObjectPropertiesSheet(CString system, CString library, CString object, CString type, CString attribute,
                                  CString spare, CWnd* parent, CODBCDataManager* manager, int startPage);
    ~CVantrelObjectPropertiesSheet() override;

    // The folders open their host objects' properties through this sheet.
    static void Install();
    // The typed factory of the sheet for an owner: the request's system and object.
    static CAppPropertySheet* FromRequest(CWnd* owner, const SheetRequest& request);
    // "LIB/OBJ *TYPE", "OBJ *TYPE" in QSYS, "QSYS" for QSYS itself; upper case.
    static CString DisplayName(const CString& library, const CString& object, const CString& type);
    void AddPages() override;
    // OK: every page saves its changes; a page that refuses keeps the sheet open.
    void ApplyAndClose() override;
    CString DumpViewInfo();
    // The Source page of the member the object was made from, added last; nothing without a
    // source file. The General page's first fill calls it.
    void AddSourcePage(const CString& file, const CString& library, const CString& member,
                       const CString& dateTime);

    CString m_strLibraryName;
    CString m_strObjectName;
    CString m_strObjectType;
    CString m_strAttribute;
    CString m_strSpare;
    int m_iReserved = 0;
    // Every page the sheet can show, constructed with it; only those of the object's type
    // are added.
    CVantrelObjectPageGen m_pageGeneral;
    CVantrelObjectPageDetails m_pageSubsystem;
    CVantrelObjectPageAuthority m_pageAuthority;
    CVantrelObjectPageSource m_pageSource;
    CVantrelObjectPageFields m_pageFields;
    CVantrelObjectPageDetails m_pageJobDescription;
    CVantrelObjectPageDetails m_pageJobQueue;
    CVantrelObjectPageDetails m_pageClass;
    CVantrelObjectPageDetails m_pageCommunication;
    CVantrelObjectPageProgram m_pageProgram;
    CVantrelObjectPageModule m_pageModule;
    CVantrelObjectPageDetails m_pageCommand;
    CVantrelObjectPageServiceProgram m_pageServiceProgram;
    CVantrelObjectPageDetails m_pageUserIndex;
    CVantrelObjectPageDetails m_pageUserSpace;
    CVantrelObjectPageDetails m_pageDataQueue;
    CVantrelObjectPageFile m_pageFile;

private:
    // The details page of the object's type and its caption; null for a type without one.
    CVantrelObjectPage* DetailsPage(CString& caption);
};
