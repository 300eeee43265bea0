#pragma once
// What an add-programs dialog adds its entries to: the program selection page that owns it.
#include "CString.h"

class IPexWizProgramTarget
{
public:
    virtual ~IPexWizProgramTarget() = default;
    // TRUE when a row was added; FALSE, silently, for an entry already added.
    virtual BOOL AddProgram(const CString& program, const CString& library, const CString& type,
                            const CString& module, const CString& procedure, const CString& paneSize) = 0;
};
