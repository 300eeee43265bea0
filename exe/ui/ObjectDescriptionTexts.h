#pragma once
// The host's object description (QUSROBJD) as the property pages read and show it.
#include "CString.h"
#include "HostField.h"
#include "Win32Types.h"

class CVantrelRPC;

// What the object description tells of one object; texts as the pages show them.
struct ObjectAttributes
{
    CString name, library, type, text, attribute, owner, creator, created, createdOnSystem, creatingRelease, domain;
    CString sourceFile, sourceLibrary, sourceMember, sourceChanged, changed, asp;
    CString overflowed; // "YES" or "NO"
    CString saved, restored, device, command, label, saveFile, saveFileLibrary, volume, sequence;
    int saveSize = 0;
    CString lastSaveSize; // the save size in bytes as text, only when above 0
    // Read only from the host's OBJECT_STATISTICS.
    CString sqlName, sqlType, userAttribute, allowChange, changedByProgram, compressed, licensedProgram;
    CString licensedProgramVersion, compiler, compilerVersion, controlLevel, ptf, apar, size, freed;
    CString createAuthority, audit, digitallySigned, trustedSource, multipleSignatures, aspName, associatedSpaceSize;
    CString spaceAlignment, journaled, journalName, journalLibrary, journalImages, omitJournalEntry;
    CString remoteJournalFilter, journalStart, saveWhileActive, lastUsed, daysUsed, lastReset;
};

// "*S..." and "*U..." as the domain's name; other values as they are.
CString ObjectDomainText(const CString& domain);
// The save device's name ("*SAVF" is "Save File"); other values as they are.
CString SaveDeviceText(const CString& device);
// A 13-character date-and-time field (century digit, then YYMMDDHHMMSS) as a host timestamp.
CString ObjectDateTimeText(const BYTE* text, const hostfmt::Field& field);
// The attributes of an OBJD0400 receiver (text view for characters, raw view for integers);
// name, library and type are left to the caller.
ObjectAttributes ReadObjectAttributes(const BYTE* text, const BYTE* raw);
// The OBJD0400 receiver of the object (qualified: name 10, library 10); FALSE with the
// host's reason, else the wrapper's text, in failure.
BOOL RetrieveObjectDescriptionWithReason(CVantrelRPC* session, const CString& qualified, const CString& type,
                                         BYTE** text, BYTE** raw, CString& failure);
