#pragma once
// Sheets and modal dialogs that the main window opens but whose classes live in the
// subsystems above it: each subsystem registers a factory under the class name at start.
// User-interface thread only.
#include "CString.h"

#include <functional>
#include <vector>

class CAppPropertySheet;
class CVantrelQueryDefinition;
class CVirtualDataManager;
class CWnd;

// A new sheet for the owner; the argument is the sheet's own (a file path, a page).
using SheetFactory = std::function<CAppPropertySheet*(CWnd* owner, const CString& argument)>;
// Runs the dialog modally for the owner and returns its result.
using DialogFactory = std::function<int(CWnd* owner)>;

// What a sheet is made from when its caller holds typed values: the host job of a list
// row with the row's flag, a host object, a report definition and its data manager, a
// system, the page to start on. A factory reads the members its sheet needs.
struct SheetRequest
{
    CString m_strSystem;
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    BOOL m_bRowFlag = FALSE;
    int m_nStartPage = 0;
    // A host object: its type ("*PGM", "*MODULE"), library and name.
    CString m_strObjectType;
    CString m_strLibrary;
    CString m_strObject;
    CVantrelQueryDefinition* m_pDefinition = nullptr;
    CVirtualDataManager* m_pDataManager = nullptr;
    // A system's component type (-1: none) and its kind ("Halvos", a partition's, a console's).
    int m_iComponentType = -1;
    CString m_strSystemType;
    // A remote file: its directory and name.
    CString m_strPath;
    CString m_strFileName;
};
using TypedSheetFactory = std::function<CAppPropertySheet*(CWnd* owner, const SheetRequest& request)>;

// What a dialog is run for when its caller holds typed values: the dialog's system, the
// files it works on, the kind of system they lie on ("Halvos" or a partition's kind) and
// that system's name, a preset library.
struct DialogRequest
{
    CString m_strSystem;
    std::vector<CString> m_files;
    CString m_strSourceKind;
    CString m_strSourceSystem;
    CString m_strLibrary;
};
// Runs the dialog modally for the owner and returns its result.
using TypedDialogFactory = std::function<int(CWnd* owner, const DialogRequest& request)>;

void RegisterSheetFactory(const CString& className, SheetFactory factory);
// An empty function while none is registered.
SheetFactory GetSheetFactory(const CString& className);
void RegisterDialogFactory(const CString& className, DialogFactory factory);
DialogFactory GetDialogFactory(const CString& className);
void RegisterTypedSheetFactory(const CString& className, TypedSheetFactory factory);
TypedSheetFactory GetTypedSheetFactory(const CString& className);
void RegisterTypedDialogFactory(const CString& className, TypedDialogFactory factory);
TypedDialogFactory GetTypedDialogFactory(const CString& className);
