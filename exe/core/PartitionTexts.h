#pragma once
// Texts between local files and strings, and command output cut into pieces: the
// partition helper's and most of the workbench's helpers. Stateless; any thread. Errors
// are reported only on the user-interface thread.
#include "CString.h"

#include <map>
#include <vector>

// A line's fields by their upper-case keys.
using KeyValueRecord = std::map<CString, CString>;

// Adds the tokens between separators to the list (emptied first unless append). A token
// in double quotes keeps the separators inside and loses its quotes; empty tokens are
// dropped, with unique also tokens already listed. A null list does nothing.
void SplitDelimitedString(const CString& text, std::vector<CString>* list, bool append, const CString& separator,
                          bool unique, bool trim);
// Writes the text (line feeds as CR LF unless crlf is false) into the file, emptied first
// unless append; the file name's characters " | / * ? < > become "_". False when it cannot
// be written.
bool WriteStringToFile(const CString& path, const CString& text, bool append, bool crlf = true);
// The file's text, "" when it cannot be opened. Text mode reads CR LF as LF, the whole
// file in chunks with a limit of -1, else at most limit bytes; raw mode keeps line ends
// and turns NUL bytes into blanks. A leading LF, then a leading CR LF, of a text longer
// than two characters is dropped.
CString ReadFileIntoString(const CString& path, bool textMode, int limit = -1);
// True on the application's user-interface thread.
bool IsUIThread();
// One record per line of the text: with a header list field i under header[i + offset]
// (fields beyond it skipped), else each key=value field under its key. Keys trimmed and
// upper-cased; an empty line gives an empty record. A null result does nothing.
void ParseKeyValueLines(const CString& text, std::vector<KeyValueRecord>* records,
                        const std::vector<CString>* headers, int headerOffset, const CString& separator);
// The same on a file's text, fields separated by ",".
void ParseKeyValueFile(const CString& path, std::vector<KeyValueRecord>* records,
                       const std::vector<CString>* headers, int headerOffset);
