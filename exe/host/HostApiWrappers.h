#pragma once
// One function per host system API, CL command or product server program that the
// workbench calls. All take the session first and answer FALSE (or "") at once for a
// session that is not valid. Names are upper-cased before they are sent; a qualified
// name is 20 characters (object 10, library 10), a qualified job 26 (name 10, user 10,
// number 6). Receiver pairs are the text view and the raw view of the call's receiver:
// valid until the next call on the same session.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CComboBox;
class CSortStringArray;
class CVantrelRPC;
class IVantrelWindow;

// A list in a user space: the space (generated in QTEMP when empty), the 1-based
// position of the first entry, the entry count and size.
struct UserSpaceList
{
    CString m_strSpace;
    int m_iStart = 0;
    int m_iCount = 0;
    int m_iSize = 0;
};

// Retrieve wrappers.
BOOL RetrieveObjectDescription_QUSROBJD(CVantrelRPC* session, const CString& qualifiedName, const CString& type,
                                        const CString& format, BYTE** text, BYTE** raw, BOOL quiet = FALSE);
// The library's text description (its object description's text, right-trimmed); FALSE,
// description empty, when the host has no such library or the session is not valid.
BOOL RetrieveLibraryDescription(CVantrelRPC* session, const CString& library, CString& description);
// names: 10 characters a value; the count sent is the length divided by 10.
BOOL RetrieveSystemValue_QWCRSVAL(CVantrelRPC* session, const CString& names, BYTE** text, BYTE** raw);
BOOL RetrieveDataArea_QWCRDTAA(CVantrelRPC* session, const CString& qualifiedDataArea, int start, int length,
                               const CString& expectedType, BYTE** text, BYTE** raw);
BOOL RetrieveFileInformation_QDBRTVFD(CVantrelRPC* session, const CString& qualifiedFile, const CString& format,
                                      const CString& overrideProcessing, BYTE** text, BYTE** raw, BOOL quiet = FALSE);
// quiet: a failure (the job not found) is only the result, not shown.
BOOL RetrieveJobInformation_QUSRJOBI(CVantrelRPC* session, const CString& qualifiedJob, const CString& format,
                                     int receiverLength, BYTE** text, BYTE** raw, BOOL quiet = FALSE);
BOOL RetrieveJobDescription_QWDRJOBD(CVantrelRPC* session, const CString& qualifiedJobDescription, BYTE** text,
                                     BYTE** raw);
BOOL RetrieveJobQueueInformation_QSPRJOBQ(CVantrelRPC* session, const CString& qualifiedJobQueue, const CString& format,
                                          BYTE** text, BYTE** raw);
BOOL RetrieveClassInformation_QWCRCLSI(CVantrelRPC* session, const CString& qualifiedClass, BYTE** text, BYTE** raw);
BOOL RetrieveCommandInformation_QCDRCMDI(CVantrelRPC* session, const CString& qualifiedCommand, BYTE** text,
                                         BYTE** raw);
BOOL RetrieveConfigurationStatus_QDCRCFGS(CVantrelRPC* session, const CString& format, const CString& objectType,
                                          const CString& objectName, BYTE** text, BYTE** raw);
BOOL RetrieveConfigurationStatusList_QDCRCFGS(CVantrelRPC* session, const CString& objectType,
                                              const CString& objectName, BYTE** text, BYTE** raw);
BOOL RetrieveDeviceDescription_QDCRDEVD(CVantrelRPC* session, const CString& format, const CString& device, BYTE** text,
                                        BYTE** raw);
BOOL RetrieveMemberDescription_QUSRMBRD(CVantrelRPC* session, const CString& qualifiedFile, const CString& format,
                                        const CString& member, const CString& overrideProcessing, BYTE** text,
                                        BYTE** raw);
BOOL RetrieveModuleInformation_QBNRMODI(CVantrelRPC* session, const CString& qualifiedModule, const CString& format,
                                        BYTE** text, BYTE** raw);
BOOL RetrieveProgramInformation_QCLRPGMI(CVantrelRPC* session, const CString& qualifiedProgram, const CString& format,
                                         BYTE** text, BYTE** raw);
BOOL RetrieveServiceProgramInformation_QBNRSPGM(CVantrelRPC* session, const CString& qualifiedServiceProgram,
                                                const CString& format, BYTE** text, BYTE** raw);
BOOL RetrievePrinterFileAttributes_QDFRPRTA(CVantrelRPC* session, const CString& qualifiedPrinterFile,
                                            const CString& format, BYTE** text, BYTE** raw);
