#pragma once
// The create commands of one source member compiled into one library, by its source type:
// lines joined by "\r\n" when a module is bound into a program or service program after it.
#include "CString.h"

#include <vector>

struct CompileSettings
{
    CString sourceLibrary;
    CString sourceFile;
    // Library/program, for command sources.
    CString commandProgram;
    CString compileOptions;
    CString option;
    CString activationGroup;
    CString storageModel;
    bool owner = false;
    bool module = false;
    bool program = false;
    bool serviceProgram = false;
    // An SQL source is among the types: compile options and option apply.
    bool sql = false;
};

// The create command of the source type; CRTCLPGM for a type it does not know.
CString CreateCommandOf(const CString& sourceType);
CString CompileCommandText(const CString& sourceType, const CString& library, const CString& member,
                           const CompileSettings& settings);

// What the compile dialog queues from: the lists as typed and the settings' texts.
struct CompileInput
{
    std::vector<CString> members;
    std::vector<CString> sourceTypes;
    std::vector<CString> libraries;
    CString commandProgram; // checked when commandProgramUsed
    bool commandProgramUsed = false;
    CString activationGroup;
    CString storageModel;
    CString option;
};
// Why the input cannot be queued, naming the field; "" when it can.
CString CompileInputError(const CompileInput& input);
