#pragma once
// What a host save file holds, as the host's List Save File API (QSRLSAVF) tells it: the
// save operation's header (SAVF0100), the saved objects (SAVF0200) and a saved file's
// members (SAVF0300). Each list goes through a QTEMP user space that is deleted after it.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CVantrelRPC;

struct SaveFileHeader
{
    CString savedLibrary; // first letter upper case
    CString command;
    CString savedAt; // host timestamp text
    CString asp, records, objects, accessPaths;
    CString saveActive, release;
    CString compressed; // "*YES" / "*NO" or as read
};

struct SaveFileObject
{
    CString name, library; // first letter upper case
    CString type, attribute, text, owner;
    LONGLONG size = 0;
};

class CSaveFileContents
{
public:
    // The save file's name padded or cut to 10, then its library, upper case.
    static CString QualifiedName(const CString& library, const CString& name);
    // Save files made by SAV cannot be listed through QSRLSAVF.
    static bool IsSavCommand(const CString& command);
    // Whether an object of the type and attribute has members to list.
    static bool HasMembers(const CString& type, const CString& attribute);
    static BOOL ReadHeader(CVantrelRPC* session, const CString& qualified, SaveFileHeader& header);
    static BOOL ReadObjects(CVantrelRPC* session, const CString& qualified, std::vector<SaveFileObject>& objects);
    // FALSE when the host could not list them; an empty list otherwise means no members.
    static BOOL ReadMembers(CVantrelRPC* session, const CString& qualified, const CString& file,
                            std::vector<CString>& members);
};