BOOL RetrieveSpooledFileAttributes_QUSRSPLA(CVantrelRPC* session, const CString& qualifiedJob,
                                            const CString& spooledFile, int number, BYTE** text, BYTE** raw);
BOOL RetrieveUserInformation_QSYRUSRI(CVantrelRPC* session, const CString& format, const CString& user, BYTE** text,
                                      BYTE** raw);
BOOL RetrieveUserIndexAttributes_QUSRUIAT(CVantrelRPC* session, const CString& qualifiedIndex, BYTE** text, BYTE** raw);
BOOL RetrieveUserSpaceAttributes_QUSRUSAT(CVantrelRPC* session, const CString& qualifiedSpace, BYTE** text, BYTE** raw);
BOOL RetrieveLicenseInformation_QLZARTV(CVantrelRPC* session, const CString& productId, const CString& format,
                                        const CString& licenseTerm, const CString& feature, BYTE** text, BYTE** raw);
// identification: the caller's LOBJ0100 (64 bytes) or LOBJ0200 (68 bytes) block in PC
// text, whose text part is converted to the host's code page in place. Every lock.
BOOL RetrieveLockInformation_QWCRLCKI(CVantrelRPC* session, const CString& identificationFormat, BYTE* identification,
                                      BYTE** text, BYTE** raw);
// product: identifier, release, option and load as the caller composes them (27).
// Host errors are shown only when report is set.
BOOL RetrieveProductInformation_QSZRTVPR(CVantrelRPC* session, const CString& format, const CString& product,
                                         BYTE** text, BYTE** raw, BOOL report);
// An empty thread identifier: the job's threads as each API takes them.
BOOL RetrieveJobLocks_QWCRJBLK(CVantrelRPC* session, const CString& qualifiedJob, const std::vector<BYTE>& threadId,
                               BYTE** text, BYTE** raw);
BOOL RetrieveCallStack_QWVRCSTK(CVantrelRPC* session, const CString& qualifiedJob, const std::vector<BYTE>& threadId,
                                BYTE** text, BYTE** raw);
BOOL ListOpenFiles_QDMLOPNF(CVantrelRPC* session, const CString& qualifiedJob, BYTE** text, BYTE** raw);
BOOL RetrieveReferencedObjects_QP0LRRO(CVantrelRPC* session, const CString& qualifiedJob,
                                       const std::vector<BYTE>& threadId, int receiverLength, BYTE** text, BYTE** raw);
// JIDF0100: the qualified job and a blank internal id in the host's code page, the thread
// indicator and the thread (0 and the thread given, else the indicator).
std::vector<BYTE> MakeJobIdentification(CVantrelRPC* session, const CString& qualifiedJob,
                                        const std::vector<BYTE>& threadId, int indicatorWithoutThread);

// Lists into a user space; TRUE when the list has entries.
BOOL ListObjects_QUSLOBJ(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedObject, const CString& type,
                         const CString& format);
BOOL ListMembers_QUSLMBR(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile, const CString& format,
                         const CString& member);
BOOL ListRecordFormats_QUSLRCD(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile,
                               const CString& format);
// headerValue: the value at offset 40 of the header section (the record length) when it has one.
BOOL ListFields_QUSLFLD(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedFile, const CString& format,
                        const CString& recordFormat, int* headerValue = nullptr);
BOOL ListDatabaseRelations_QDBLDBR(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                   const CString& qualifiedFile, const CString& member);
BOOL ListActiveSubsystems_QWCLASBS(CVantrelRPC* session, UserSpaceList& list);
BOOL ListScheduleEntries_QWCLSCDE(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                  const CString& jobName, const CString& continuationHandle);
BOOL ListModules_QBNLMODI(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                          const CString& qualifiedProgram, BOOL quiet);
BOOL ListProgramInformation_QBNLPGMI(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                     const CString& qualifiedProgram, BOOL quiet);
BOOL ListServiceProgramInformation_QBNLSPGM(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                                            const CString& qualifiedServiceProgram, BOOL quiet);
BOOL ListSaveFile_QSRLSAVF(CVantrelRPC* session, UserSpaceList& list, const CString& format,
                           const CString& qualifiedSaveFile, const CString& objectFilter, const CString& typeFilter);
BOOL ListSpooledFiles_QUSLSPL(CVantrelRPC* session, UserSpaceList& list, const CString& format, const CString& user,
                              const CString& qualifiedOutputQueue, const CString& formType, const CString& userData);
BOOL ListJobSpooledFiles_QUSLSPL(CVantrelRPC* session, UserSpaceList& list, const CString& format, const CString& user,
                                 const CString& formType, const CString& userData, const CString& qualifiedJob,
                                 BOOL quiet);
