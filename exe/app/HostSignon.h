#pragma once
// The main window's host sign-on: the program-wide caches that the connection code of
// every subsystem reads (one connection record per system and the host CCSID of each
// system), and the sign-on of a system through the client-access layer and the sign-on
// dialog. The main window forwards its sign-on members here.
#include "ConnectionInfo.h"
#include "FklHandleTable.h"

#include <vector>

class CMainFrameLink;
class ISignonPrompt;
struct SignonPrompt;

class CHostSignon
{
public:
    // The frame whose message bar shows the sign-on's texts and that owns the dialog.
    explicit CHostSignon(CMainFrameLink& frame) : m_frame(frame) {}
    CHostSignon(const CHostSignon&) = delete;
    CHostSignon& operator=(const CHostSignon&) = delete;

    // TRUE with the request's system object set once the system is signed on.
    BOOL CreateNewConnection(SignonParms* parms);

    // The system's record, made on first use (any case of the name gives the same one).
    static ConnectionInfoPtr GetConnectionInfo(const CString& system);
    static int GetCCSID(const CString& system);
    static void SetCCSID(const CString& system, int ccsid);
    // Closes the record's sign-on thread handle and forgets the record; holders keep theirs.
    static void RemoveConnectionInfo(const CString& system);
    // After the record went: a Halvos system's program-call session of the main window is
    // ended with its server job; any other system's partition helper closes its SSH link.
    static void EndSystemSessions(const CString& system, bool halvos);
    // The user and password of the system's record, as a sign-on would keep them.
    static void StoreSignon(const CString& system, const CString& user, const CString& password);
    // The systems that have a connection record, lower-cased.
    static std::vector<CString> GetRecordSystems();
    // Forgets every record and CCSID (at exit).
    static void RemoveAllConnectionInfo();
    // The record's user and password, under the records' lock.
    static void ReadSignon(const ConnectionInfo& info, CString& user, CString& password);
    static void WriteSignon(ConnectionInfo& info, const CString& user, const CString& password);
    // The record keeps the handle of its last sign-on worker; the one it held is closed.
    static void KeepSignonThread(ConnectionInfo& info, HANDLE thread);
    // The record's canceled flag, under the record lock the sign-on writes it under.
    static void SetCanceled(ConnectionInfo& info, bool canceled);
    // Whether the new system object uses secure sockets: only "Secure Sockets Layer" 1.
    static void ConfigureSSL(const CString& system, FKLHANDLE systemObject, int connectionNumber);

private:
    enum class PostSignon
    {
        Ok,
        VerifyFailed,
        StatusFailed,
    };
    enum class Outcome
    {
        SignedOn,
        NotSignedOn, // the dialog follows
        Failed,      // the sign-on ends
    };
    struct Attempt;
    PostSignon CheckSignedOnSystem(FKLHANDLE system, FKLHANDLE messages, const CString& prefix, CString& user);
    // The steps of a sign-on, in order: the request and the frame are usable; the system
    // object made with its sockets and prompt mode; the user the sign-on mode chooses; a
    // remembered user signed on with the record's password; the caller's password, else
    // the client-access layer's cached one; else the dialog until the
    // host takes a password or the user gives up; the record keeps the signed-on system.
    BOOL CanSignOn(const SignonParms* parms) const;
    static void OpenSystemObject(Attempt& attempt, int connectionNumber);
    static void ChooseUser(Attempt& attempt);
    // fklCO_Signon with the object's user and password, logged; the attempt counts.
    static UINT CallSignon(Attempt& attempt);
    // After an rc 0: the post-sign-on check decides.
    Outcome AfterSignon(Attempt& attempt);
    Outcome SignonAsRemembered(Attempt& attempt, const CString& rememberedUser);
    // No password from the caller and no sign-on file of its own: the password the
    // client-access layer's shared sign-on cache holds for the system and user.
    Outcome SignonFromSharedCache(Attempt& attempt);
    BOOL SignonThroughDialog(Attempt& attempt);
    static UINT SignonWithPrompted(Attempt& attempt);
    void EndRefusedSignon(Attempt& attempt, ISignonPrompt& promptDialog, SignonPrompt& prompt, UINT rc);
    static void KeepSignedOnSystem(Attempt& attempt, SignonParms& parms, DWORD started);
    HWND GetWindowHandle() const;
    void ShowMessageBarText(const CString& text, HWND window, int kind);

    CMainFrameLink& m_frame;
};
