#pragma once
// The sign-on files of the application-data folder: "<system>_<user>.info", one
// protected blob of the password and its terminating zero byte each. Names are
// lower-cased, so that the default sign-on "default_vantrel_signon_<user>.info" is
// found whatever case the system name was written in. Any thread.
#include "CString.h"

class CSignonFiles
{
public:
    static CString GetPath(const CString& system, const CString& user);
    static CString GetDefaultPath(const CString& user);
    // Replaces the file; FALSE (no file left) when the password cannot be protected.
    static BOOL Save(const CString& system, const CString& user, const CString& password);
    // The password of the system's file, else of the default sign-on file. FALSE when
    // neither exists (found FALSE) or the file found cannot be opened (found TRUE).
    static BOOL Load(const CString& system, const CString& user, CString& password, BOOL* found = nullptr);
    static void Delete(const CString& system, const CString& user);
    // Every ".info" file of the folder (at exit, unless passwords are to be saved).
    static void DeleteAll();
    // Deletes the system's files "<system>_*.info" (every ".info" file for an empty
    // system); another system whose name begins with this one keeps its files. The
    // text lists each file that could not be deleted ("path: error text" and a line
    // break); empty when all went.
    static CString DeleteSystemFiles(const CString& system);
    // Runs "fkllogon <system> /c" of the client-access folder and waits for it, so that
    // the client-access layer forgets the system's cached password ("fkllogon /c" for an
    // empty system: every system's).
    static BOOL ClearClientAccessCache(const CString& system);
};