BOOL ListAuthorizedUsers_QSYLUSRA(CVantrelRPC* session, UserSpaceList& list, const CString& qualifiedObject,
                                  const CString& type);
BOOL GetSpooledFileData_QSPGETSP(CVantrelRPC* session, UserSpaceList& list, int handle, int bufferNumber);

// Consumers of lists: they read the list and delete the space.
BOOL GetMemberList(CVantrelRPC* session, const CString& library, const CString& file, std::vector<CString>& members);
// Fills the array with the members of library/file (CSortStringArray's member list): each
// once, in the list's order, the user space deleted on every way out.
void LoadMemberList(CSortStringArray& members, const CString& system, const CString& library, const CString& file,
                    BOOL withText);
BOOL FillMemberComboBox(CVantrelRPC* session, CComboBox* combo, const CString& library, const CString& file,
                        BOOL checkFileFirst);
BOOL FillLibraryComboBoxForFile(CVantrelRPC* session, CComboBox* combo, const CString& file);
BOOL GetFileExtendedAttribute_QUSLOBJ(CVantrelRPC* session, const CString& library, const CString& file,
                                      CString& attribute);
// One SAVF0100 entry: eight texts and four integers.
struct SaveFileEntry
{
    CString m_strTexts[8];
    int m_iValues[4] = {};
};
BOOL GetSaveFileInfo(CVantrelRPC* session, const CString& space, int start, int length, SaveFileEntry& entry);

// Authority checks; the indicator goes to the caller's out text.
BOOL CheckUserAuthority_QSYCUSRA(CVantrelRPC* session, const CString& user, const CString& qualifiedObject,
                                 const CString& type, const CString& authorities, int callLevel, CString& indicator);
BOOL CheckUserSpecialAuthority_QSYCUSRS(CVantrelRPC* session, const CString& user, const CString& authorities,
                                        int callLevel, CString& indicator);
BOOL CheckUserFunctionUsage_QSYCKUFU(CVantrelRPC* session, const CString& user, const CString& function);

// Spooled file access.
BOOL OpenSpooledFile_QSPOPNSP(CVantrelRPC* session, const CString& qualifiedJob, const CString& spooledFile, int number,
                              int buffers, int& handle);
BOOL CloseSpooledFile_QSPCLOSP(CVantrelRPC* session, int handle);

// Existence checks, answered from the object-check cache when asked before.
BOOL LibraryExists(CVantrelRPC* session, const CString& library);
BOOL FileExists(CVantrelRPC* session, CString library, CString file);
BOOL MemberExists(CVantrelRPC* session, CString library, CString file, CString member);
// The 10-character system name of a long file name; "" when it has none.
CString RetrieveShortName_QDBRTVSN(CVantrelRPC* session, const CString& library, const CString& longName);

// CL commands; a failure shows the wrapper's text with the host messages after it.
BOOL AddMember_ADDPFM(CVantrelRPC* session, const CString& library, const CString& file, const CString& member);
BOOL ChangeDataArea_CHGDTAARA(CVantrelRPC* session, const CString& dataArea, const CString& library,
                              const CString& value);
BOOL CreateDuplicateObject_CRTDUPOBJ(CVantrelRPC* session, const CString& object, const CString& fromLibrary,
                                     const CString& type, const CString& newObject, const CString& toLibrary,
                                     const CString& data);
BOOL CreateLibrary_CRTLIB(CVantrelRPC* session, const CString& library, const CString& asp, BOOL askFirst,
                          IVantrelWindow* owner);
BOOL CopyMemberToUserSpace_QZKMCPYMBR(CVantrelRPC* session, const CString& designation, const CString& value1,
                                      const CString& value2, CString& space);

// Programs of the product library.
struct MemberInfo
{
    CString m_strRecordCount;
    CString m_strAttribute;
    CString m_strDateTimes[3];
    CString m_strText;
    CString m_strValues[2];
};
BOOL RetrieveMemberInfo_QZKMGETMD(CVantrelRPC* session, const CString& library, const CString& file,
                                  const CString& member, MemberInfo& info);
BOOL GetMemberRecordCount(CVantrelRPC* session, const CString& library, const CString& file, const CString& member,
                          CString& count);
BOOL RetrieveProductRelease_QZKMRLSCHK(CVantrelRPC* session, const CString& productId, CString& release);
CString ConvertHostTime_QZKMCTIMES(CVantrelRPC* session, const CString& qualifiedName, LONGLONG value);

// Procedures through QZRUCLSP.
BOOL ReadLink_QZRUCLSP(CVantrelRPC* session, const CString& path, CString& target);
